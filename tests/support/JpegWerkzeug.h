#pragma once

// The picture module's files drawn with Qt: libjpeg's own decoding of the same bytes for
// comparison, and drawing onto a marked canvas the way the window draws the picture area.

#include "pictures/Bildhalter.h"
#include "pictures/JpegBild.h"
#include "tests/support/JpegDateien.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <optional>
#include <string>

namespace wendaro::pruefung {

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

} // namespace wendaro::pruefung
