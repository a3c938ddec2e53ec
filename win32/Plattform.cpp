#include "win32/Plattform.h"

#include "base/Windows1252.h"
#include "form/Layout.h"

namespace wendaro {

void ZeigeUrteilsbox(HWND besitzer, const std::string& text) {
    MessageBoxW(besitzer, Breit(text).c_str(), Breit(form::kTitel).c_str(), MB_OK);
}

void ZeigeFehlerbox(HWND besitzer, const std::string& text) {
    MessageBoxW(besitzer, Breit(text).c_str(), Breit(form::kTitel).c_str(),
                MB_OK | MB_ICONERROR | (besitzer ? 0 : MB_TASKMODAL));
}

void Piepe() {
    MessageBeep(0);
}

int Bildschirmtiefe() {
    HDC bildschirm = GetDC(nullptr);
    const int tiefe = GetDeviceCaps(bildschirm, BITSPIXEL) * GetDeviceCaps(bildschirm, PLANES);
    ReleaseDC(nullptr, bildschirm);
    return tiefe;
}

} // namespace wendaro
