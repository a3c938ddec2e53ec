#pragma once

// The one boundary at which errors are caught before they could reach JavaScript: every entry
// from the page into the core runs under it, and an error that escapes a handler or a drawing
// ends there and goes to the error box. Its text follows the rule every front end shares
// (form::Fehlertext).

#include <exception>

namespace wendaro {

class Seite;

// The page whose error box (web/Dialoge.h) shows the errors; nullptr when there is none.
void SetzeFehlerseite(Seite* seite);

// Shows the error box for the error now and waits until it is closed. Where even the box fails,
// the browser's console gets the text.
void ZeigeFehler(std::exception_ptr fehler) noexcept;

// Runs a handler of ours; an error that escapes it ends it there and goes to the error box.
template <class F> void Sicher(F&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        ZeigeFehler(std::current_exception());
    }
}

} // namespace wendaro
