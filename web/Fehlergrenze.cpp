#include "web/Fehlergrenze.h"

#include "form/Regeln.h"
#include "web/Seite.h"

#include <emscripten/console.h>

namespace wendaro {

namespace {

Seite* fehlerseite = nullptr;
std::function<void()> beimOeffnen;

} // namespace

void SetzeFehlerseite(Seite* seite, std::function<void()> oeffnen) {
    fehlerseite = seite;
    beimOeffnen = std::move(oeffnen);
}

void ZeigeKasten(Seite& seite, const char* art, const std::string& text) {
    const emscripten::val kasten = seite.OeffneKasten(art, text);
    if (beimOeffnen) {
        beimOeffnen();
    }
    Seite::Warte(kasten);
}

void ZeigeFehler(std::exception_ptr fehler) noexcept {
    const std::string text = form::Fehlertext(fehler);
    try {
        if (fehlerseite) {
            ZeigeKasten(*fehlerseite, "fehler", text);
            return;
        }
    } catch (...) {
    }
    // The console takes UTF-8; the message's letters beyond ASCII may come out wrong there.
    emscripten_console_error(text.c_str());
}

} // namespace wendaro
