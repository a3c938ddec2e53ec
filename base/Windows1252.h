#pragma once

// On Windows: the core's Windows-1252 bytes as UTF-16 for the W API, and back. Code page 1252
// is named in both directions, never the system's ANSI code page, so "ä", "ö" and "°" come out
// right on a Windows set to any other. For Windows builds only.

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
