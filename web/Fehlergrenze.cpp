// The browser's side of the one error boundary (form/Fehlergrenze.h): every entry from the page
// into the core runs under it, and an error that escapes a handler or a drawing ends there and
// goes to the error box. Nothing waits for that box: the page is modal under it, and the boundary
// has nothing left to do.

#include "form/Fehlergrenze.h"

#include "form/Regeln.h"
#include "web/Dialoge.h"

#include <string>

#include <emscripten/console.h>

namespace wendaro {

void ZeigeFehler(std::exception_ptr fehler) noexcept {
    const std::string text = form::Fehlertext(fehler);
    try {
        Fehlerbox(text);
        return;
    } catch (...) {
    }
    // The console takes UTF-8; the message's letters beyond ASCII may come out wrong there.
    emscripten_console_error(text.c_str());
}

void ZeigeFehlerNachDemZeichnen(std::exception_ptr fehler) noexcept {
    // A frame's callback draws; a box opened from it comes after that frame.
    ZeigeFehler(fehler);
}

} // namespace wendaro
