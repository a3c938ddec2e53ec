#pragma once

// The floor of a task: libjpeg on its own decoding bytes already in memory, with the program's
// decoding settings, into a plain buffer. Nothing is read from disk, nothing is drawn.

#include <cstddef>
#include <vector>

namespace wendaro::bench {

struct BodenErgebnis {
    int breite = 0;
    int hoehe = 0;
    int zeilen = 0;               // rows delivered; less than hoehe only after an error
    unsigned char pruefsumme = 0; // a byte of the output, so the work cannot be dropped
};

BodenErgebnis DekodiereBoden(const std::vector<unsigned char>& daten);

} // namespace wendaro::bench
