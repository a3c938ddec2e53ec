#include "pictures/JpegBild.h"

#include "pictures/Bildfehler.h"
#include "pictures/Datei.h"
#include "pictures/Jpeg.h"

#include <QPainter>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include <jerror.h>

namespace wendaro {

namespace {

// What the program is willing to spend on one picture. The turn pictures are 150 x 150 and a
// few kilobytes, but a header may declare up to 65500 x 65500 pixels with almost no data, and the
// library decodes such a file without complaint: held whole that would be more than 12 GB, and
// even the sizes that fit in memory take seconds to decode, all of it inside the window's paint.
// So the first drawing refuses a picture of more than 4 megapixels (2048 x 2048; a few tenths
// of a second at worst here) before it makes the bitmap, with the library's out-of-memory code;
// the load still reads its header.
constexpr qint64 kMaxPixel = qint64{2048} * 2048;

int bildschirmTiefe = 24;

// The palette entry closest to white, which is what a palette display shows for white. With 236
// greys that is white itself; the two-pass quantiser averages the colours it groups, so even a
// picture on a white ground may get only a near-white.
int NaechstesWeiss(const QList<QRgb>& palette) {
    int beste = 0;
    int besterAbstand = -1;
    for (int i = 0; i < palette.size(); ++i) {
        const int r = 255 - qRed(palette[i]);
        const int g = 255 - qGreen(palette[i]);
        const int b = 255 - qBlue(palette[i]);
        const int abstand = r * r + g * g + b * b;
        if (besterAbstand < 0 || abstand < besterAbstand) {
            beste = i;
            besterAbstand = abstand;
        }
    }
    return beste;
}

} // namespace

void SetzeBildschirmTiefe(int bitsProPixel) {
    bildschirmTiefe = bitsProPixel;
}

int BildschirmTiefe() {
    return bildschirmTiefe;
}

JpegBild::JpegBild() = default;
JpegBild::~JpegBild() = default;

std::unique_ptr<JpegBild> JpegBild::AusDatei(const std::string& name) {
    return AusDaten(LiesDatei(name));
}

std::unique_ptr<JpegBild> JpegBild::AusDaten(std::vector<unsigned char> daten) {
    std::unique_ptr<JpegBild> bild(new JpegBild);
    bild->daten_ = std::move(daten);
    bild->LiesKopf();
    return bild;
}

void JpegBild::LiesKopf() {
    if (daten_.empty()) {
        return; // an empty file loads; it fails when it is first drawn
    }
    auto leser = std::make_unique<jpeg::Leser>();
    if (!leser->LiesKopf(daten_.data(), daten_.size())) {
        throw EJPEG(leser->Code());
    }
    const jpeg_decompress_struct& kopf = leser->Info();
    breite_ = int(kopf.image_width);
    hoehe_ = int(kopf.image_height);
    graustufen_ = kopf.jpeg_color_space == JCS_GRAYSCALE;
    progressiv_ = kopf.progressive_mode != FALSE;
    kopf_ = std::move(leser);
}

void JpegBild::Dekodiere(std::optional<Abbruch> abbruch) {
    if (dekodiert_) {
        return;
    }
    dekodiert_ = true;
    if (const std::optional<int> code = DekodiereInBitmap(abbruch)) {
        throw EJPEG(*code);
    }
}

std::optional<int> JpegBild::DekodiereInBitmap(std::optional<Abbruch> abbruch) {
    // The bitmap comes first, from the header read at the load (full scale: the output has the
    // picture's size). An 8-bit bitmap gets a white one-entry palette until the decoder's colour
    // map is known. An empty file has no size and gets an empty bitmap.
    const bool farbenReduzieren = bildschirmTiefe <= 8;
    const bool indiziert = graustufen_ || farbenReduzieren;
    if (breite_ > 0 && hoehe_ > 0) {
        if (qint64(breite_) * hoehe_ > kMaxPixel) {
            kopf_.reset();
            return int(JERR_OUT_OF_MEMORY);
        }
        try {
            bitmap_ =
                QImage(breite_, hoehe_, indiziert ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        } catch (const std::bad_alloc&) {
            bitmap_ = QImage();
        }
        if (bitmap_.isNull()) {
            kopf_.reset();
            return int(JERR_OUT_OF_MEMORY);
        }
        if (indiziert) {
            bitmap_.setColorTable({qRgb(255, 255, 255)});
        }
    }
    bitmapAngelegt_ = true;

    // The rows that decoding does not reach are white. They are filled afterwards rather than
    // before: nothing draws the bitmap while it is being decoded, and a complete picture then
    // costs no pass over memory that the decoder overwrites anyway.
    uint weiss = indiziert ? 0 : 0xffffffffu;
    const std::optional<int> code = DekodiereZeilen(abbruch, farbenReduzieren, indiziert, weiss);
    kopf_.reset();
    for (int y = zeilen_; y < bitmap_.height(); ++y) {
        unsigned char* zeile = bitmap_.scanLine(y);
        if (indiziert) {
            std::memset(zeile, int(weiss), std::size_t(bitmap_.width()));
        } else {
            std::fill_n(reinterpret_cast<quint32*>(zeile), bitmap_.width(), weiss);
        }
    }
    return code;
}

std::optional<int> JpegBild::DekodiereZeilen(std::optional<Abbruch> abbruch, bool farbenReduzieren,
                                             bool indiziert, uint& weiss) {
    // The decoder of the load has read the header; an empty file has none and fails here.
    std::unique_ptr<jpeg::Leser> leser = std::move(kopf_);
    if (!leser) {
        leser = std::make_unique<jpeg::Leser>();
        if (!leser->LiesKopf(daten_.data(), daten_.size())) {
            return leser->Code();
        }
    }
    if (!leser->StelleEin(farbenReduzieren ? jpeg::Ausgabe::Palette : jpeg::Ausgabe::Bildschirm)) {
        return leser->Code();
    }
    // Both sizes come from the same header, so this never fires; it guards the rows we write.
    const j_decompress_ptr cinfo = &leser->Info();
    if (int(cinfo->output_width) != bitmap_.width() ||
        int(cinfo->output_height) != bitmap_.height() ||
        cinfo->output_components != (indiziert ? 1 : 4)) {
        return int(JERR_WIDTH_OVERFLOW);
    }

    if (!leser->Starte()) {
        return leser->Code();
    }
    if (indiziert) {
        // The decoder's colour map: one component of greys, or red, green and blue.
        const bool grau = cinfo->out_color_components == 1;
        QList<QRgb> palette;
        palette.reserve(cinfo->actual_number_of_colors);
        for (int i = 0; i < cinfo->actual_number_of_colors; ++i) {
            const int r = cinfo->colormap[0][i];
            palette.append(grau ? qRgb(r, r, r)
                                : qRgb(r, cinfo->colormap[1][i], cinfo->colormap[2][i]));
        }
        bitmap_.setColorTable(palette);
        weiss = uint(NaechstesWeiss(palette));
    }

    // bits() on our own unshared image hands out its memory without a copy.
    unsigned char* basis = bitmap_.bits();
    const std::ptrdiff_t schritt = bitmap_.bytesPerLine();
    const JDIMENSION bis =
        abbruch ? JDIMENSION(std::max(abbruch->nachZeilen, 0)) : cinfo->output_height;
    const bool fertig = leser->LiesZeilen(basis, schritt, bis);
    zeilen_ = int(cinfo->output_scanline);
    if (!fertig) {
        return leser->Code();
    }
    if (cinfo->output_scanline < cinfo->output_height) {
        // Only a stop passed in leaves rows out without an error: finishing early is one.
        return abbruch ? abbruch->code : int(JERR_TOO_LITTLE_DATA);
    }
    return std::nullopt;
}

QRect JpegBild::Zeichne(QPainter& painter) {
    if (!dekodiert_) {
        Dekodiere();
    }
    if (bitmapAngelegt_ && zeilen_ > 0) {
        painter.drawImage(QPoint(0, 0), bitmap_);
        return bitmap_.rect();
    }
    return {};
}

} // namespace wendaro
