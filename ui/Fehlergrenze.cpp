#include "ui/Fehlergrenze.h"

#include "base/Fehler.h"
#include "ui/Plattform.h"
#include "ui/Zeichensatz.h"

#include <QApplication>
#include <QTimer>

#include <new>

namespace wendaro {

QString FehlerMeldung(std::exception_ptr fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const Fehler& e) {
        return ZuQt(e.Meldung());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Zu wenig Arbeitsspeicher");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

void ZeigeFehler(const QString& meldung) {
    AktuelleDialoge().Fehlerbox(MitSchlusspunkt(meldung));
}

void ZeigeFehlerSpaeter(const QString& meldung) {
    QTimer::singleShot(0, qApp, [meldung] { ZeigeFehler(meldung); });
}

} // namespace wendaro
