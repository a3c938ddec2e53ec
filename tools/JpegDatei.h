#pragma once

// Writes a QImage as a baseline JFIF file through libjpeg's compressor, with three components
// at full resolution: the pictures are thin lines, and subsampled chroma would only blur them.

#include <QImage>

#include <string>
#include <vector>

namespace wendaro::bilder {

// An application segment written after the JFIF header, e.g. APP1 for EXIF or XMP.
struct JpegSegment {
    int marker; // JPEG_APP0 + n
    std::vector<unsigned char> daten;
};

struct JpegOptionen {
    int qualitaet = 92;
    unsigned int restartIntervall = 0; // in MCUs, 0 for none
    std::vector<JpegSegment> segmente;
};

// Writes the file; on failure it removes what was written and returns the library's message.
bool SchreibeJpeg(const QImage& bild, const std::string& datei, const JpegOptionen& optionen,
                  std::string& fehler);

} // namespace wendaro::bilder
