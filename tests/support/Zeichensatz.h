#pragma once

// Text between the core's Windows-1252 bytes and the UTF-8 the test programs print and read,
// through iconv.

#include <iconv.h>

#include <stdexcept>
#include <string>

namespace wendaro::pruefung {

inline std::string Wandle(const std::string& text, const char* nach, const char* von) {
    iconv_t cd = iconv_open(nach, von);
    if (cd == iconv_t(-1)) {
        throw std::runtime_error("iconv_open");
    }
    std::string ein = text;
    std::string aus(text.size() * 4 + 4, '\0');
    char* e = ein.data();
    char* a = aus.data();
    std::size_t eRest = ein.size();
    std::size_t aRest = aus.size();
    const std::size_t r = iconv(cd, &e, &eRest, &a, &aRest);
    iconv_close(cd);
    if (r == std::size_t(-1)) {
        throw std::runtime_error("cannot convert " + text);
    }
    aus.resize(aus.size() - aRest);
    return aus;
}

inline std::string Utf8(const std::string& cp1252) {
    return Wandle(cp1252, "UTF-8", "CP1252");
}

inline std::string Cp1252(const std::string& utf8) {
    return Wandle(utf8, "CP1252", "UTF-8");
}

} // namespace wendaro::pruefung
