#pragma once

// The one boundary at which errors of our handlers and paints are caught, before they can reach
// Qt's frames, and handed to the error box, whose text every front end takes from
// form::Fehlertext.

#include <exception>
#include <utility>

namespace wendaro {

// Shows the error box for the error now.
void ZeigeFehler(std::exception_ptr fehler) noexcept;

// The same, but from the event loop: for errors that arise while painting, where a box
// opened on the spot would make Qt repaint recursively.
void ZeigeFehlerSpaeter(std::exception_ptr fehler) noexcept;

// Runs a handler of ours; whatever it throws is caught here, before it can reach Qt's frames,
// and shown in the error box.
template <class F> void Sicher(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        ZeigeFehler(std::current_exception());
    }
}

// As Sicher, for paint code.
template <class F> void SicherImZeichnen(F&& zeichnen) noexcept {
    try {
        std::forward<F>(zeichnen)();
    } catch (...) {
        ZeigeFehlerSpaeter(std::current_exception());
    }
}

} // namespace wendaro
