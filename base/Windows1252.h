#pragma once

// The core's texts are Windows-1252 bytes. Here is the code page's one table, for whatever turns
// them into UTF-16 without a library (the benchmarks' floors, at compile time); and, on Windows,
// the conversion both ways with code page 1252 named, never the system's ANSI code page, so "ä",
// "ö" and "°" come out right on a Windows set to any other.

#include <array>

namespace wendaro {

// The characters of the bytes 0x80 to 0x9F; every other byte is the Latin-1 character of its
// number. The five bytes the code page leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control character of their number, as Windows converts them.
inline constexpr std::array<char16_t, 32> kWindows1252C1{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The UTF-16 character of a Windows-1252 byte.
constexpr char16_t Windows1252Zeichen(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252C1[byte - 0x80] : char16_t(byte);
}

} // namespace wendaro

#ifdef _WIN32

#include <string>

#include <windows.h>

namespace wendaro {

inline constexpr UINT kWindows1252 = 1252;

// Windows-1252 bytes as UTF-16: each byte one character.
inline std::wstring Breit(const std::string& text) {
    // A single-byte code page: never more characters than bytes.
    std::wstring breit(text.size(), L'\0');
    const int n = text.empty() ? 0
                               : MultiByteToWideChar(kWindows1252, 0, text.data(), int(text.size()),
                                                     breit.data(), int(breit.size()));
    breit.resize(std::size_t(n > 0 ? n : 0));
    return breit;
}

// UTF-16 as Windows-1252 bytes; a character that code page lacks becomes "?", never a look-alike.
inline std::string Schmal(const std::wstring& text) {
    // One byte at most for each UTF-16 unit; a surrogate pair becomes a single "?".
    std::string schmal(text.size(), '\0');
    const int n = text.empty() ? 0
                               : WideCharToMultiByte(kWindows1252, WC_NO_BEST_FIT_CHARS,
                                                     text.data(), int(text.size()), schmal.data(),
                                                     int(schmal.size()), "?", nullptr);
    schmal.resize(std::size_t(n > 0 ? n : 0));
    return schmal;
}

} // namespace wendaro

#endif
