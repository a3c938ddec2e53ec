#pragma once

// The one boundary at which errors of our handlers and paints are caught, before they can reach
// Qt's frames, and handed to the error box.

#include <QString>

#include <exception>
#include <utility>

namespace wendaro {

// The message of the error in hand, for the error box (Windows-1252 messages converted).
QString FehlerMeldung(std::exception_ptr fehler);

// Shows the error box for a message, with the closing "." rule applied.
void ZeigeFehler(const QString& meldung);

// The same, but from the event loop: for errors that arise while painting, where a box
// opened on the spot would make Qt repaint recursively.
void ZeigeFehlerSpaeter(const QString& meldung);

// Runs a handler of ours; whatever it throws is caught here, before it can reach Qt's frames,
// and shown in the error box.
template <class F> void Sicher(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        ZeigeFehler(FehlerMeldung(std::current_exception()));
    }
}

// As Sicher, for paint code.
template <class F> void SicherImZeichnen(F&& zeichnen) noexcept {
    try {
        std::forward<F>(zeichnen)();
    } catch (...) {
        ZeigeFehlerSpaeter(FehlerMeldung(std::current_exception()));
    }
}

} // namespace wendaro
