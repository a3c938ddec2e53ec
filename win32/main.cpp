// The program's entry on Windows.

#include "win32/Start.h"

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int anzeigeart) {
    return wendaro::WendaroMain(instanz, anzeigeart);
}
