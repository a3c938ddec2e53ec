#pragma once

// Conversions between integers and text, with the rules the drill's texts rely on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wendaro {

// Reads a signed 32-bit integer: leading blanks, then either an optional sign with decimal
// digits, or hex digits after "$", "x", "X", "0x" or "0X" taken as a 32-bit pattern; nothing
// may follow. Returns nothing for any other text.
std::optional<std::int32_t> LiesGanzzahl(std::string_view text);

// As LiesGanzzahl, but throws EConvertError "'<text>' ist kein gültiger Integerwert".
std::int32_t StrToInt(const std::string& text);

// Decimal digits of a signed 32-bit value, with "-" when negative.
std::string IntToStr(std::int32_t wert);

// The heading as exactly three digits: 0 -> "000", 45 -> "045".
std::string KursText(std::int32_t kurs);

// Milliseconds as seconds with a decimal comma and three decimals: 7 -> ",007", 1234 -> "1,234".
std::string ZeitText(std::uint32_t millisekunden);

} // namespace wendaro
