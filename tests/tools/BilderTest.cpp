// The pictures and icons in the repository: the files the program reads at run time, in the
// form it expects, and drawings that show what their names say.

#include "base/Wendungen.h"
#include "pictures/Jpeg.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Quelle(const std::string& pfad) {
    return std::string(WENDARO_QUELLE) + "/" + pfad;
}

struct Segment {
    int marker;
    std::string daten;
};

// What a test needs to know of a JPEG file, read with libjpeg itself.
struct Jpeg {
    std::string fehler; // empty when the file decoded
    int breite = 0, hoehe = 0, komponenten = 0, kompsImErstenScan = 0;
    bool progressiv = false, mehrereScans = false;
    unsigned int restartIntervall = 0;
    std::vector<std::pair<int, int>> abtastung;
    std::vector<Segment> segmente;
    std::vector<unsigned char> rgb;

    const unsigned char* Pixel(int x, int y) const { return &rgb[3 * (y * breite + x)]; }
    int Grau(int x, int y) const {
        const unsigned char* p = Pixel(x, y);
        return (p[0] + p[1] + p[2]) / 3;
    }
};

// Decodes the file as the program does, but into three bytes a pixel.
bool Dekodiere(const std::vector<unsigned char>& daten, Jpeg& j) {
    wendaro::jpeg::Leser leser;
    const jpeg_decompress_struct& cinfo = leser.Info();
    if (!leser.LiesKopf(daten.data(), daten.size(),
                        {JPEG_APP0 + 1, JPEG_APP0 + 12, JPEG_APP0 + 13, JPEG_APP0 + 14})) {
        return false;
    }
    j.breite = static_cast<int>(cinfo.image_width);
    j.hoehe = static_cast<int>(cinfo.image_height);
    j.komponenten = cinfo.num_components;
    j.kompsImErstenScan = cinfo.comps_in_scan;
    j.progressiv = cinfo.progressive_mode;
    j.mehrereScans = jpeg_has_multiple_scans(&leser.Info());
    j.restartIntervall = cinfo.restart_interval;
    for (int i = 0; i < cinfo.num_components; ++i) {
        j.abtastung.emplace_back(cinfo.comp_info[i].h_samp_factor,
                                 cinfo.comp_info[i].v_samp_factor);
    }
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m != nullptr; m = m->next) {
        j.segmente.push_back(
            {m->marker, std::string(reinterpret_cast<const char*>(m->data), m->data_length)});
    }
    if (!leser.StelleEin(wendaro::jpeg::Ausgabe::Rgb) || !leser.Starte() ||
        cinfo.output_components != 3) {
        return false;
    }
    j.rgb.resize(static_cast<size_t>(j.breite) * j.hoehe * 3);
    return leser.LiesZeilen(j.rgb.data(), std::ptrdiff_t(j.breite) * 3);
}

Jpeg LiesJpeg(const std::string& pfad) {
    Jpeg j;
    std::ifstream f(Quelle(pfad), std::ios::binary);
    if (!f) {
        j.fehler = "missing";
        return j;
    }
    const std::vector<unsigned char> daten{std::istreambuf_iterator<char>(f), {}};
    if (!Dekodiere(daten, j)) {
        j.fehler = "libjpeg refused it";
    }
    return j;
}

std::string Name(int grad, bool rechts) {
    return "img/" + std::to_string(grad) + (rechts ? "-rechts" : "-links") + ".jpg";
}

// The mean x of the lowest ink: the start triangle, which every turn picture has at its bottom.
double StartX(const Jpeg& j) {
    for (int y = j.hoehe - 1; y >= 0; --y) {
        double summe = 0;
        int anzahl = 0;
        for (int x = 0; x < j.breite; ++x) {
            if (j.Grau(x, y) < 100) {
                summe += x;
                ++anzahl;
            }
        }
        if (anzahl > 0) {
            return summe / anzahl;
        }
    }
    return -1;
}

using wendaro::kWendungen;

// Shared by the turn pictures and the design-time picture: baseline, 150 x 150, drawn in greys
// on white with some ink.
void PruefeStrichbild(const Jpeg& j) {
    ASSERT_EQ(j.fehler, "");
    EXPECT_EQ(j.breite, 150);
    EXPECT_EQ(j.hoehe, 150);
    EXPECT_FALSE(j.progressiv);
    EXPECT_FALSE(j.mehrereScans);
    int bunt = 0, tinte = 0;
    for (int y = 0; y < j.hoehe; ++y) {
        for (int x = 0; x < j.breite; ++x) {
            const unsigned char* p = j.Pixel(x, y);
            const auto [lo, hi] = std::minmax({p[0], p[1], p[2]});
            bunt += hi - lo > 6;
            tinte += j.Grau(x, y) < 64;
        }
    }
    EXPECT_EQ(bunt, 0) << "pixels with colour";
    EXPECT_GT(tinte, 60) << "hardly any black";
    for (int x : {0, j.breite - 1}) {
        for (int y : {0, j.hoehe - 1}) {
            EXPECT_GE(j.Grau(x, y), 245) << "corner " << x << "," << y;
        }
    }
}

class Wendebild : public testing::TestWithParam<int> {};

TEST_P(Wendebild, BeideRichtungenSindStrichbilderInGrau) {
    for (bool rechts : {true, false}) {
        SCOPED_TRACE(Name(GetParam(), rechts));
        PruefeStrichbild(LiesJpeg(Name(GetParam(), rechts)));
    }
}

// A left turn is drawn as the mirror image of its right turn; the start triangle lies left of
// the middle for a right turn, whose path swings out to the right.
TEST_P(Wendebild, LinksIstDasSpiegelbildVonRechts) {
    const Jpeg r = LiesJpeg(Name(GetParam(), true));
    const Jpeg l = LiesJpeg(Name(GetParam(), false));
    ASSERT_EQ(r.fehler, "");
    ASSERT_EQ(l.fehler, "");
    ASSERT_EQ(r.breite, l.breite);
    ASSERT_EQ(r.hoehe, l.hoehe);
    double gespiegelt = 0;
    for (int y = 0; y < r.hoehe; ++y) {
        for (int x = 0; x < r.breite; ++x) {
            gespiegelt += std::abs(r.Grau(x, y) - l.Grau(r.breite - 1 - x, y));
        }
    }
    EXPECT_LT(gespiegelt / (static_cast<double>(r.breite) * r.hoehe), 1.0);
    EXPECT_LT(StartX(r), r.breite / 2.0 - 5);
    EXPECT_GT(StartX(l), l.breite / 2.0 + 5);
}

INSTANTIATE_TEST_SUITE_P(Wendungen, Wendebild, testing::ValuesIn(kWendungen));

TEST(Wendebilder, SindAlleVerschieden) {
    std::vector<Jpeg> bilder;
    for (int grad : kWendungen) {
        bilder.push_back(LiesJpeg(Name(grad, true)));
        ASSERT_EQ(bilder.back().fehler, "") << grad;
    }
    for (size_t a = 0; a < bilder.size(); ++a) {
        for (size_t b = a + 1; b < bilder.size(); ++b) {
            int abweichend = 0;
            for (int y = 0; y < 150; ++y) {
                for (int x = 0; x < 150; ++x) {
                    abweichend += std::abs(bilder[a].Grau(x, y) - bilder[b].Grau(x, y)) > 100;
                }
            }
            EXPECT_GT(abweichend, 100) << kWendungen[a] << " and " << kWendungen[b];
        }
    }
}

bool Beginnt(const std::string& daten, std::string_view kopf) {
    return std::string_view(daten).substr(0, kopf.size()) == kopf;
}

TEST(Entwurfsbild, IstBaselineOhneUnterabtastungMitRestartsUndMetadaten) {
    const Jpeg j = LiesJpeg("pictures/Entwurfsbild.jpg");
    PruefeStrichbild(j);
    EXPECT_EQ(j.komponenten, 3);
    EXPECT_EQ(j.kompsImErstenScan, 3);
    EXPECT_EQ(j.abtastung, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 1}}));
    EXPECT_EQ(j.restartIntervall, 19u);

    bool exif = false, xmp = false, editor = false;
    for (const Segment& s : j.segmente) {
        if (s.marker == JPEG_APP0 + 1 && Beginnt(s.daten, std::string_view("Exif\0\0", 6))) {
            const std::string tiff = s.daten.substr(6, 4);
            exif = tiff == std::string("II*\0", 4) || tiff == std::string("MM\0*", 4);
        }
        xmp |= s.marker == JPEG_APP0 + 1 &&
               Beginnt(s.daten, std::string_view("http://ns.adobe.com/xap/1.0/\0", 29));
        editor |= (s.marker == JPEG_APP0 + 13 && Beginnt(s.daten, "Photoshop 3.0")) ||
                  (s.marker == JPEG_APP0 + 12 && Beginnt(s.daten, "Ducky")) ||
                  (s.marker == JPEG_APP0 + 14 && Beginnt(s.daten, "Adobe"));
    }
    EXPECT_TRUE(exif);
    EXPECT_TRUE(xmp);
    EXPECT_TRUE(editor);
}

// A line from the start triangle near 112,117 to the arrowhead near 87,58.
TEST(Entwurfsbild, ZeigtDenWegVomDreieckZurSpitze) {
    const Jpeg j = LiesJpeg("pictures/Entwurfsbild.jpg");
    ASSERT_EQ(j.fehler, "");
    auto dunkelstes = [&](int cx, int cy) {
        int grau = 255;
        for (int y = cy - 5; y <= cy + 5; ++y) {
            for (int x = cx - 5; x <= cx + 5; ++x) {
                grau = std::min(grau, j.Grau(x, y));
            }
        }
        return grau;
    };
    EXPECT_LT(dunkelstes(112, 117), 60);
    EXPECT_LT(dunkelstes(87, 58), 60);
    EXPECT_GE(dunkelstes(40, 40), 250) << "ink in the empty upper left";
}

TEST(Symbol, HatVierGroessenMitDurchsichtigenEcken) {
    for (int groesse : {16, 32, 48, 128}) {
        SCOPED_TRACE(groesse);
        const QImage bild(
            QString::fromStdString(Quelle("ui/icons/wendaro-" + std::to_string(groesse) + ".png")));
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.size(), QSize(groesse, groesse));
        ASSERT_TRUE(bild.hasAlphaChannel());
        const int n = groesse - 1;
        for (QPoint ecke : {QPoint(0, 0), QPoint(n, 0), QPoint(0, n), QPoint(n, n)}) {
            EXPECT_EQ(qAlpha(bild.pixel(ecke)), 0);
        }
        EXPECT_EQ(qAlpha(bild.pixel(groesse * 2 / 5, groesse * 2 / 5)), 255);
    }
}

TEST(Symbol, SvgIstEinSvgDokument) {
    QFile datei(QString::fromStdString(Quelle("ui/icons/wendaro.svg")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    int pfade = 0;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        pfade += xml.isStartElement() && xml.name() == QStringLiteral("path");
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(pfade, 5);
}

} // namespace
