/*
 * Exports probe to JavaScript: the width of a new Bildhalter's picture, -1 where it is null.
 */
#include "exercise/Uebung.h"
#include "pictures/Bildhalter.h"
#include <emscripten/bind.h>
using namespace wendaro;
int probe() { Bildhalter h(24); const Bitmap* b = h.ZuZeichnen(); return b ? b->Breite() : -1; }
EMSCRIPTEN_BINDINGS(probe) { emscripten::function("probe", &probe); }
