#pragma once

// What the floors and the benchmarks take from the program's core, so that a floor always shows
// the program's window and the benchmarks always meet the program's pictures: the layout
// (form/Layout.h), the turns (base/Wendungen.h) and the texts (base/Texte.h). All of it is
// constant data and the texts' formats; none of the program's window code comes with it.
//
// The floors show their texts as UTF-16, and the core's are Windows-1252 bytes. They are
// converted here, at compile time (base/Windows1252.h): the floor converts nothing while it runs,
// where the program does (the floor leaves that out).

#include "base/Texte.h"
#include "base/Wendungen.h"
#include "base/Windows1252.h"
#include "form/Layout.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace wendaro::bench {

// The two directions of a turn, as the program's file names and texts spell them.
inline constexpr std::array<const char*, 2> kRichtungen{texte::kRechts, texte::kLinks};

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
        for (; *w1252; ++w1252) {
            if (laenge + 1 >= zeichen.size()) {
                throw "text too long"; // at compile time: no constant, the build stops
            }
            zeichen[laenge++] = Zeichen(Windows1252Zeichen(static_cast<unsigned char>(*w1252)));
        }
        return *this;
    }

    // The text without the character `weg`.
    constexpr Text Ohne(Zeichen weg) const {
        Text ohne;
        for (std::size_t i = 0; i < laenge; ++i) {
            if (zeichen[i] != weg) {
                ohne.zeichen[ohne.laenge++] = zeichen[i];
            }
        }
        return ohne;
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
    std::array<Text<Zeichen>, kWendebilder.size()> wendungen{};
    for (std::size_t i = 0; i < wendungen.size(); ++i) {
        texte::HaengeWendungAn(wendungen[i], kWendebilder[i].grad, kWendebilder[i].richtung);
    }
    return wendungen;
}();

// The verdict box's text, as long as the program's for a wrong answer: the right heading and
// the time stand in as "123" and "1,234".
template <class Zeichen> constexpr Text<Zeichen> Urteil() {
    Text<Zeichen> text;
    return texte::HaengeUrteilAn(text, false, "123", "1,234");
}

} // namespace wendaro::bench
