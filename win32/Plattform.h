#pragma once

// How the program speaks to the user on Windows: the verdict box, the error box and the beep.
// Nothing else opens a box or beeps. Texts are the core's Windows-1252 bytes.

#include <string>

#include <windows.h>

namespace wendaro {

// The verdict: a system message box titled "Wendaro" with one OK button (the default and the
// cancel button), no icon and so no sound; modal to its owner. Returns when it is closed.
void ZeigeUrteilsbox(HWND besitzer, const std::string& text);

// An error: the same with the stop icon and its sound. Without an owner (at start-up, before
// the window shows) it is modal to every window of the program.
void ZeigeFehlerbox(HWND besitzer, const std::string& text);

// The system's default beep.
void Piepe();

// The display's colour depth in bits per pixel, which the pictures are decoded for.
int Bildschirmtiefe();

} // namespace wendaro
