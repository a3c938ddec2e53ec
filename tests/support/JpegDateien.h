#pragma once

// JPEG files for the picture tests, made with the library's own compressor, and small byte edits
// of them. No window toolkit: the core's tests use them as they are.

#include <string>
#include <vector>

namespace wendaro::pruefung {

using Bytes = std::vector<unsigned char>;

struct Muster {
    int breite = 40;
    int hoehe = 32;
    bool grau = false;
    bool progressiv = false;
    bool arithmetisch = false;
    int variante = 0; // changes the content, for telling two files apart
};

// A JPEG of a test pattern: a white field, gradients, a checker board and black lines.
Bytes KodiereJpeg(const Muster& muster);

// Byte edits of a file as the compressor writes it.
Bytes AbgeschnittenNachSof(const Bytes& jpeg);    // ends after the frame header
Bytes MitPraezision(const Bytes& jpeg, int bits); // sample precision in the frame header
Bytes MitGroesse(const Bytes& jpeg, int breite, int hoehe);
Bytes OhneQuantisierungstabelle0(const Bytes& jpeg); // table 0 renamed to table 2
Bytes OhneHuffmantabellen(const Bytes& jpeg);        // every DHT segment removed
Bytes MitZweitemScan(const Bytes& jpeg);
Bytes ScanAbgeschnitten(const Bytes& jpeg);             // the one scan repeated before EOI
Bytes MitExifOrientierung(const Bytes& jpeg, int wert); // APP1 Exif with tag 0x0112
// The first scan's header repeated `anzahl` times before EOI, without data: scans that each run
// over the whole picture. And the number of scans of a file.
Bytes MitLeerenScans(const Bytes& jpeg, int anzahl);
int Scananzahl(const Bytes& jpeg);

void SchreibeDatei(const std::string& name, const Bytes& daten);
int OffeneDeskriptoren();

} // namespace wendaro::pruefung
