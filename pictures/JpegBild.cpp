#include "pictures/JpegBild.h"

#include "pictures/Bildfehler.h"
#include "pictures/Datei.h"
#include "pictures/Jpeg.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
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
constexpr std::int64_t kMaxPixel = std::int64_t{2048} * 2048;

constexpr int Rot(std::uint32_t farbe) {
    return int((farbe >> 16) & 0xff);
}
constexpr int Gruen(std::uint32_t farbe) {
    return int((farbe >> 8) & 0xff);
}
constexpr int Blau(std::uint32_t farbe) {
    return int(farbe & 0xff);
}
constexpr std::uint32_t Farbe(int r, int g, int b) {
    return 0xff000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}

// The palette entry closest to white, which is what a palette display shows for white. With 236
// greys that is white itself; the two-pass quantiser averages the colours it groups, so even a
// picture on a white ground may get only a near-white.
int NaechstesWeiss(const std::vector<std::uint32_t>& palette) {
    int beste = 0;
    int besterAbstand = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int r = 255 - Rot(palette[i]);
        const int g = 255 - Gruen(palette[i]);
        const int b = 255 - Blau(palette[i]);
        const int abstand = r * r + g * g + b * b;
        if (besterAbstand < 0 || abstand < besterAbstand) {
            beste = int(i);
            besterAbstand = abstand;
        }
    }
    return beste;
}

} // namespace

JpegBild::JpegBild(int bildschirmTiefe) : bildschirmTiefe_(bildschirmTiefe) {}
JpegBild::~JpegBild() = default;

std::unique_ptr<JpegBild> JpegBild::AusDatei(const std::string& name, int bildschirmTiefe) {
    return AusDaten(LiesDatei(name), bildschirmTiefe);
}

std::unique_ptr<JpegBild> JpegBild::AusDaten(std::vector<unsigned char> daten,
                                             int bildschirmTiefe) {
    std::unique_ptr<JpegBild> bild(new JpegBild(bildschirmTiefe));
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
    const bool farbenReduzieren = bildschirmTiefe_ <= 8;
    const bool indiziert = graustufen_ || farbenReduzieren;
    if (breite_ > 0 && hoehe_ > 0) {
        if (std::int64_t(breite_) * hoehe_ > kMaxPixel) {
            kopf_.reset();
            return int(JERR_OUT_OF_MEMORY);
        }
        try {
            bitmap_ = wendaro::Bitmap(breite_, hoehe_,
                                      indiziert ? Bitmap::Format::Index8 : Bitmap::Format::Farbe32);
        } catch (const std::bad_alloc&) {
            kopf_.reset();
            return int(JERR_OUT_OF_MEMORY);
        }
        if (indiziert) {
            bitmap_.SetzePalette({Farbe(255, 255, 255)});
        }
    }
    bitmapAngelegt_ = true;

    // The rows that decoding does not reach are white. They are filled afterwards rather than
    // before: nothing draws the bitmap while it is being decoded, and a complete picture then
    // costs no pass over memory that the decoder overwrites anyway.
    std::uint32_t weiss = indiziert ? 0 : 0xffffffffu;
    const std::optional<int> code = DekodiereZeilen(abbruch, farbenReduzieren, indiziert, weiss);
    kopf_.reset();
    for (int y = zeilen_; y < bitmap_.Hoehe(); ++y) {
        unsigned char* zeile = bitmap_.Zeile(y);
        if (indiziert) {
            std::memset(zeile, int(weiss), std::size_t(bitmap_.Breite()));
        } else {
            std::fill_n(reinterpret_cast<std::uint32_t*>(zeile), bitmap_.Breite(), weiss);
        }
    }
    return code;
}

std::optional<int> JpegBild::DekodiereZeilen(std::optional<Abbruch> abbruch, bool farbenReduzieren,
                                             bool indiziert, std::uint32_t& weiss) {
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
    if (int(cinfo->output_width) != bitmap_.Breite() ||
        int(cinfo->output_height) != bitmap_.Hoehe() ||
        cinfo->output_components != (indiziert ? 1 : 4)) {
        return int(JERR_WIDTH_OVERFLOW);
    }

    if (!leser->Starte()) {
        return leser->Code();
    }
    if (indiziert) {
        // The decoder's colour map: one component of greys, or red, green and blue.
        const bool grau = cinfo->out_color_components == 1;
        std::vector<std::uint32_t> palette;
        palette.reserve(std::size_t(cinfo->actual_number_of_colors));
        for (int i = 0; i < cinfo->actual_number_of_colors; ++i) {
            const int r = cinfo->colormap[0][i];
            palette.push_back(grau ? Farbe(r, r, r)
                                   : Farbe(r, cinfo->colormap[1][i], cinfo->colormap[2][i]));
        }
        weiss = std::uint32_t(NaechstesWeiss(palette));
        bitmap_.SetzePalette(std::move(palette));
    }

    unsigned char* basis = bitmap_.Daten();
    const std::ptrdiff_t schritt = bitmap_.Schritt();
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

const Bitmap* JpegBild::ZuZeichnen() {
    if (!dekodiert_) {
        Dekodiere();
    }
    if (bitmapAngelegt_ && zeilen_ > 0) {
        return &bitmap_;
    }
    return nullptr;
}

} // namespace wendaro
