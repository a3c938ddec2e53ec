#include "win32/Start.h"

#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "win32/Fehlergrenze.h"
#include "win32/U_Wendaro.h"

#include <memory>

#include <commctrl.h>

namespace wendaro {

int WendaroMain(HINSTANCE instanz, int anzeigeart) {
    // The system's current controls, which the manifest asks for.
    INITCOMMONCONTROLSEX steuerelemente{sizeof steuerelemente, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&steuerelemente);

    int ergebnis = 0;
    try {
        SystemUhr uhr;
        SystemZufall zufall;
        Uebung uebung(uhr, zufall);
        // FormCreate runs in here: an error of the first task shows before the window does.
        auto form = std::make_unique<TForm1>(uebung, instanz);
        form->Zeige(anzeigeart);

        // Tab and Shift+Tab go round the controls: the dialog manager's keys, in a window that is
        // not a dialog.
        MSG msg;
        bool gezeichnet = false;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            if (!form->Handle() || !IsDialogMessageW(form->Handle(), &msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            // Once nothing is left to do after the start, the window has drawn itself: now the
            // rest of the start-up, which the user need not wait for.
            MSG naechste;
            if (!gezeichnet && !PeekMessageW(&naechste, nullptr, 0, 0, PM_NOREMOVE)) {
                gezeichnet = true;
                form->NachDemErstenZeichnen();
            }
        }
        ergebnis = int(msg.wParam);
    } catch (...) {
        // Only the window's own making can fail out here.
        ZeigeFehler(std::current_exception());
        ergebnis = 1;
    }
    return ergebnis;
}

} // namespace wendaro
