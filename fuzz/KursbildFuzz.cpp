// Picture bytes as anyone may put them under a turn picture's name: the load's header read, then
// the first drawing's decoding onto a canvas clipped to the picture area, once for a true-colour
// display and once for an 8-bit one. Errors with a message for the user are the sound outcome;
// anything else (a crash, a sanitizer report, a stray exception, a broken invariant) is a fault.

#include "pictures/Bildfehler.h"
#include "pictures/JpegBild.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The JPEG library is the system's and not instrumented, so libFuzzer sees only our code. These
// branches give each outcome the library reports (its message code, the size class of the
// picture, how far decoding got) an edge of its own, so inputs that reach a new one are kept.
volatile int senke;

void Setze(int wert) {
    senke = wert;
}

template <int... I> void Zweige(int wert, std::integer_sequence<int, I...>) {
    ((wert == I ? Setze(I) : void()), ...);
}

void Merke(int art, int wert) {
    constexpr auto kFaelle = std::make_integer_sequence<int, 160>{};
    switch (art) {
    case 0:
        Zweige(wert, kFaelle);
        break;
    case 1:
        Zweige(wert, kFaelle);
        break;
    case 2:
        Zweige(wert, kFaelle);
        break;
    default:
        Zweige(wert, kFaelle);
        break;
    }
}

int Groessenklasse(long wert) {
    int klasse = 0;
    while (wert > 0) {
        wert >>= 1;
        ++klasse;
    }
    return klasse;
}

void Verletzt(const char* was) {
    std::fprintf(stderr, "picture invariant broken: %s\n", was);
    std::abort();
}

void ZeichneBeiTiefe(const std::uint8_t* daten, std::size_t laenge, int tiefe) {
    wendaro::SetzeBildschirmTiefe(tiefe);
    std::unique_ptr<wendaro::JpegBild> bild;
    try {
        bild = wendaro::JpegBild::AusDaten(std::vector<unsigned char>(daten, daten + laenge));
    } catch (const wendaro::EJPEG& e) {
        Merke(0, e.Code());
        return; // refused at the load: the previous picture would stay
    }
    Merke(1, Groessenklasse(bild->Breite()) * 17 + Groessenklasse(bild->Hoehe()) % 17);
    Merke(3, (bild->Graustufen() ? 2 : 0) + (bild->Progressiv() ? 1 : 0) + (tiefe == 8 ? 4 : 0));
    if (bild->HatBitmap() || bild->DekodierteZeilen() != 0) {
        Verletzt("decoded at the load");
    }

    QImage leinwand(150, 150, QImage::Format_RGB32);
    leinwand.fill(Qt::magenta);
    {
        QPainter painter(&leinwand);
        painter.setClipRect(0, 0, 150, 150);
        try {
            bild->Zeichne(painter);
        } catch (const wendaro::EJPEG& e) {
            // The first drawing's error; the window shows it once.
            Merke(2, e.Code());
        }
        Merke(3, 8 + Groessenklasse(bild->DekodierteZeilen()));
        // Every later drawing shows what was decoded and raises nothing.
        try {
            bild->Zeichne(painter);
        } catch (const wendaro::Fehler&) {
            Verletzt("a second drawing raised an error");
        }
    }
    if (bild->HatBitmap()) {
        const QImage& bitmap = bild->Bitmap();
        if (!bitmap.isNull() &&
            (bitmap.width() != bild->Breite() || bitmap.height() != bild->Hoehe())) {
            Verletzt("bitmap size differs from the header");
        }
        if (bild->DekodierteZeilen() < 0 || bild->DekodierteZeilen() > bild->Hoehe()) {
            Verletzt("more rows than the picture has");
        }
    } else if (bild->DekodierteZeilen() != 0) {
        Verletzt("rows without a bitmap");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    ZeichneBeiTiefe(daten, laenge, 24);
    ZeichneBeiTiefe(daten, laenge, 8);
    wendaro::SetzeBildschirmTiefe(24);
    return 0;
}
