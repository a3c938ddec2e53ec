// The formats of base/Texte.h, made at run time and at compile time, and the code page's table of
// base/Windows1252.h against iconv's.

#include "base/Texte.h"
#include "base/Windows1252.h"
#include "tests/support/Zeichensatz.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace wendaro;

namespace {

// A fixed buffer that appends, as the benchmarks' floors build their texts at compile time.
struct Puffer {
    std::array<char, 64> zeichen{};
    std::size_t laenge = 0;
    constexpr Puffer& operator+=(const char* text) {
        while (*text) {
            zeichen.at(laenge++) = *text++;
        }
        return *this;
    }
};

constexpr Puffer Wendung(std::int32_t grad, const char* richtung) {
    Puffer p;
    return texte::HaengeWendungAn(p, grad, richtung);
}

constexpr Puffer Urteil(bool richtig, const char* kurs, const char* zeit) {
    Puffer p;
    return texte::HaengeUrteilAn(p, richtig, kurs, zeit);
}

struct WendungsFall {
    std::int32_t grad;
    const char* richtung;
    const char* zahl;
};

class WendungstextTest : public testing::TestWithParam<WendungsFall> {};

TEST_P(WendungstextTest, ZahlGradzeichenRichtung) {
    const WendungsFall& f = GetParam();
    EXPECT_EQ(texte::Wendungstext(f.grad, f.richtung),
              std::string(f.zahl) + texte::kGradZeichen + f.richtung);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, WendungstextTest,
                         testing::Values(WendungsFall{90, texte::kRechts, "90"},
                                         WendungsFall{450, texte::kLinks, "450"},
                                         WendungsFall{0, texte::kRechts, "0"},
                                         WendungsFall{-90, texte::kLinks, "-90"},
                                         WendungsFall{std::numeric_limits<std::int32_t>::max(),
                                                      texte::kRechts, "2147483647"},
                                         WendungsFall{std::numeric_limits<std::int32_t>::min(),
                                                      texte::kLinks, "-2147483648"}));

// The floors' texts, made by the compiler, are the program's.
TEST(ZurUebersetzungszeit, WieZurLaufzeit) {
    constexpr Puffer kWendung = Wendung(std::numeric_limits<std::int32_t>::min(), texte::kRechts);
    EXPECT_EQ(kWendung.zeichen.data(),
              texte::Wendungstext(std::numeric_limits<std::int32_t>::min(), texte::kRechts));
    constexpr Puffer kRichtig = Urteil(true, "", ",007");
    EXPECT_EQ(kRichtig.zeichen.data(), texte::Urteilstext(true, "", ",007"));
    constexpr Puffer kFalsch = Urteil(false, "360", "4294967,295");
    EXPECT_EQ(kFalsch.zeichen.data(), texte::Urteilstext(false, "360", "4294967,295"));
}

// The verdict names the heading only when the answer was wrong, and its two lines are the
// judgement and the time.
TEST(UrteilstextTest, ZweiZeilen) {
    const std::string zeilenende = texte::kZeilenende;
    const std::string richtig = texte::Urteilstext(true, "123", "1,234");
    const std::string falsch = texte::Urteilstext(false, "123", "1,234");
    const std::size_t r = richtig.find(zeilenende);
    const std::size_t f = falsch.find(zeilenende);
    ASSERT_NE(r, std::string::npos);
    ASSERT_NE(f, std::string::npos);
    EXPECT_EQ(richtig.substr(0, r).find("123"), std::string::npos);
    EXPECT_NE(falsch.substr(0, f).find("123"), std::string::npos);
    EXPECT_EQ(richtig.substr(r), falsch.substr(f));
    EXPECT_NE(richtig.substr(r).find("1,234"), std::string::npos);
    EXPECT_EQ(richtig.find(zeilenende, r + 1), std::string::npos);
}

// Every byte as iconv's CP1252 has it; the five bytes it leaves free stand for the control
// character of their number, as Windows converts them.
TEST(Windows1252Test, WieIconv) {
    std::vector<int> frei;
    for (int b = 1; b < 256; ++b) {
        char16_t erwartet = char16_t(b);
        try {
            const std::string utf16 =
                pruefung::Wandle(std::string(1, char(b)), "UTF-16LE", "CP1252");
            ASSERT_EQ(utf16.size(), 2u) << b;
            erwartet = char16_t(std::uint8_t(utf16[0]) | std::uint8_t(utf16[1]) << 8);
        } catch (const std::runtime_error&) {
            frei.push_back(b);
        }
        EXPECT_EQ(int(Windows1252Zeichen(static_cast<unsigned char>(b))), int(erwartet))
            << "byte " << b;
    }
    EXPECT_EQ(frei, (std::vector<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}

} // namespace
