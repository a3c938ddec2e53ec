#include "ui/Fehlergrenze.h"

#include "form/Regeln.h"
#include "ui/Dialoge.h"
#include "ui/Zeichensatz.h"

#include <QApplication>
#include <QTimer>

namespace wendaro {

void ZeigeFehler(std::exception_ptr fehler) noexcept {
    // The box itself may run short of memory; nothing may leave this function.
    try {
        AktuelleDialoge().Fehlerbox(ZuQt(form::Fehlertext(fehler)));
    } catch (...) {
    }
}

void ZeigeFehlerSpaeter(std::exception_ptr fehler) noexcept {
    try {
        QTimer::singleShot(0, qApp, [fehler] { ZeigeFehler(fehler); });
    } catch (...) {
    }
}

void ZeigeFehlerNachDemZeichnen(std::exception_ptr fehler) noexcept {
    ZeigeFehlerSpaeter(fehler);
}

} // namespace wendaro
