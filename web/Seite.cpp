#include "web/Seite.h"

#include "base/Windows1252.h"

namespace wendaro {

void Pruefe(int antwort) {
    if (antwort != 0) {
        std::string meldung(std::size_t(antwort - 1), '\0');
        seite_fehlertext(meldung.data());
        throw SeitenFehler(AusUtf8(meldung));
    }
}

namespace {

// The Windows-1252 byte of a character, "?" where the code page lacks it.
char Byte(char32_t zeichen) {
    for (unsigned b = 0; b < 256; ++b) {
        if (Windows1252Zeichen(static_cast<unsigned char>(b)) == zeichen) {
            return static_cast<char>(b);
        }
    }
    return '?';
}

} // namespace

std::string AusUtf8(const std::string& utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The sequence's length by its first byte; the page's encoder writes only whole ones.
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t zeichen = n == 1 ? c : c & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < utf8.size(); ++k) {
            zeichen = (zeichen << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        text += zeichen < 0x80 ? static_cast<char>(zeichen) : Byte(zeichen);
        i += n;
    }
    return text;
}

} // namespace wendaro
