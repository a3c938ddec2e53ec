#include "pictures/Bitmap.h"

#include <cstring>

namespace wendaro {

Bitmap::Bitmap(int breite, int hoehe, Format format)
    : breite_(breite), hoehe_(hoehe), format_(format) {
    const std::ptrdiff_t bytes = format == Format::Farbe32 ? std::ptrdiff_t(breite) * 4 : breite;
    schritt_ = (bytes + 3) & ~std::ptrdiff_t{3};
    // Left uninitialised, as make_unique_for_overwrite would; that is spelt out by hand, since
    // the browser build's C++ library (libc++ 14) does not have it yet.
    daten_.reset(new unsigned char[std::size_t(schritt_) * std::size_t(hoehe)]);
}

std::uint32_t Bitmap::Farbe(int x, int y) const {
    const unsigned char* zeile = Zeile(y);
    if (format_ == Format::Farbe32) {
        std::uint32_t wert;
        std::memcpy(&wert, zeile + std::ptrdiff_t(x) * 4, sizeof wert);
        return wert;
    }
    const unsigned index = zeile[x];
    return index < palette_.size() ? palette_[index] : 0xff000000u;
}

} // namespace wendaro
