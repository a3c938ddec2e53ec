#pragma once

// The JPEG library's steps, for the program, the picture tools, the tests and the benchmarks
// alike: one error trap, one decoder with the program's decoding settings, one compressor.
//
// The library reports an error by calling error_exit, which must not return. Ours notes the
// message code and jumps back to the step that made the library call. A step holds only plain
// data in its frames, so the jump skips no destructor, and it reports failure by its result:
// the C++ caller throws afterwards, well away from the library's frames. Steps do not nest.

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h needs FILE
#include <initializer_list>
#include <string>
#include <type_traits>

#include <jpeglib.h>

namespace wendaro::jpeg {

struct Falle {
    jpeg_error_mgr pub; // first, so that the library's pointer to it is a pointer to us
    std::jmp_buf sprung;
    int code;
};

// Sets falle up as the error manager and returns what a library object's err takes, before
// jpeg_create_*. Warnings (damaged data, data ending early) and trace messages reach nobody.
jpeg_error_mgr* StelleFalle(Falle& falle);

// Runs schritt(kontext) under the trap: true when it ran through, false after a library error.
bool UnterFalle(Falle& falle, void (*schritt)(void*), void* kontext);

template <class F> bool UnterFalle(Falle& falle, F& schritt) {
    return UnterFalle(
        falle, [](void* kontext) { (*static_cast<F*>(kontext))(); }, &schritt);
}

// What the decoded rows hold. Greyscale pictures are always reduced to 236 greys, one palette
// index a pixel; colour pictures as chosen here.
enum class Ausgabe {
    Bildschirm, // four bytes a pixel, 0xffRRGGBB words as Bitmap::Format::Farbe32 holds them
    Palette,    // reduced to 236 colours by the two-pass quantiser, for displays of 8 bits or fewer
    Rgb,        // three bytes a pixel, red, green, blue: for tools that check the files
};

// One decompression of bytes in memory, released on every path (releasing raises no library
// error). The rows done are in Info().output_scanline, also after a failure.
class Leser {
public:
    Leser();
    ~Leser();
    Leser(const Leser&) = delete;
    Leser& operator=(const Leser&) = delete;

    // Creates the decoder on the bytes and reads the header up to the first scan, keeping the
    // marker segments named. An empty buffer fails at once (the library refuses a memory source
    // of 0 bytes).
    bool LiesKopf(const unsigned char* daten, std::size_t laenge,
                  std::initializer_list<int> segmente = {});
    // The decoding settings, and from them the output size.
    bool StelleEin(Ausgabe ausgabe);
    // Starts the decompression: a progressive file is read through all its scans here, and the
    // two-pass quantiser chooses its colours here.
    bool Starte();
    // Decodes the rows from the top into basis + y * schritt, until `bis` rows are done or all
    // of them; once all are, finishes, which reads on to the end of the image.
    bool LiesZeilen(unsigned char* basis, std::ptrdiff_t schritt, JDIMENSION bis);
    bool LiesZeilen(unsigned char* basis, std::ptrdiff_t schritt) {
        return LiesZeilen(basis, schritt, cinfo_.output_height);
    }

    jpeg_decompress_struct& Info() { return cinfo_; }
    // The library's message code of the failure.
    int Code() const { return falle_.code; }

private:
    jpeg_decompress_struct cinfo_;
    Falle falle_;
    jpeg_progress_mgr fortschritt_;
};

// One compression, released on every path.
class Schreiber {
public:
    Schreiber();
    ~Schreiber();
    Schreiber(const Schreiber&) = delete;
    Schreiber& operator=(const Schreiber&) = delete;

    // Runs schritt(&Info()) under the trap; the first step creates the compressor.
    template <class F> bool Schritt(F&& schritt) {
        auto lauf = [&] {
            if (!erzeugt_) {
                erzeugt_ = true;
                jpeg_create_compress(&cinfo_);
            }
            schritt(&cinfo_);
        };
        return UnterFalle(falle_, lauf);
    }

    jpeg_compress_struct& Info() { return cinfo_; }
    int Code() const { return falle_.code; }
    // The library's text for the failure.
    std::string Meldung();

private:
    jpeg_compress_struct cinfo_;
    Falle falle_;
    bool erzeugt_ = false;
};

} // namespace wendaro::jpeg
