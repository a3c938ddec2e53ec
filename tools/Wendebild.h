#pragma once

// The turn pictures: a thin black line on white that leaves a small filled triangle heading up,
// turns through its degrees along an arc and ends in an arrowhead along the final heading.

#include <QImage>

namespace wendaro::bilder {

constexpr int BildGroesse = 150;

// The turns that have pictures are those of base/Wendungen.h; "rechts" is clockwise seen from
// above.
QImage ZeichneWendebild(int grad, bool rechts);

// The picture the window shows before the first task: a short turn to the left, from a triangle
// at about 112,117 to an arrowhead at about 87,58.
QImage ZeichneEntwurfsbild();

} // namespace wendaro::bilder
