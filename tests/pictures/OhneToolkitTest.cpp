// The picture module alone, without any window toolkit: the turn pictures and the design-time
// picture are loaded as a task loads them, decoded as the first drawing decodes them, and every
// pixel is compared with the JPEG library's own decoding of the same bytes. Runs in the project
// root, where img/ lies.

#include "base/Fehler.h"
#include "base/Wendungen.h"
#include "pictures/Bildhalter.h"
#include "pictures/Jpeg.h"
#include "pictures/Kursbilddatei.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace wendaro {
namespace {

struct Fall {
    std::string datei; // empty: the design-time picture
    int tiefe;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << (f.datei.empty() ? "Entwurfsbild" : f.datei) << " bei " << f.tiefe << " Bit";
}

// The library's decoding with the program's settings: 0xffRRGGBB a pixel, through its colour
// map where it has one.
std::vector<std::uint32_t> Referenz(const std::vector<unsigned char>& daten, int tiefe, int& breite,
                                    int& hoehe) {
    jpeg::Leser leser;
    const bool palette = tiefe <= 8;
    EXPECT_TRUE(leser.LiesKopf(daten.data(), daten.size()));
    EXPECT_TRUE(leser.StelleEin(palette ? jpeg::Ausgabe::Palette : jpeg::Ausgabe::Rgb));
    EXPECT_TRUE(leser.Starte());
    const jpeg_decompress_struct& info = leser.Info();
    breite = int(info.output_width);
    hoehe = int(info.output_height);
    const int komponenten = info.output_components;
    std::vector<unsigned char> zeilen(std::size_t(breite) * std::size_t(hoehe) *
                                      std::size_t(komponenten));
    std::vector<std::uint32_t> farben;
    if (info.quantize_colors) {
        const bool grau = info.out_color_components == 1;
        for (int i = 0; i < info.actual_number_of_colors; ++i) {
            const std::uint32_t r = info.colormap[0][i];
            const std::uint32_t g = grau ? r : info.colormap[1][i];
            const std::uint32_t b = grau ? r : info.colormap[2][i];
            farben.push_back(0xff000000u | r << 16 | g << 8 | b);
        }
    }
    EXPECT_TRUE(leser.LiesZeilen(zeilen.data(), std::ptrdiff_t(breite) * komponenten));
    std::vector<std::uint32_t> pixel;
    for (std::size_t i = 0; i < zeilen.size(); i += std::size_t(komponenten)) {
        if (komponenten == 1) {
            pixel.push_back(farben.at(zeilen[i]));
        } else {
            pixel.push_back(0xff000000u | std::uint32_t(zeilen[i]) << 16 |
                            std::uint32_t(zeilen[i + 1]) << 8 | zeilen[i + 2]);
        }
    }
    return pixel;
}

class OhneToolkitTest : public ::testing::TestWithParam<Fall> {};

TEST_P(OhneToolkitTest, PixelWieDieBibliothek) {
    const Fall& f = GetParam();
    Bildhalter halter(f.tiefe);
    if (!f.datei.empty()) {
        halter.LadeDatei(f.datei);
    }
    const JpegBild& bild = *halter.Bild();
    EXPECT_FALSE(bild.HatBitmap()) << "decoded at the load";

    const Bitmap* bitmap = halter.ZuZeichnen();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(halter.ZuZeichnen(), bitmap) << "decoded twice";
    EXPECT_EQ(bitmap->Breite(), 150);
    EXPECT_EQ(bitmap->Hoehe(), 150);
    EXPECT_EQ(bitmap->Schritt() % 4, 0);
    EXPECT_EQ(bitmap->Art(), f.tiefe <= 8 ? Bitmap::Format::Index8 : Bitmap::Format::Farbe32);

    int breite = 0;
    int hoehe = 0;
    const std::vector<std::uint32_t> soll = Referenz(bild.Daten(), f.tiefe, breite, hoehe);
    ASSERT_EQ(breite, bitmap->Breite());
    ASSERT_EQ(hoehe, bitmap->Hoehe());
    int abweichungen = 0;
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const std::uint32_t ist = bitmap->Farbe(x, y);
            const std::uint32_t wunsch =
                soll[std::size_t(y) * std::size_t(breite) + std::size_t(x)];
            if (ist != wunsch && ++abweichungen <= 3) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << ist
                              << ", the library gives " << wunsch;
            }
        }
    }
    EXPECT_EQ(abweichungen, 0);

    // Every turn picture is a black line on white: the top-left corner is white, and some
    // pixels are dark.
    EXPECT_EQ(bitmap->Farbe(0, 0) & 0xf0f0f0u, 0xf0f0f0u);
    int dunkel = 0;
    for (std::uint32_t farbe : soll) {
        dunkel += ((farbe >> 16) & 0xff) < 64 && ((farbe >> 8) & 0xff) < 64 && (farbe & 0xff) < 64;
    }
    EXPECT_GT(dunkel, 50);
}

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle{{"", 24}, {"", 8}};
    for (std::int32_t grad : kWendungen) {
        for (const char* richtung : {"rechts", "links"}) {
            faelle.push_back({KursbildDatei(grad, richtung), 24});
        }
    }
    faelle.push_back({KursbildDatei(450, "links"), 8});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Bilder, OhneToolkitTest, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             std::string name =
                                 info.param.datei.empty() ? "Entwurfsbild" : info.param.datei;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name + "_" + std::to_string(info.param.tiefe);
                         });

// A missing picture fails at the load with the message the user reads, and the design-time
// picture stays installed.
TEST(OhneToolkitFehlerTest, FehlendeDatei) {
    Bildhalter halter(24);
    const JpegBild* vorher = halter.Bild();
    try {
        halter.LadeDatei("img/fehlt-rechts.jpg");
        FAIL() << "loaded";
    } catch (const Fehler& e) {
        EXPECT_EQ(e.Meldung(), "Datei img/fehlt-rechts.jpg kann nicht ge\xF6"
                               "ffnet werden");
    }
    EXPECT_EQ(halter.Bild(), vorher);
}

} // namespace
} // namespace wendaro
