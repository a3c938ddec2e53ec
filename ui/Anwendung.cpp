#include "ui/Anwendung.h"

#include "ui/Fehlergrenze.h"
#include "ui/QtTexte.h"
#include "ui/SymbolPixel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>

namespace wendaro {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (...) {
        ZeigeFehlerSpaeter(std::current_exception());
        return false;
    }
}

QIcon Programmsymbol() {
    // From the pixels the build took from the PNG files: nothing to decode and no image plugin
    // to load at start-up.
    QIcon icon;
    for (const symbol::Bild& bild : symbol::kBilder) {
        const QImage pixel(reinterpret_cast<const uchar*>(bild.pixel), bild.groesse, bild.groesse,
                           QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(pixel));
    }
    return icon;
}

void RichteAnwendungEin(QApplication& app) {
    app.setApplicationName(QStringLiteral("wendaro"));
    app.setOrganizationName(QStringLiteral("Wendaro"));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    LadeQtTexte();
    app.setWindowIcon(Programmsymbol());
    // The program ends when its window closes, whatever else is open.
    app.setQuitOnLastWindowClosed(true);
}

} // namespace wendaro
