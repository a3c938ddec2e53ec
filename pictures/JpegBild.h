#pragma once

// One loaded JPEG picture: the file's bytes, the facts of its header, and, from its first
// drawing on, the decoded bitmap, drawn unscaled at the top-left of the picture area. Errors are
// thrown as EFOpenError, EReadError and EJPEG (pictures/Bildfehler.h), from C++ code only.

#include "pictures/Bitmap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wendaro {

namespace jpeg {
class Leser;
}

// A decoding that stops after `nachZeilen` rows with the library's message code `code`, as a
// damaged later part of a file would; tests pass it in, as no file does that reliably at a
// chosen row.
struct Abbruch {
    int nachZeilen;
    int code;
};

class JpegBild {
public:
    ~JpegBild();

    // Reads the whole file and, unless it is empty, its header. `bildschirmTiefe` is the
    // display's colour depth in bits per pixel: on 8 bits or fewer colour pictures are reduced
    // to 236 colours. Throws EFOpenError, EReadError or EJPEG.
    static std::unique_ptr<JpegBild> AusDatei(const std::string& name, int bildschirmTiefe);
    // Takes bytes already in memory and, unless there are none, reads their header.
    static std::unique_ptr<JpegBild> AusDaten(std::vector<unsigned char> daten,
                                              int bildschirmTiefe);

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    bool Graustufen() const { return graustufen_; }
    bool Progressiv() const { return progressiv_; }
    const std::vector<unsigned char>& Daten() const { return daten_; }
    int BildschirmTiefe() const { return bildschirmTiefe_; }

    // True once the first drawing has made the bitmap, whether decoding completed or not (an
    // empty file gets an empty one). Stays false when the bitmap could not be had (a header
    // declaring more pixels than the program is willing to hold); that drawing then failed with
    // the library's out-of-memory code.
    bool HatBitmap() const { return bitmapAngelegt_; }
    // Rows decoded so far (0 before decoding or when an error came before the first row).
    int DekodierteZeilen() const { return zeilen_; }
    const wendaro::Bitmap& Bitmap() const { return bitmap_; }

    // What a drawing of the picture shows, unscaled with its top-left at the area's: the first
    // call decodes, and a decoding error is thrown (EJPEG) from that call only, which then has
    // nothing to draw. Later calls give the rows decoded before the error, white below them, or
    // nothing (nullptr) without rows. A paint handler must catch the error itself: no exception
    // may pass through a toolkit's or the window system's frames.
    const wendaro::Bitmap* ZuZeichnen();

    // Decodes now if not done yet; throws EJPEG as ZuZeichnen would. For tests and benchmarks.
    void Dekodiere(std::optional<Abbruch> abbruch = std::nullopt);

private:
    explicit JpegBild(int bildschirmTiefe);
    void LiesKopf();
    // Decodes into bitmap_; returns the library's message code of a failure, if any.
    std::optional<int> DekodiereInBitmap(std::optional<Abbruch> abbruch);
    // The decoder's part of it: settings, start, palette and rows. `weiss` becomes the value of
    // a white pixel in the bitmap.
    std::optional<int> DekodiereZeilen(std::optional<Abbruch> abbruch, bool farbenReduzieren,
                                       bool indiziert, std::uint32_t& weiss);

    std::vector<unsigned char> daten_;
    int bildschirmTiefe_;
    int breite_ = 0;
    int hoehe_ = 0;
    bool graustufen_ = false;
    bool progressiv_ = false;
    bool dekodiert_ = false; // decoding has been tried; it never runs again
    bool bitmapAngelegt_ = false;
    int zeilen_ = 0;
    wendaro::Bitmap bitmap_;
    // The decoder that read the header at the load. The first drawing decodes with it, so the
    // header is parsed once per picture; it is released when decoding is over.
    std::unique_ptr<jpeg::Leser> kopf_;
};

} // namespace wendaro
