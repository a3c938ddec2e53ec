#include "ui/Fehlergrenze.h"

#include "ui/Plattform.h"
#include "ui/Zeichensatz.h"

#include <QApplication>
#include <QTimer>

namespace wendaro {

void ZeigeFehler(const std::string& meldung) {
    AktuelleDialoge().Fehlerbox(ZuQt(form::MitSchlusspunkt(meldung)));
}

void ZeigeFehlerSpaeter(const std::string& meldung) {
    QTimer::singleShot(0, qApp, [meldung] { ZeigeFehler(meldung); });
}

} // namespace wendaro
