#include "ui/Start.h"

#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "pictures/JpegBild.h"
#include "ui/Plattform.h"
#include "ui/Plattformwahl.h"
#include "ui/QtTexte.h"
#include "ui/SymbolPixel.h"
#include "ui/U_Wendaro.h"

#include <QIcon>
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
        ZeigeFehlerSpaeter(FehlerMeldung(std::current_exception()));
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
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        SetzeBildschirmTiefe(bildschirm->depth());
    }
    // The program ends when its window closes, whatever else is open.
    app.setQuitOnLastWindowClosed(true);
}

std::unique_ptr<TForm1> ErzeugeForm1(Uebung& uebung) {
    return std::make_unique<TForm1>(uebung);
}

void ZeigeForm1(TForm1& form) {
    form.move(297, 107); // the frame's top-left corner
    form.show();
    form.activateWindow();
    form.EndkursEdit->setFocus(Qt::ActiveWindowFocusReason);
}

int WendaroMain(int argc, char** argv) {
    WaehlePlattform(argc, argv);
    TApplication app(argc, argv);
    RichteAnwendungEin(app);
    SystemUhr uhr;
    SystemZufall zufall;
    Uebung uebung(uhr, zufall);
    auto form = ErzeugeForm1(uebung);
    ZeigeForm1(*form);
    app.exec();
    return 0;
}

} // namespace wendaro
