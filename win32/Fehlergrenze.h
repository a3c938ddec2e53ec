#pragma once

// The one boundary at which errors of our handlers and paints are caught, before they can reach
// the window system's frames (no C++ exception may leave a window procedure), and handed to the
// error box, whose text every front end takes from form::Fehlertext.

#include <exception>

#include <windows.h>

namespace wendaro {

// The window the error box belongs to once it shows, and which takes the errors of a paint
// (kFehlerNachDemZeichnen).
void SetzeFehlerfenster(HWND fenster);

// Shows the error box for the error now.
void ZeigeFehler(std::exception_ptr fehler) noexcept;

// Notes the error of a paint and posts kFehlerNachDemZeichnen to the window: the box then opens
// from the message loop, after the paint, never inside it.
void MeldeNachDemZeichnen(std::exception_ptr fehler) noexcept;
// The window's answer to kFehlerNachDemZeichnen: shows the noted errors, one box each.
void ZeigeNachgereichteFehler() noexcept;
inline constexpr UINT kFehlerNachDemZeichnen = WM_APP + 1;

// Runs a handler of ours; an error that escapes it ends it there and goes to the error box.
template <class F> void Sicher(F&& handler) noexcept {
    try {
        handler();
    } catch (...) {
        ZeigeFehler(std::current_exception());
    }
}

// The same for a paint: the paint completes, and the box comes after it.
template <class F> void SicherImZeichnen(F&& zeichnen) noexcept {
    try {
        zeichnen();
    } catch (...) {
        MeldeNachDemZeichnen(std::current_exception());
    }
}

} // namespace wendaro
