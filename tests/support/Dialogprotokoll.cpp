/*
 * Each box's text is recorded before its callback runs, so a callback already finds its own entry
 * in the list.
 */
#include "tests/support/Dialogprotokoll.h"

#include "ui/U_Wendaro.h"

namespace wendaro::pruefung {

void Dialogprotokoll::Urteil(const QString& text) {
    urteile << text;
    if (beimUrteil) {
        beimUrteil();
    }
}

void Dialogprotokoll::Fehlerbox(const QString& text) {
    fehler << text;
    // With no window at all this counts as not visible.
    fensterSichtbarBeimFehler = Form1 && Form1->isVisible();
    if (beimFehler) {
        beimFehler();
    }
}

void Dialogprotokoll::Leere() {
    beeps = 0;
    urteile.clear();
    fehler.clear();
    beimUrteil = nullptr;
    beimFehler = nullptr;
    fensterSichtbarBeimFehler = false;
}

} // namespace wendaro::pruefung
