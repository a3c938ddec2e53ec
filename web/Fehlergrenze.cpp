#include "web/Fehlergrenze.h"

#include "form/Regeln.h"
#include "web/Dialoge.h"

#include <string>

#include <emscripten/console.h>

namespace wendaro {

namespace {

Seite* fehlerseite = nullptr;

} // namespace

void SetzeFehlerseite(Seite* seite) {
    fehlerseite = seite;
}

void ZeigeFehler(std::exception_ptr fehler) noexcept {
    const std::string text = form::Fehlertext(fehler);
    try {
        if (fehlerseite) {
            Fehlerbox(*fehlerseite, text);
            return;
        }
    } catch (...) {
    }
    // The console takes UTF-8; the message's letters beyond ASCII may come out wrong there.
    emscripten_console_error(text.c_str());
}

} // namespace wendaro
