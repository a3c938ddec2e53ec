// Picture bytes as anyone may put them under a turn picture's name: written to a file, loaded by
// the picture holder (file read, header read, the previous picture kept on failure), then the
// first drawing's decoding and what a drawing is given, once for a true-colour display and once
// for an 8-bit one. Errors with a message for the user are the sound outcome;
// anything else (a crash, a sanitizer report, a stray exception, a broken invariant) is a fault.
//
// In the fuzz build the JPEG library is compiled under the same instrumentation, so libFuzzer
// tells inputs apart by the paths they take through the decoder itself.

#include "pictures/Bildfehler.h"
#include "pictures/Bildhalter.h"
#include "pictures/JpegBild.h"

#include <cstddef>
#include <cstdint>
#include <cstdio> // also for jpeglib.h, which needs FILE
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

#include <jerror.h>
#include <jpeglib.h>

namespace {

#ifdef WENDARO_LIBFUZZER
// Fuzzing draws only small pictures. Decoding larger ones is sound but slow under the coverage
// instrumentation and the sanitizers (a 150 x 150 picture costs about 15 ms for both displays),
// and they take the same paths as small ones, only more often: 64 x 64 pixels are four rows of
// the largest MCUs. Pictures above the program's own limit are drawn: it refuses them before
// decoding, at no cost. That limit is checked at its edge by a test of the picture module. The
// replay of the corpora in the test suite draws every input in full.
constexpr long kHoechstensPixel = 64 * 64;
// The 8-bit display's colour path runs the two-pass quantiser, whose fixed cost is a search
// through the whole colour space; colour pictures take it only up to 16 x 16 pixels. Greyscale
// pictures take the same path on both displays and are drawn once.
constexpr long kHoechstensPixelPalette = 16 * 16;
constexpr bool kGrauZweimal = false;
#else
constexpr long kHoechstensPixel = 2048L * 2048;
constexpr long kHoechstensPixelPalette = kHoechstensPixel;
constexpr bool kGrauZweimal = true;
#endif
constexpr long kGrenzeDesProgramms = 2048L * 2048;

void Verletzt(const char* was) {
    std::fprintf(stderr, "picture invariant broken: %s\n", was);
    std::abort();
}

void PruefeCode(int code) {
    // "JPEG-Fehler #%d" names one of the library's own error codes.
    if (code <= 0 || code >= JMSG_LASTMSGCODE) {
        Verletzt("error code outside the library's messages");
    }
}

// The file the bytes are written to: kept in memory (memfd), so that a busy disk cannot stall an
// input, and opened by its name under /proc like any other file.
class Datei {
public:
    Datei() : fd_(::memfd_create("kursbild.jpg", MFD_CLOEXEC)) {
        if (fd_ < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        pfad_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~Datei() { ::close(fd_); }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;

    const std::string& Schreibe(const std::uint8_t* daten, std::size_t laenge) {
        if (::ftruncate(fd_, 0) != 0) {
            std::perror("ftruncate");
            std::abort();
        }
        std::size_t geschrieben = 0;
        while (geschrieben < laenge) {
            const ssize_t n =
                ::pwrite(fd_, daten + geschrieben, laenge - geschrieben, off_t(geschrieben));
            if (n <= 0) {
                std::perror("pwrite");
                std::abort();
            }
            geschrieben += std::size_t(n);
        }
        return pfad_;
    }

private:
    int fd_;
    std::string pfad_;
};

// Loads the file into the holder as a task does. Returns false when the load was refused, which
// must leave the installed picture as it was.
bool Lade(wendaro::Bildhalter& halter, const std::string& pfad, const std::uint8_t* daten,
          std::size_t laenge) {
    const wendaro::JpegBild* vorher = halter.Bild();
    try {
        halter.LadeDatei(pfad);
    } catch (const wendaro::EJPEG& e) {
        PruefeCode(e.Code());
        if (halter.Bild() != vorher) {
            Verletzt("a refused load replaced the picture");
        }
        return false;
    } catch (const wendaro::Fehler& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Verletzt("a readable file failed with another error than the library's");
    }
    const wendaro::JpegBild* bild = halter.Bild();
    if (bild == vorher || bild == nullptr) {
        Verletzt("a load kept the old picture");
    }
    const auto& gelesen = bild->Daten();
    if (gelesen.size() != laenge ||
        (laenge != 0 && std::memcmp(gelesen.data(), daten, laenge) != 0)) {
        Verletzt("the picture holds other bytes than the file");
    }
    if (bild->HatBitmap() || bild->DekodierteZeilen() != 0) {
        Verletzt("decoded at the load");
    }
    return true;
}

void Zeichne(wendaro::Bildhalter& halter) {
    const wendaro::JpegBild* bild = halter.Bild();
    bool fehler = false;
    const wendaro::Bitmap* erste = nullptr;
    try {
        erste = halter.ZuZeichnen();
    } catch (const wendaro::EJPEG& e) {
        // The first drawing's error; the window shows it once.
        PruefeCode(e.Code());
        fehler = true;
    }
    if (fehler && erste != nullptr) {
        Verletzt("a failed first drawing has something to draw");
    }
    // Every later drawing shows what was decoded and raises nothing.
    const wendaro::Bitmap* zuZeichnen = nullptr;
    try {
        zuZeichnen = halter.ZuZeichnen();
    } catch (const wendaro::Fehler&) {
        Verletzt("a second drawing raised an error");
    }
    const int zeilen = bild->DekodierteZeilen();
    if ((zuZeichnen != nullptr) != (bild->HatBitmap() && zeilen > 0)) {
        Verletzt("a drawing without rows, or rows not drawn");
    }
    if (!bild->HatBitmap()) {
        if (zeilen != 0) {
            Verletzt("rows without a bitmap");
        }
        return;
    }
    const wendaro::Bitmap& bitmap = bild->Bitmap();
    if (!bitmap.Leer() && (bitmap.Breite() != bild->Breite() || bitmap.Hoehe() != bild->Hoehe())) {
        Verletzt("bitmap size differs from the header");
    }
    if (zeilen < 0 || zeilen > bild->Hoehe()) {
        Verletzt("more rows than the picture has");
    }
    if (!fehler && zeilen != bild->Hoehe()) {
        Verletzt("decoding ended without an error before the last row");
    }
    if (bitmap.Leer()) {
        return;
    }
    if (bitmap.Schritt() % 4 != 0) {
        Verletzt("rows not on a 4-byte boundary");
    }
    if (bitmap.Art() == wendaro::Bitmap::Format::Farbe32) {
        // Rows come straight from the library as 0xffRRGGBB words; the top byte must be opaque.
        for (int y = 0; y < bitmap.Hoehe(); ++y) {
            for (int x = 0; x < bitmap.Breite(); ++x) {
                if ((bitmap.Farbe(x, y) >> 24) != 0xff) {
                    Verletzt("pixel not opaque");
                }
            }
        }
    } else {
        // The quantisers' indices must stay inside the palette the bitmap took from them.
        const std::size_t farben = bitmap.Palette().size();
        if (farben < 1 || farben > 256) {
            Verletzt("palette size");
        }
        for (int y = 0; y < bitmap.Hoehe(); ++y) {
            const unsigned char* zeile = bitmap.Zeile(y);
            for (int x = 0; x < bitmap.Breite(); ++x) {
                if (zeile[x] >= farben) {
                    Verletzt("pixel index outside the palette");
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    static Datei datei;
    const std::string& pfad = datei.Schreibe(daten, laenge);
    // A new holder for every input, with the design-time picture, so that nothing of one input
    // is held into the next. The header read at the load does not depend on the display.
    wendaro::Bildhalter halter(24);
    if (!Lade(halter, pfad, daten, laenge)) {
        return 0; // refused at the load: the previous picture stays
    }
    const wendaro::JpegBild* bild = halter.Bild();
    const long pixel = long(bild->Breite()) * bild->Hoehe();
    if (pixel > kHoechstensPixel && pixel <= kGrenzeDesProgramms) {
        return -1; // not kept in the corpus either
    }
    const bool grau = bild->Graustufen();
    Zeichne(halter);
    if ((grau && !kGrauZweimal) || pixel > kHoechstensPixelPalette) {
        return 0;
    }
    // The same file decoded anew for an 8-bit display.
    wendaro::Bildhalter palette(8);
    if (!Lade(palette, pfad, daten, laenge)) {
        Verletzt("the same file loaded once and was refused once");
    }
    Zeichne(palette);
    return 0;
}
