#pragma once

// The design-time picture: what the picture area holds before the first task. Its bytes are
// compiled in from Entwurfsbild.jpg at build time (pictures/Einbetten.cmake).

#include <cstddef>

namespace wendaro {

extern const unsigned char kEntwurfsbild[];
extern const std::size_t kEntwurfsbildGroesse;

} // namespace wendaro
