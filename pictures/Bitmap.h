#pragma once

// A decoded picture as both front ends draw it: rows from the top, each row starting on a 4-byte
// boundary. Colour pixels are 32 bits, bytes blue, green, red, 0xff in memory (0xffRRGGBB read
// as a little-endian word): Qt's RGB32 and a top-down 32-bit Windows DIB alike, so either draws
// the rows as they are. Reduced pictures hold one palette index a pixel.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace wendaro {

class Bitmap {
public:
    enum class Format {
        Farbe32, // 0xffRRGGBB a pixel
        Index8,  // an index into Palette() a pixel
    };

    Bitmap() = default;
    // Uninitialised rows: the decoder writes them, and whatever it does not reach is filled
    // afterwards. Throws std::bad_alloc.
    Bitmap(int breite, int hoehe, Format format);

    bool Leer() const { return breite_ <= 0 || hoehe_ <= 0; }
    int Breite() const { return breite_; }
    int Hoehe() const { return hoehe_; }
    Format Art() const { return format_; }
    // Bytes from one row to the next: a multiple of 4.
    std::ptrdiff_t Schritt() const { return schritt_; }

    unsigned char* Daten() { return daten_.get(); }
    const unsigned char* Daten() const { return daten_.get(); }
    unsigned char* Zeile(int y) { return daten_.get() + std::ptrdiff_t(y) * schritt_; }
    const unsigned char* Zeile(int y) const { return daten_.get() + std::ptrdiff_t(y) * schritt_; }

    // 0xffRRGGBB a colour; for Index8 only, at most 256 entries.
    const std::vector<std::uint32_t>& Palette() const { return palette_; }
    void SetzePalette(std::vector<std::uint32_t> palette) { palette_ = std::move(palette); }

    // The pixel at x, y as 0xffRRGGBB, whichever the format.
    std::uint32_t Farbe(int x, int y) const;

private:
    int breite_ = 0;
    int hoehe_ = 0;
    Format format_ = Format::Farbe32;
    std::ptrdiff_t schritt_ = 0;
    std::unique_ptr<unsigned char[]> daten_;
    std::vector<std::uint32_t> palette_;
};

} // namespace wendaro
