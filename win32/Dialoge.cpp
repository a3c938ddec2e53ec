#include "win32/Dialoge.h"

#include "base/Windows1252.h"
#include "form/Layout.h"

namespace wendaro {

void Piep() {
    MessageBeep(0);
}

void Urteil(HWND besitzer, const std::string& text) {
    MessageBoxW(besitzer, Breit(text).c_str(), Breit(form::kTitel).c_str(), MB_OK);
}

void Fehlerbox(HWND besitzer, const std::string& text) {
    MessageBoxW(besitzer, Breit(text).c_str(), Breit(form::kTitel).c_str(),
                MB_OK | MB_ICONERROR | (besitzer ? 0 : MB_TASKMODAL));
}

} // namespace wendaro
