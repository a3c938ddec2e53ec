#include "ui/Start.h"

#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "pictures/JpegBild.h"
#include "ui/Plattform.h"
#include "ui/Plattformwahl.h"
#include "ui/QtTexte.h"
#include "ui/U_Wendaro.h"

#include <QIcon>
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

void RichteAnwendungEin(QApplication& app) {
    app.setApplicationName(QStringLiteral("wendaro"));
    app.setOrganizationName(QStringLiteral("Wendaro"));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    LadeQtTexte();
    QIcon icon;
    for (int groesse : {16, 32, 48, 128}) {
        icon.addFile(QStringLiteral(":/wendaro/icons/wendaro-%1.png").arg(groesse),
                     QSize(groesse, groesse));
    }
    app.setWindowIcon(icon);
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
