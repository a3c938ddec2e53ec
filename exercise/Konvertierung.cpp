#include "exercise/Konvertierung.h"

#include "base/Texte.h"
#include "exercise/Konvertierungsfehler.h"

namespace wendaro {

namespace {

bool istHexZiffer(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

// Reads digits of the given base to the end of the text into a 64-bit value, stopping early
// once it is beyond any 32-bit value. Returns nothing unless the rest is one or more digits.
std::optional<std::uint64_t> liesZiffern(std::string_view rest, int basis) {
    if (rest.empty()) {
        return std::nullopt;
    }
    std::uint64_t wert = 0;
    for (char c : rest) {
        if (basis == 16 ? !istHexZiffer(c) : !istZiffer(c)) {
            return std::nullopt;
        }
        int ziffer = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (wert <= 0xFFFFFFFFull) {
            wert = wert * static_cast<std::uint64_t>(basis) + static_cast<std::uint64_t>(ziffer);
        }
    }
    return wert;
}

} // namespace

std::optional<std::int32_t> LiesGanzzahl(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    std::string_view rest = text.substr(pos);
    if (rest.empty()) {
        return std::nullopt;
    }

    std::size_t hexStart = 0;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
        hexStart = 1;
    } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        hexStart = 2;
    }
    if (hexStart > 0) {
        auto wert = liesZiffern(rest.substr(hexStart), 16);
        if (!wert || *wert > 0xFFFFFFFFull) {
            return std::nullopt;
        }
        // A 32-bit pattern: "$FFFFFFFF" is -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(*wert));
    }

    bool negativ = false;
    if (rest[0] == '+' || rest[0] == '-') {
        negativ = rest[0] == '-';
        rest.remove_prefix(1);
    }
    auto betrag = liesZiffern(rest, 10);
    if (!betrag) {
        return std::nullopt;
    }
    const std::uint64_t grenze = negativ ? 2147483648ull : 2147483647ull;
    if (*betrag > grenze) {
        return std::nullopt;
    }
    const auto wert = static_cast<std::int64_t>(*betrag);
    return static_cast<std::int32_t>(negativ ? -wert : wert);
}

std::int32_t StrToInt(const std::string& text) {
    if (auto wert = LiesGanzzahl(text)) {
        return *wert;
    }
    throw EConvertError(texte::kKeinIntegerVor + text + texte::kKeinIntegerNach);
}

std::string IntToStr(std::int32_t wert) {
    return std::to_string(wert);
}

std::string KursText(std::int32_t kurs) {
    std::string text = IntToStr(kurs);
    if (kurs < 100) {
        text = "0" + text;
    }
    if (kurs < 10) {
        text = "0" + text;
    }
    return text;
}

std::string ZeitText(std::uint32_t millisekunden) {
    std::string ziffern = std::to_string(millisekunden);
    if (ziffern.size() < 3) {
        ziffern.insert(0, 3 - ziffern.size(), '0');
    }
    ziffern.insert(ziffern.size() - 3, 1, ',');
    return ziffern;
}

} // namespace wendaro
