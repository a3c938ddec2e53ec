#pragma once

// The layout on screens of another resolution: the window font keeps its size in points; when
// the height of the digit "0" in it then differs from the design's, every control's edges, the
// client area and the labels' font sizes grow or shrink by the ratio of the two heights.

#include "form/Layout.h"

namespace wendaro::form {

// The window font's size in pixels at the given resolution (11 at 96 dpi).
int Fensterschriftpixel(double punkteProZoll);

// The factor the layout is scaled by: 1 where the heights of "0" agree (or none was measured).
double Skalierungsfaktor(int nullHoeheEntwurf, int nullHoeheHier);

// A length, and a rectangle by its edges, each product taken to the nearest whole number.
int Skaliert(int wert, double faktor);
Rechteck Skaliert(const Rechteck& r, double faktor);

} // namespace wendaro::form
