#pragma once

// What the floors and the benchmarks take from the program's core, so that a floor always shows
// the program's window and the benchmarks always meet the program's pictures: the layout
// (form/Layout.h), the turns (base/Wendungen.h) and the texts (base/Texte.h). All of it is
// constant data; none of the program's code comes with it.
//
// The floors show their texts as UTF-16, and the core's are Windows-1252 bytes. They are
// converted here, at compile time: the floor converts nothing while it runs, where the program
// does (the floor leaves that out).

#include "base/Texte.h"
#include "base/Wendungen.h"
#include "form/Layout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace wendaro::bench {

// The two directions of a turn, as the program's file names and texts spell them.
inline constexpr std::array<const char*, 2> kRichtungen{"rechts", "links"};

struct Wendung {
    std::int32_t grad;
    const char* richtung;
};

// The fourteen turn pictures: each turn of the table to the right and to the left.
inline constexpr auto kWendebilder = [] {
    std::array<Wendung, kWendungen.size() * kRichtungen.size()> bilder{};
    std::size_t i = 0;
    for (std::int32_t grad : kWendungen) {
        for (const char* richtung : kRichtungen) {
            bilder[i++] = {grad, richtung};
        }
    }
    return bilder;
}();

// A text in UTF-16 code units (char16_t for Qt, wchar_t for Windows), ended by a zero.
template <class Zeichen> struct Text {
    std::array<Zeichen, 64> zeichen{};
    std::size_t laenge = 0;

    constexpr const Zeichen* Daten() const { return zeichen.data(); }

    // Appends Windows-1252 bytes.
    constexpr Text& operator+=(const char* w1252) {
        // The code page's characters at 0x80 to 0x9F; the rest are Latin-1's.
        constexpr char16_t kC1[32] = {
            0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        for (; *w1252; ++w1252) {
            if (laenge + 1 >= zeichen.size()) {
                throw "text too long"; // at compile time: no constant, the build stops
            }
            const auto byte = static_cast<unsigned char>(*w1252);
            zeichen[laenge++] =
                Zeichen(byte >= 0x80 && byte < 0xA0 ? kC1[byte - 0x80] : char16_t(byte));
        }
        return *this;
    }
};

template <class Zeichen> constexpr Text<Zeichen> Utf16(const char* w1252) {
    Text<Zeichen> text;
    text += w1252;
    return text;
}

// The caption and the title of the boxes.
template <class Zeichen>
inline constexpr Text<Zeichen> kCaptionText = Utf16<Zeichen>(texte::kCaption);
template <class Zeichen> inline constexpr Text<Zeichen> kTitelText = Utf16<Zeichen>(texte::kTitel);

// The texts of the controls at creation, in the layout's order.
template <class Zeichen>
inline constexpr auto kSteuertexte = [] {
    std::array<Text<Zeichen>, form::kSteuerelemente.size()> texte{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        texte[i] = Utf16<Zeichen>(form::kSteuerelemente[i].text);
    }
    return texte;
}();

// The turns as the label shows them, "90 ° rechts", in the order of kWendebilder.
template <class Zeichen>
inline constexpr auto kWendungstexte = [] {
    std::array<Text<Zeichen>, kWendebilder.size()> texte{};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        char ziffern[12]{};
        std::size_t n = 0;
        for (std::int32_t rest = kWendebilder[i].grad; n == 0 || rest > 0; rest /= 10) {
            ziffern[n++] = char('0' + rest % 10);
        }
        std::reverse(ziffern, ziffern + n);
        (texte[i] += ziffern) += texte::kGradZeichen;
        texte[i] += kWendebilder[i].richtung;
    }
    return texte;
}();

// The verdict box's text, as long as the program's for a wrong answer: the right heading and
// the time stand in as "123" and "1,234", the lines broken by `zeilenende`.
template <class Zeichen> constexpr Text<Zeichen> Urteil(const char* zeilenende) {
    Text<Zeichen> text = Utf16<Zeichen>(texte::kFalsch);
    text += "123!";
    text += zeilenende;
    text += texte::kBenoetigteZeit;
    text += "1,234";
    text += texte::kSekunden;
    return text;
}

} // namespace wendaro::bench
