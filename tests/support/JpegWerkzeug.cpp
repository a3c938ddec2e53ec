#include "tests/support/JpegWerkzeug.h"

#include "pictures/Bildfehler.h"
#include "pictures/Jpeg.h"
#include "ui/QtBild.h"

#include <cstddef>
#include <sstream>
#include <vector>

namespace wendaro::pruefung {

namespace {

// ---- Decoding -------------------------------------------------------------------------------

// The decoder's colour map as opaque colours; empty without one. Copied when decoding starts,
// as the library frees it when decoding finishes.
std::vector<QRgb> Farbtabelle(const jpeg_decompress_struct& cinfo) {
    std::vector<QRgb> farben;
    if (cinfo.quantize_colors) {
        for (int i = 0; i < cinfo.actual_number_of_colors; ++i) {
            const int r = cinfo.colormap[0][i];
            const int g = cinfo.out_color_components == 1 ? r : cinfo.colormap[1][i];
            const int b = cinfo.out_color_components == 1 ? r : cinfo.colormap[2][i];
            farben.push_back(qRgb(r, g, b));
        }
    }
    return farben;
}

void Begonnen(Referenz& ref, const jpeg_decompress_struct& cinfo, const std::vector<QRgb>& farben) {
    ref.bild = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    ref.bild.fill(Qt::white);
    int besterAbstand = 3 * 255 * 255 + 1;
    for (const QRgb farbe : farben) {
        const int r = qRed(farbe), g = qGreen(farbe), b = qBlue(farbe);
        const int abstand = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
        if (abstand < besterAbstand) {
            besterAbstand = abstand;
            ref.weiss = farbe;
        }
    }
}

void Zeile(Referenz& ref, const std::vector<QRgb>& farben, int y, const JSAMPLE* werte) {
    auto* ziel = reinterpret_cast<QRgb*>(ref.bild.scanLine(y));
    for (int x = 0; x < ref.bild.width(); ++x) {
        ziel[x] = farben.empty() ? qRgb(werte[3 * x], werte[3 * x + 1], werte[3 * x + 2])
                                 : farben[werte[x]];
    }
}

} // namespace

Referenz DekodiereMitLibjpeg(const Bytes& jpeg, int tiefe) {
    Referenz ref;
    jpeg::Leser leser;
    const jpeg_decompress_struct& cinfo = leser.Info();
    if (!leser.LiesKopf(jpeg.data(), jpeg.size()) ||
        !leser.StelleEin(tiefe <= 8 ? jpeg::Ausgabe::Palette : jpeg::Ausgabe::Rgb) ||
        !leser.Starte()) {
        ref.fehler = leser.Code();
        return ref;
    }
    const std::vector<QRgb> farben = Farbtabelle(cinfo);
    Begonnen(ref, cinfo, farben);
    // The rows one at a time, each taken over before the next, as far as they come.
    const std::size_t breite = std::size_t(cinfo.output_width) * cinfo.output_components;
    std::vector<JSAMPLE> zeile(breite);
    for (int y = 0; y < int(cinfo.output_height); ++y) {
        const bool gut = leser.LiesZeilen(zeile.data(), 0, JDIMENSION(y + 1));
        if (cinfo.output_scanline > JDIMENSION(y)) {
            Zeile(ref, farben, y, zeile.data());
            ref.zeilen = y + 1;
        }
        if (!gut) {
            ref.fehler = leser.Code();
            return ref;
        }
    }
    return ref;
}

Zeichnung ZeichneFlaeche(const std::function<void(QPainter&)>& zeichne) {
    Zeichnung z{QImage(kLeinwand, kLeinwand, QImage::Format_ARGB32), std::nullopt};
    z.leinwand.fill(kMarke);
    QPainter painter(&z.leinwand);
    painter.setClipRect(0, 0, kFlaeche, kFlaeche);
    try {
        zeichne(painter);
    } catch (const EJPEG& fehler) {
        z.fehler = fehler.Code();
    }
    painter.end();
    return z;
}

Zeichnung ZeichneFlaeche(JpegBild& bild) {
    return ZeichneFlaeche([&](QPainter& p) { ZeichneBitmap(p, bild.ZuZeichnen()); });
}

Zeichnung ZeichneFlaeche(Bildhalter& halter) {
    return ZeichneFlaeche([&](QPainter& p) { ZeichneBitmap(p, halter.ZuZeichnen()); });
}

int Abweichungen(const QImage& leinwand, const Referenz& ref, int zeilen, std::string* bericht) {
    const QImage& referenz = ref.bild;
    int anzahl = 0;
    std::ostringstream text;
    for (int y = 0; y < leinwand.height(); ++y) {
        for (int x = 0; x < leinwand.width(); ++x) {
            const bool imBild = !referenz.isNull() && x < referenz.width() &&
                                y < referenz.height() && x < kFlaeche && y < kFlaeche;
            const QRgb soll = !imBild ? kMarke : y < zeilen ? referenz.pixel(x, y) : ref.weiss;
            const QRgb ist = leinwand.pixel(x, y);
            if (ist != soll) {
                if (++anzahl <= 5) {
                    text << " (" << x << "," << y << ") is " << std::hex << ist << " wanted "
                         << soll << std::dec << ";";
                }
            }
        }
    }
    if (bericht) {
        *bericht = text.str();
    }
    return anzahl;
}

int GemaltePixel(const QImage& leinwand) {
    int anzahl = 0;
    for (int y = 0; y < leinwand.height(); ++y) {
        for (int x = 0; x < leinwand.width(); ++x) {
            anzahl += leinwand.pixel(x, y) != kMarke;
        }
    }
    return anzahl;
}

} // namespace wendaro::pruefung
