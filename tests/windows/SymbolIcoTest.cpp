// The Windows icon file, made at build time by cmake/symbol_ico.py, against the pixels the Linux
// program's icon is made of (ui/SymbolPixel.h, taken from the same PNG files by Qt): each of the
// four images 32 bits a pixel with alpha, the same pixels, and the mask marking exactly the fully
// transparent ones.

#include "ui/SymbolPixel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint32_t lies32(const std::vector<unsigned char>& d, std::size_t i) {
    return std::uint32_t(d.at(i)) | std::uint32_t(d.at(i + 1)) << 8 |
           std::uint32_t(d.at(i + 2)) << 16 | std::uint32_t(d.at(i + 3)) << 24;
}
std::uint16_t lies16(const std::vector<unsigned char>& d, std::size_t i) {
    return std::uint16_t(d.at(i) | d.at(i + 1) << 8);
}

TEST(SymbolIcoTest, DieVierBilderMitDenPixelnDesLinuxSymbols) {
    std::ifstream datei(WENDARO_ICO, std::ios::binary);
    ASSERT_TRUE(datei) << WENDARO_ICO;
    const std::vector<unsigned char> d{std::istreambuf_iterator<char>(datei), {}};

    const std::size_t anzahl = std::size(wendaro::symbol::kBilder);
    ASSERT_EQ(lies16(d, 0), 0);
    ASSERT_EQ(lies16(d, 2), 1); // an icon, not a cursor
    ASSERT_EQ(lies16(d, 4), anzahl);
    for (std::size_t n = 0; n < anzahl; ++n) {
        const wendaro::symbol::Bild& bild = wendaro::symbol::kBilder[n];
        const int seite = bild.groesse;
        SCOPED_TRACE(seite);
        const std::size_t eintrag = 6 + 16 * n;
        EXPECT_EQ(d.at(eintrag), seite % 256);
        EXPECT_EQ(d.at(eintrag + 1), seite % 256);
        EXPECT_EQ(lies16(d, eintrag + 6), 32);
        const std::size_t laenge = lies32(d, eintrag + 8);
        const std::size_t k = lies32(d, eintrag + 12);
        ASSERT_LE(k + laenge, d.size());

        // BITMAPINFOHEADER: the height counts the colour rows and the mask rows.
        ASSERT_EQ(lies32(d, k), 40u);
        EXPECT_EQ(lies32(d, k + 4), std::uint32_t(seite));
        EXPECT_EQ(lies32(d, k + 8), std::uint32_t(2 * seite));
        EXPECT_EQ(lies16(d, k + 14), 32);
        EXPECT_EQ(lies32(d, k + 16), 0u); // BI_RGB
        const std::size_t farbe = k + 40;
        const std::size_t maskenschritt = std::size_t((seite + 31) / 32 * 4);
        const std::size_t maske = farbe + std::size_t(seite * seite * 4);
        ASSERT_EQ(maske + maskenschritt * std::size_t(seite), k + laenge);

        int falsch = 0;
        int falscheMaske = 0;
        for (int y = 0; y < seite; ++y) {
            const int zeile = seite - 1 - y; // rows from the bottom
            for (int x = 0; x < seite; ++x) {
                // Qt's ARGB32 0xAARRGGBB is B, G, R, A in memory, as a 32-bit DIB holds it.
                const std::uint32_t soll = bild.pixel[y * seite + x];
                const std::size_t i = farbe + std::size_t((zeile * seite + x) * 4);
                falsch += lies32(d, i) != soll;
                const bool durchsichtig = (soll >> 24) == 0;
                const bool gesetzt =
                    d.at(maske + std::size_t(zeile) * maskenschritt + std::size_t(x / 8)) &
                    (0x80 >> (x % 8));
                falscheMaske += durchsichtig != gesetzt;
            }
        }
        EXPECT_EQ(falsch, 0);
        EXPECT_EQ(falscheMaske, 0);
    }
}

} // namespace
