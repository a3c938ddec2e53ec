#pragma once

// The turn pictures: which file belongs to a turn, loading a JPEG file with its header, decoding
// it once at its first drawing, and drawing it unscaled at the top-left of the picture area.
// Errors are thrown as wendaro::Fehler subclasses (EFOpenError, EReadError, EJPEG) from C++ code
// only; the JPEG library's own errors never unwind through its C frames.

#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace wendaro {

// "img/<turn>-<direction>.jpg" for the fourteen pairs; empty for any other pair.
std::string KursbildDatei(std::int32_t grad, const std::string& richtung);

// The colour depth of the display (bits per pixel); read once at start-up by the window and
// settable by tests. Colour pictures are reduced to 236 colours on displays of 8 bits or fewer.
void SetzeBildschirmTiefe(int bitsProPixel);
int BildschirmTiefe();

// One loaded JPEG picture: the file's bytes, the facts of its header, and, from its first
// drawing on, the decoded bitmap.
class JpegBild {
public:
    // Reads the whole file and, unless it is empty, its header.
    // Throws EFOpenError, EReadError or EJPEG.
    static std::unique_ptr<JpegBild> AusDatei(const std::string& name);
    // Takes bytes already in memory and, unless there are none, reads their header.
    static std::unique_ptr<JpegBild> AusDaten(std::vector<unsigned char> daten);

    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    bool Graustufen() const { return graustufen_; }
    bool Progressiv() const { return progressiv_; }
    const std::vector<unsigned char>& Daten() const { return daten_; }

    // True once the first drawing has made the bitmap, whether decoding completed or not (an
    // empty file gets an empty one). Stays false when the bitmap could not be had (a header
    // declaring more pixels than the program is willing to hold); that drawing then failed with
    // the library's out-of-memory code.
    bool HatBitmap() const { return bitmapAngelegt_; }
    // Rows decoded so far (0 before decoding or when an error came before the first row).
    int DekodierteZeilen() const { return zeilen_; }
    const QImage& Bitmap() const { return bitmap_; }

    // Draws the picture with its top-left at 0,0 of the painter. The first call decodes; a
    // decoding error is thrown (EJPEG) from that call only, which then draws nothing. Later
    // calls draw the rows decoded before the error, white below them, or nothing without rows.
    // A paint handler must catch the error itself: no exception may pass through Qt's frames.
    void Zeichne(QPainter& painter);

    // Decodes now if not done yet; throws EJPEG as Zeichne would. For tests and benchmarks.
    void Dekodiere();

private:
    JpegBild() = default;
    void LiesKopf();
    // Decodes into bitmap_; returns the library's message code of a failure, if any.
    std::optional<int> DekodiereInBitmap();

    std::vector<unsigned char> daten_;
    int breite_ = 0;
    int hoehe_ = 0;
    bool graustufen_ = false;
    bool progressiv_ = false;
    bool dekodiert_ = false; // decoding has been tried; it never runs again
    bool bitmapAngelegt_ = false;
    int zeilen_ = 0;
    QImage bitmap_;
};

// The picture holder of the picture area: owns exactly one picture object.
class Bildhalter {
public:
    // Starts with the design-time picture, its header read.
    Bildhalter();
    ~Bildhalter();

    // Loads the file into a new object and installs it only when that succeeded; on any
    // failure the installed picture stays exactly as it was and the error passes on.
    void LadeDatei(const std::string& name);

    // Draws the installed picture (see JpegBild::Zeichne).
    void Zeichne(QPainter& painter);

    JpegBild* Bild() { return bild_.get(); }

private:
    std::unique_ptr<JpegBild> bild_;
};

} // namespace wendaro
