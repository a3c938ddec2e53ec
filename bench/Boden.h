#pragma once

// The floor of a task: what showing one turn picture cannot do without. The file is read whole
// (open, fstat, one read, close) into a buffer kept from task to task, and libjpeg decodes it
// with the program's decoding settings and output format (colour straight into Qt's RGB32 byte
// order) into a bitmap that is also kept. Nothing is allocated per task, nothing is drawn.

#include <QImage>

#include <vector>

namespace wendaro::bench {

class Boden {
public:
    // Reads the file and decodes it; false when the file cannot be read or libjpeg fails.
    bool Lade(const char* datei);

    // The decoded picture: RGB32 for colour, 8 bits with the quantiser's greys for greyscale.
    const QImage& Bitmap() const { return bitmap_; }

private:
    std::vector<unsigned char> daten_;
    QImage bitmap_;
};

} // namespace wendaro::bench
