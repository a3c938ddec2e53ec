#include "web/Dialoge.h"

#include "form/Ansage.h"
#include "web/Seite.h"

#include <optional>
#include <utility>

namespace wendaro {

namespace {

std::function<void()> beimOeffnen;
std::function<void(std::size_t)> nachDemSchliessen;

// Opens a box ("urteil" or "fehler") with the text and waits until it is closed.
void zeigeKasten(Seite& seite, const char* art, const std::string& text) {
    seite.OeffneKasten(art, text);
    if (beimOeffnen) {
        beimOeffnen();
    }
    const std::optional<int> fokus = Seite::Warte();
    if (fokus && nachDemSchliessen) {
        nachDemSchliessen(*fokus >= 0 ? std::size_t(*fokus) : form::Ansage::kKeines);
    }
}

} // namespace

void SetzeBeimOeffnen(std::function<void()> oeffnen) {
    beimOeffnen = std::move(oeffnen);
}

void SetzeNachDemSchliessen(std::function<void(std::size_t)> schliessen) {
    nachDemSchliessen = std::move(schliessen);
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
