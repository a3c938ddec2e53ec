#include "web/Dialoge.h"

#include "web/Seite.h"

#include <utility>

namespace wendaro {

namespace {

std::function<void()> beimOeffnen;

// Opens a box ("urteil" or "fehler") with the text and waits until it is closed.
void zeigeKasten(Seite& seite, const char* art, const std::string& text) {
    const emscripten::val kasten = seite.OeffneKasten(art, text);
    if (beimOeffnen) {
        beimOeffnen();
    }
    Seite::Warte(kasten);
}

} // namespace

void SetzeBeimOeffnen(std::function<void()> oeffnen) {
    beimOeffnen = std::move(oeffnen);
}

void Piep(Seite& seite) {
    seite.Piep();
}

void Urteil(Seite& seite, const std::string& text) {
    zeigeKasten(seite, "urteil", text);
}

void Fehlerbox(Seite& seite, const std::string& text) {
    zeigeKasten(seite, "fehler", text);
}

} // namespace wendaro
