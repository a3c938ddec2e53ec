// Answer text as anyone may paste it: the text-to-integer rule against a second, plainly written
// reading of the same rule built on std::from_chars. Any difference in value or in failing, or
// an error message that does not quote the text, is a fault.

#include "exercise/Konvertierung.h"
#include "exercise/Konvertierungsfehler.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool NurZiffern(std::string_view s, bool hex) {
    if (s.empty()) {
        return false;
    }
    for (char c : s) {
        const bool dezimal = c >= '0' && c <= '9';
        const bool hexbuchstabe = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!dezimal && !(hex && hexbuchstabe)) {
            return false;
        }
    }
    return true;
}

// Leading spaces; then "+" or "-" and decimal digits within the int32 range, or one of the hex
// prefixes and hex digits whose value fits in 32 bits, read as a two's-complement pattern.
std::optional<std::int32_t> Referenz(std::string_view text) {
    const std::size_t erstes = text.find_first_not_of(' ');
    if (erstes == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(erstes);

    for (std::string_view praefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(praefix)) {
            const std::string_view ziffern = text.substr(praefix.size());
            std::uint32_t muster = 0;
            if (!NurZiffern(ziffern, true)) {
                return std::nullopt;
            }
            const auto [ende, fehler] =
                std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), muster, 16);
            if (fehler != std::errc{} || ende != ziffern.data() + ziffern.size()) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(muster);
        }
    }

    // from_chars reads a "-" itself but no "+"; the digits are checked first, so "+-1" fails.
    const bool minus = text.starts_with('-');
    const bool plus = text.starts_with('+');
    const std::string_view ziffern = (minus || plus) ? text.substr(1) : text;
    if (!NurZiffern(ziffern, false)) {
        return std::nullopt;
    }
    const std::string_view zahl = plus ? ziffern : text;
    std::int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert, 10);
    if (fehler != std::errc{} || ende != zahl.data() + zahl.size()) {
        return std::nullopt;
    }
    return wert;
}

[[noreturn]] void Abweichung(const std::string& text, const char* was) {
    std::fprintf(stderr, "text-to-integer disagrees (%s) for %zu bytes:", was, text.size());
    for (unsigned char c : text) {
        std::fprintf(stderr, " %02x", c);
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    const std::string text(reinterpret_cast<const char*>(daten), laenge);
    const std::optional<std::int32_t> erwartet = Referenz(text);
    const std::optional<std::int32_t> gelesen = wendaro::LiesGanzzahl(text);
    if (erwartet.has_value() != gelesen.has_value()) {
        Abweichung(text, erwartet ? "rejected a number" : "accepted a non-number");
    }
    if (erwartet && *erwartet != *gelesen) {
        Abweichung(text, "value");
    }

    // The throwing form the answer check uses: the same value, or the user's error quoting the
    // text exactly.
    try {
        const std::int32_t wert = wendaro::StrToInt(text);
        if (!erwartet || wert != *erwartet) {
            Abweichung(text, "StrToInt value");
        }
    } catch (const wendaro::EConvertError& e) {
        if (erwartet) {
            Abweichung(text, "StrToInt failed");
        }
        if (e.Meldung() != "'" + text + "' ist kein g\xFC" + "ltiger Integerwert") {
            Abweichung(text, "message");
        }
    }
    return 0;
}
