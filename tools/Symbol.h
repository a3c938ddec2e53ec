#pragma once

// The program icon: a globe with a compass in front of it, drawn on a 128-unit square. Small
// sizes leave out detail and thicken lines so that they stay legible at 16 pixels.

#include <QImage>

#include <string>

namespace wendaro::bilder {

constexpr int SymbolGroessen[] = {16, 32, 48, 128};

// A square ARGB image of the icon, transparent around it.
QImage ZeichneSymbol(int groesse);

// The same drawing, at full detail, as an SVG document.
std::string SymbolAlsSvg();

} // namespace wendaro::bilder
