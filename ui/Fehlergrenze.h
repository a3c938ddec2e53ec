#pragma once

// The one boundary at which errors of our handlers and paints are caught, before they can reach
// Qt's frames, and handed to the error box. The message and its closing "." follow the rule both
// front ends share (form/Regeln.h).

#include "form/Regeln.h"

#include <exception>
#include <string>
#include <utility>

namespace wendaro {

// Shows the error box for a message (Windows-1252), with the closing "." rule applied.
void ZeigeFehler(const std::string& meldung);

// The same, but from the event loop: for errors that arise while painting, where a box
// opened on the spot would make Qt repaint recursively.
void ZeigeFehlerSpaeter(const std::string& meldung);

// Runs a handler of ours; whatever it throws is caught here, before it can reach Qt's frames,
// and shown in the error box.
template <class F> void Sicher(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        ZeigeFehler(form::Fehlermeldung(std::current_exception()));
    }
}

// As Sicher, for paint code.
template <class F> void SicherImZeichnen(F&& zeichnen) noexcept {
    try {
        std::forward<F>(zeichnen)();
    } catch (...) {
        ZeigeFehlerSpaeter(form::Fehlermeldung(std::current_exception()));
    }
}

} // namespace wendaro
