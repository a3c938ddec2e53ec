#include "win32/Zeichensatz.h"

#include <windows.h>

namespace wendaro {

namespace {
constexpr UINT kWindows1252 = 1252;
}

std::wstring Breit(const std::string& text) {
    // A single-byte code page: never more characters than bytes.
    std::wstring breit(text.size(), L'\0');
    const int n = text.empty() ? 0
                               : MultiByteToWideChar(kWindows1252, 0, text.data(), int(text.size()),
                                                     breit.data(), int(breit.size()));
    breit.resize(std::size_t(n > 0 ? n : 0));
    return breit;
}

std::string Schmal(const std::wstring& text) {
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
