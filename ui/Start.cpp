#include "ui/Start.h"

#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "form/Layout.h"
#include "ui/Anwendung.h"
#include "ui/Plattformwahl.h"
#include "ui/U_Wendaro.h"

namespace wendaro {

std::unique_ptr<TForm1> ErzeugeForm1(Uebung& uebung) {
    return std::make_unique<TForm1>(uebung);
}

void ZeigeForm1(TForm1& fenster) {
    fenster.move(form::kLinks, form::kOben); // the frame's top-left corner
    fenster.show();
    fenster.activateWindow();
    fenster.Steuerelement(form::ErsteKontrolle())->setFocus(Qt::ActiveWindowFocusReason);
}

int WendaroMain(int argc, char** argv) {
    if (!WaehlePlattform(argc, argv)) {
        return 1;
    }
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
