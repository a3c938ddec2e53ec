// Which character a key press types, from the neutral description every front end that decides
// it maps its key events to.

#include "form/Tasten.h"

#include <gtest/gtest.h>

#include <string>

namespace wendaro::form {
namespace {

// Each modifier has its own bit, so one table row can hold several at once: kStrg | kAlt | kAltGr
// is 1 + 2 + 8 = 11.
enum Halten : unsigned { kKeine = 0, kStrg = 1, kAlt = 2, kMeta = 4, kAltGr = 8 };

// The name becomes part of the gtest case name, so it must be unique in the table and consist of
// ASCII letters, digits or underscores.
struct TastenFall {
    const char* name;
    Tastenart art;
    std::string zeichen;
    unsigned halten;
    // A string rather than a char, because the empty string means that the key types nothing,
    // which differs from typing a NUL.
    std::string tippt;
};

class GetippteZeichenTest : public ::testing::TestWithParam<TastenFall> {};

TEST_P(GetippteZeichenTest, WieDieTastaturenDesDesktops) {
    const TastenFall& f = GetParam();
    // The initialisers are positional. Four bools in a row convert silently, so their order must
    // follow the fields of Taste.
    const Taste taste{f.art,
                      f.zeichen,
                      (f.halten & kStrg) != 0,
                      (f.halten & kAlt) != 0,
                      (f.halten & kMeta) != 0,
                      (f.halten & kAltGr) != 0};
    // The comparison includes the length, so a one-byte string holding NUL does not equal an empty
    // result.
    EXPECT_EQ(GetippteZeichen(taste), f.tippt);
}

using A = Tastenart;

// The expected control characters are the low five bits of the character: 'a' (0x61) and 'A'
// (0x41) both give 0x01, '_' (0x5F) gives 0x1F. The rows for '?' (0x3F), '`' (0x60) and '{' (0x7B)
// sit just outside the accepted ranges; a bare mask would wrongly turn '{' into 0x1B. The '@' row
// builds its NUL with std::string(1, '\0'), since a "\0" literal would convert to an empty string.
// The lambda at the end names each case after its row instead of its index.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, GetippteZeichenTest,
    ::testing::Values(TastenFall{"Enter", A::Enter, "", kKeine, "\r"},
                      TastenFall{"StrgEnter", A::Enter, "", kStrg, "\n"},
                      TastenFall{"AltEnter", A::Enter, "", kAlt, ""},
                      TastenFall{"MetaEnter", A::Enter, "", kMeta, ""},
                      TastenFall{"Ruecktaste", A::Ruecktaste, "", kKeine, "\b"},
                      TastenFall{"StrgRuecktaste", A::Ruecktaste, "", kStrg, "\x7f"},
                      TastenFall{"Escape", A::Escape, "", kKeine, "\x1b"},
                      TastenFall{"StrgEscape", A::Escape, "", kStrg, "\x1b"},
                      TastenFall{"Leertaste", A::Leertaste, "", kKeine, " "},
                      TastenFall{"StrgLeertaste", A::Leertaste, "", kStrg, " "},
                      TastenFall{"AltLeertaste", A::Leertaste, "", kAlt, ""},
                      TastenFall{"Ziffer", A::Zeichen, "5", kKeine, "5"},
                      TastenFall{"Buchstabe", A::Zeichen, "a", kKeine, "a"},
                      TastenFall{"Umlaut", A::Zeichen, "\xE4", kKeine, "\xE4"},
                      TastenFall{"OhneZeichen", A::Zeichen, "", kKeine, ""},
                      // Ctrl with @, a letter in either case, [ \ ] ^ _: its control character.
                      TastenFall{"StrgKlammeraffe", A::Zeichen, "@", kStrg, std::string(1, '\0')},
                      TastenFall{"StrgA", A::Zeichen, "a", kStrg, "\x01"},
                      TastenFall{"StrgGrossA", A::Zeichen, "A", kStrg, "\x01"},
                      TastenFall{"StrgZ", A::Zeichen, "z", kStrg, "\x1a"},
                      TastenFall{"StrgEckigeKlammer", A::Zeichen, "[", kStrg, "\x1b"},
                      TastenFall{"StrgUnterstrich", A::Zeichen, "_", kStrg, "\x1f"},
                      // Ctrl with any other character types nothing: a digit, a sign next to the
                      // range, an umlaut, one the code page lacks.
                      TastenFall{"StrgZiffer", A::Zeichen, "2", kStrg, ""},
                      TastenFall{"StrgFragezeichen", A::Zeichen, "?", kStrg, ""},
                      TastenFall{"StrgGravis", A::Zeichen, "`", kStrg, ""},
                      TastenFall{"StrgGeschweift", A::Zeichen, "{", kStrg, ""},
                      TastenFall{"StrgUmlaut", A::Zeichen, "\xE4", kStrg, ""},
                      TastenFall{"AltBuchstabe", A::Zeichen, "a", kAlt, ""},
                      TastenFall{"MetaZiffer", A::Zeichen, "1", kMeta, ""},
                      // AltGr types the layout's character, also where it comes as Ctrl and Alt.
                      TastenFall{"AltGr", A::Zeichen, "@", kAltGr, "@"},
                      TastenFall{"AltGrAlsStrgAlt", A::Zeichen, "{", kStrg | kAlt | kAltGr, "{"},
                      TastenFall{"AltGrMitMeta", A::Zeichen, "{", kAltGr | kMeta, ""},
                      TastenFall{"Bewegung", A::Ohne, "", kKeine, ""},
                      TastenFall{"StrgBewegung", A::Ohne, "", kStrg, ""}),
    [](const ::testing::TestParamInfo<TastenFall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace wendaro::form
