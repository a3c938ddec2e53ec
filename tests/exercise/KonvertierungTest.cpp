/*
 * Checks the conversions between text and numbers: strict reading of a 32-bit integer, the error
 * raised when that fails, and the formatting of headings and times. Tables of cases drive the
 * reading and the two formatters, one test run per row. The reader reports failure as an empty
 * optional, while StrToInt throws, so its message is checked separately by catching the exception.
 */
#include "exercise/Konvertierung.h"
#include "exercise/Konvertierungsfehler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace wendaro;

struct GanzzahlFall {
    std::string text;
    // Kept apart from 0, so a reader that returned 0 for bad text would fail the table.
    std::optional<std::int32_t> wert; // nothing: the text must fail
};

class LiesGanzzahlTest : public testing::TestWithParam<GanzzahlFall> {};

TEST_P(LiesGanzzahlTest, FolgtDerRegel) {
    const auto& fall = GetParam();
    // The brackets make leading and trailing blanks visible in a failure message.
    EXPECT_EQ(LiesGanzzahl(fall.text), fall.wert) << "text: [" << fall.text << "]";
}

// Limits apply to the value, not the length: zeros padded before 2147483647 still pass, while
// 18446744073709551616, which is 2^64 and would wrap to 0 in a 64-bit sum, must fail. Hex takes no
// sign and fills all 32 bits, so $FFFFFFFF is -1. Only spaces may lead; a tab or anything trailing
// fails. The last row passes its length of 3, since a plain literal would end at the NUL and read
// as a valid "9"; it is split so that \0 does not absorb the following 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LiesGanzzahlTest,
    testing::Values(
        // decimal, leading zeros and blanks
        GanzzahlFall{"90", 90}, GanzzahlFall{"090", 90}, GanzzahlFall{"0090", 90},
        GanzzahlFall{"0", 0}, GanzzahlFall{"000", 0}, GanzzahlFall{" 90", 90},
        GanzzahlFall{"   7", 7}, GanzzahlFall{"+5", 5}, GanzzahlFall{"-5", -5},
        GanzzahlFall{"-0", 0},
        // range
        GanzzahlFall{"2147483647", 2147483647}, GanzzahlFall{"2147483648", std::nullopt},
        GanzzahlFall{"-2147483648", INT32_MIN}, GanzzahlFall{"-2147483649", std::nullopt},
        GanzzahlFall{"99999999999", std::nullopt},
        GanzzahlFall{"000000000000002147483647", 2147483647},
        GanzzahlFall{"18446744073709551616", std::nullopt},
        // hexadecimal as a 32-bit pattern
        GanzzahlFall{"$5A", 90}, GanzzahlFall{"$5a", 90}, GanzzahlFall{"x5A", 90},
        GanzzahlFall{"X5A", 90}, GanzzahlFall{"0x5A", 90}, GanzzahlFall{"0X5a", 90},
        GanzzahlFall{"$FFFFFFFF", -1}, GanzzahlFall{"$80000000", INT32_MIN},
        GanzzahlFall{"$7FFFFFFF", 2147483647}, GanzzahlFall{"$100000000", std::nullopt},
        GanzzahlFall{"$000000000FF", 255}, GanzzahlFall{" $10", 16},
        GanzzahlFall{"$", std::nullopt}, GanzzahlFall{"0x", std::nullopt},
        GanzzahlFall{"-$5", std::nullopt}, GanzzahlFall{"+0x5", std::nullopt},
        GanzzahlFall{"$5G", std::nullopt}, GanzzahlFall{"00x5", std::nullopt},
        // what must fail
        GanzzahlFall{"90 ", std::nullopt}, GanzzahlFall{"   ", std::nullopt},
        GanzzahlFall{"", std::nullopt}, GanzzahlFall{"+", std::nullopt},
        GanzzahlFall{"-", std::nullopt}, GanzzahlFall{"9a", std::nullopt},
        GanzzahlFall{"1,5", std::nullopt}, GanzzahlFall{"1.5", std::nullopt},
        GanzzahlFall{"\t90", std::nullopt}, GanzzahlFall{"90\n", std::nullopt},
        GanzzahlFall{"- 5", std::nullopt}, GanzzahlFall{"++5", std::nullopt},
        GanzzahlFall{std::string("9\0"
                                 "0",
                                 3),
                     std::nullopt}));

TEST(StrToIntTest, MeldetDenTextWieGelesen) {
    try {
        StrToInt("99999999999");
        // Without this, a call that throws nothing would pass unnoticed.
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'99999999999' ist kein g\xFC"
                               "ltiger Integerwert");
    }
    try {
        // The message must quote the input untrimmed, with both blanks.
        StrToInt(" 9x ");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "' 9x ' ist kein g\xFC"
                               "ltiger Integerwert");
    }
}

struct TextFall {
    // 64 bits wide because the rows feed both an int32_t and a uint32_t formatter; 4294967295
    // would not fit the former.
    std::int64_t wert;
    std::string text;
};

class KursTextTest : public testing::TestWithParam<TextFall> {};
TEST_P(KursTextTest, DreiStellen) {
    EXPECT_EQ(KursText(static_cast<std::int32_t>(GetParam().wert)), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Faelle, KursTextTest,
                         testing::Values(TextFall{0, "000"}, TextFall{5, "005"}, TextFall{9, "009"},
                                         TextFall{10, "010"}, TextFall{45, "045"},
                                         TextFall{99, "099"}, TextFall{100, "100"},
                                         TextFall{123, "123"}, TextFall{359, "359"}));

// A suite of its own, since rows instantiated for a fixture run through each of its tests.
class ZeitTextTest : public testing::TestWithParam<TextFall> {};
TEST_P(ZeitTextTest, SekundenMitKomma) {
    EXPECT_EQ(ZeitText(static_cast<std::uint32_t>(GetParam().wert)), GetParam().text);
}
// Milliseconds are padded to three digits, but no zero precedes the comma: 7 gives ",007" and
// 12345 gives "12,345". The last row is the largest uint32_t, which signed arithmetic would turn
// negative.
INSTANTIATE_TEST_SUITE_P(Faelle, ZeitTextTest,
                         testing::Values(TextFall{0, ",000"}, TextFall{7, ",007"},
                                         TextFall{50, ",050"}, TextFall{123, ",123"},
                                         TextFall{1000, "1,000"}, TextFall{1234, "1,234"},
                                         TextFall{12345, "12,345"},
                                         TextFall{4294967295, "4294967,295"}));
