#pragma once

// The core's texts are Windows-1252 bytes; the window speaks UTF-16 (the W API). Code page 1252
// is named in both directions, never the system's ANSI code page, so "ä", "ö" and "°" come out
// right on a Windows set to any other.

#include <string>

namespace wendaro {

// Windows-1252 bytes as UTF-16: each byte one character.
std::wstring Breit(const std::string& text);

// UTF-16 as Windows-1252 bytes; a character that code page lacks becomes "?", never a look-alike.
std::string Schmal(const std::wstring& text);

} // namespace wendaro
