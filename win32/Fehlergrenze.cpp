#include "win32/Fehlergrenze.h"

#include "form/Regeln.h"
#include "win32/Dialoge.h"

#include <deque>

namespace wendaro {

namespace {

HWND fehlerfenster = nullptr;
std::deque<std::exception_ptr> nachgereicht;

} // namespace

void SetzeFehlerfenster(HWND fenster) {
    fehlerfenster = fenster;
}

void ZeigeFehler(std::exception_ptr fehler) noexcept {
    // Before the window shows, the box stands alone and the window waits for it.
    HWND besitzer = fehlerfenster && IsWindowVisible(fehlerfenster) ? fehlerfenster : nullptr;
    // The box's own conversion may run short of memory; nothing may leave this function.
    try {
        Fehlerbox(besitzer, form::Fehlertext(fehler));
    } catch (...) {
    }
}

void ZeigeFehlerNachDemZeichnen(std::exception_ptr fehler) noexcept {
    try {
        nachgereicht.push_back(fehler);
    } catch (...) {
        return;
    }
    if (!fehlerfenster || !PostMessageW(fehlerfenster, kFehlerNachDemZeichnen, 0, 0)) {
        nachgereicht.pop_back();
    }
}

void ZeigeNachgereichteFehler() noexcept {
    while (!nachgereicht.empty()) {
        std::exception_ptr fehler = nachgereicht.front();
        nachgereicht.pop_front();
        ZeigeFehler(fehler);
    }
}

} // namespace wendaro
