#pragma once

#include <windows.h>

namespace wendaro {

// The program on Windows: the engine with the system's clock and generator for the whole run,
// the window built hidden with its first task, then shown in the show state the program was
// started with; the message loop until the window is closed. Returns the exit code, 0.
int WendaroMain(HINSTANCE instanz, int anzeigeart);

} // namespace wendaro
