#pragma once

// Test fixtures for the picture module: JPEG files made with the library's own compressor, small
// byte edits of them, libjpeg's own decoding of the same bytes for comparison, and drawing onto
// a marked canvas the way the window draws the picture area.

#include "pictures/Bildhalter.h"
#include "pictures/JpegBild.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <functional>
#include <optional>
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

// libjpeg's own decoding of the bytes with the program's settings for the given display depth,
// as opaque RGB pixels: the rows it delivered, white below them, and its error code if any.
struct Referenz {
    QImage bild; // Format_RGB32, null if not even the header could be read
    int zeilen = 0;
    std::optional<int> fehler;
    // What stands for white where no row came: white, or with a colour map its entry closest
    // to white, as a display with a palette shows white.
    QRgb weiss = 0xffffffff;
};
Referenz DekodiereMitLibjpeg(const Bytes& jpeg, int tiefe);

// The window's way of drawing the picture area: a canvas larger than the area, filled with a
// marker colour, the painter clipped to the 150 x 150 area at 0,0.
inline constexpr int kLeinwand = 200;
inline constexpr int kFlaeche = 150;
inline constexpr QRgb kMarke = 0xff01fe03;

struct Zeichnung {
    QImage leinwand;
    std::optional<int> fehler; // the EJPEG code thrown by the drawing
};
Zeichnung ZeichneFlaeche(const std::function<void(QPainter&)>& zeichne);
Zeichnung ZeichneFlaeche(JpegBild& bild);
Zeichnung ZeichneFlaeche(Bildhalter& halter);

// Number of pixels that differ from what the area should show: the reference's first `zeilen`
// rows, its white for the remaining rows, the marker outside the picture and the area.
// Details of the first differences go to `bericht`.
int Abweichungen(const QImage& leinwand, const Referenz& referenz, int zeilen,
                 std::string* bericht);
// Number of pixels that are not the marker (nothing drawn).
int GemaltePixel(const QImage& leinwand);

void SchreibeDatei(const std::string& name, const Bytes& daten);
int OffeneDeskriptoren();

} // namespace wendaro::pruefung
