#pragma once

// The one seam through which the program speaks to the user on Windows: the beep, the verdict
// box and the error box. Nothing else opens a box or beeps. Texts are the core's Windows-1252
// bytes.

#include <string>

#include <windows.h>

namespace wendaro {

// The system's default beep.
void Piep();

// The verdict: a system message box titled "Wendaro" with one OK button (the default and the
// cancel button), no icon and so no sound; modal to its owner. Returns when it is closed.
void Urteil(HWND besitzer, const std::string& text);

// An error: the same with the stop icon and its sound. Without an owner (at start-up, before
// the window shows) it is modal to every window of the program.
void Fehlerbox(HWND besitzer, const std::string& text);

} // namespace wendaro
