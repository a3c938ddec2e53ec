// Tests of the turn pictures: file names, loading and its failures, decoding with libjpeg and
// drawing into the picture area. Fixture files are made here with libjpeg's compressor and small
// byte edits; drawn pixels are compared with libjpeg's own decoding of the same bytes.

#include "pictures/Bildfehler.h"
#include "pictures/Bildhalter.h"
#include "pictures/JpegBild.h"
#include "pictures/Kursbilddatei.h"
#include "tests/support/JpegWerkzeug.h"

#include "ui/QtBild.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <jerror.h>

namespace wendaro {
namespace {

using namespace pruefung;
namespace fs = std::filesystem;

const std::string kOeffnen = " kann nicht ge\xF6"
                             "ffnet werden";

// Every test runs in a fresh, empty working directory, as the program resolves "img/..." there.
class ArbeitsordnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        alterOrdner_ = fs::current_path();
        std::string muster = (fs::temp_directory_path() / "wendaro-bilder-XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        fs::current_path(ordner_);
    }
    void TearDown() override {
        fs::current_path(alterOrdner_);
        std::error_code egal;
        fs::remove_all(ordner_, egal);
    }

    fs::path alterOrdner_;
    fs::path ordner_;
};

// ---- File names -------------------------------------------------------------------------------

struct NamensFall {
    std::int32_t grad;
    const char* richtung;
    const char* datei;
};

class KursbildDateiTest : public ::testing::TestWithParam<NamensFall> {};

TEST_P(KursbildDateiTest, NameAusTabelle) {
    const NamensFall& f = GetParam();
    EXPECT_EQ(KursbildDatei(f.grad, f.richtung), f.datei);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, KursbildDateiTest,
                         ::testing::Values(NamensFall{60, "rechts", "img/60-rechts.jpg"},
                                           NamensFall{60, "links", "img/60-links.jpg"},
                                           NamensFall{90, "rechts", "img/90-rechts.jpg"},
                                           NamensFall{90, "links", "img/90-links.jpg"},
                                           NamensFall{120, "rechts", "img/120-rechts.jpg"},
                                           NamensFall{120, "links", "img/120-links.jpg"},
                                           NamensFall{150, "rechts", "img/150-rechts.jpg"},
                                           NamensFall{150, "links", "img/150-links.jpg"},
                                           NamensFall{180, "rechts", "img/180-rechts.jpg"},
                                           NamensFall{180, "links", "img/180-links.jpg"},
                                           NamensFall{270, "rechts", "img/270-rechts.jpg"},
                                           NamensFall{270, "links", "img/270-links.jpg"},
                                           NamensFall{450, "rechts", "img/450-rechts.jpg"},
                                           NamensFall{450, "links", "img/450-links.jpg"},
                                           // Outside the table: nothing to load.
                                           NamensFall{0, "rechts", ""}, NamensFall{45, "links", ""},
                                           NamensFall{360, "rechts", ""},
                                           NamensFall{-90, "links", ""},
                                           NamensFall{810, "rechts", ""},
                                           NamensFall{90, "Rechts", ""},
                                           NamensFall{90, "links ", ""}, NamensFall{90, "", ""}));

// The front end reads the display's depth once; the holder decodes every picture for it, the
// design-time picture and each one loaded.
TEST(BildschirmTiefeTest, DerHalterGibtSieJedemBild) {
    Bildhalter halter(8);
    EXPECT_EQ(halter.Bild()->BildschirmTiefe(), 8);
    halter.Bild()->Dekodiere();
    EXPECT_EQ(halter.Bild()->Bitmap().Art(), Bitmap::Format::Index8);
    EXPECT_EQ(Bildhalter(24).Bild()->BildschirmTiefe(), 24);
}

// ---- Failures at the load ---------------------------------------------------------------------

enum class Art { Oeffnen, Lesen, Jpeg };

struct LadeFall {
    const char* name;
    std::function<bool()> vorbereiten; // false: this system cannot show the case
    std::string datei;
    Art art;
    int code = 0;
    bool nurOhneRoot = false;
};

void PrintTo(const LadeFall& f, std::ostream* os) {
    *os << f.name;
}

class LadefehlerTest : public ArbeitsordnerTest, public ::testing::WithParamInterface<LadeFall> {};

TEST_P(LadefehlerTest, MeldungUndVorherigesBildBleibt) {
    const LadeFall& f = GetParam();
    if (f.nurOhneRoot && geteuid() == 0) {
        GTEST_SKIP() << "root may read any file";
    }
    ASSERT_TRUE(fs::create_directory("vorher"));
    const Bytes vorherDaten = KodiereJpeg({.breite = 30, .hoehe = 20});
    SchreibeDatei("vorher/bild.jpg", vorherDaten);
    if (!f.vorbereiten()) {
        GTEST_SKIP() << "not available here";
    }

    Bildhalter halter(24);
    halter.LadeDatei("vorher/bild.jpg");
    JpegBild* vorher = halter.Bild();
    ASSERT_FALSE(ZeichneFlaeche(*vorher).fehler);
    const int deskriptoren = OffeneDeskriptoren();

    // Off the test's thread, so that a load that blocks (a FIFO opened for reading waits for a
    // writer) fails the test instead of hanging it.
    auto laden = std::async(std::launch::async, [&]() -> std::exception_ptr {
        try {
            halter.LadeDatei(f.datei);
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    });
    if (laden.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int schreiber = ::open(f.datei.c_str(), O_WRONLY | O_NONBLOCK);
        laden.wait();
        if (schreiber >= 0) {
            ::close(schreiber);
        }
        FAIL() << "the load blocked";
    }
    const std::exception_ptr fehler = laden.get();
    ASSERT_TRUE(fehler) << "the load succeeded";
    try {
        std::rethrow_exception(fehler);
    } catch (const EFOpenError& e) {
        EXPECT_EQ(f.art, Art::Oeffnen) << e.what();
        EXPECT_EQ(e.Meldung(), "Datei " + f.datei + kOeffnen);
    } catch (const EReadError& e) {
        EXPECT_EQ(f.art, Art::Lesen) << e.what();
        EXPECT_EQ(e.Meldung(), "Stream-Lesefehler");
    } catch (const EJPEG& e) {
        EXPECT_EQ(f.art, Art::Jpeg) << e.what();
        EXPECT_EQ(e.Code(), f.code);
        EXPECT_EQ(e.Meldung(), "JPEG-Fehler #" + std::to_string(f.code));
    } catch (const std::exception& e) {
        FAIL() << "unexpected error: " << e.what();
    }

    EXPECT_EQ(OffeneDeskriptoren(), deskriptoren) << "file left open";
    EXPECT_EQ(halter.Bild(), vorher);
    // The previous picture still draws as before.
    const Zeichnung z = ZeichneFlaeche(halter);
    EXPECT_FALSE(z.fehler);
    std::string bericht;
    EXPECT_EQ(Abweichungen(z.leinwand, DekodiereMitLibjpeg(vorherDaten, 24), 20, &bericht), 0)
        << bericht;
}

bool ImgOrdner() {
    return fs::create_directory("img");
}

bool SchreibeImg(const std::string& name, const Bytes& daten) {
    ImgOrdner();
    SchreibeDatei(name, daten);
    return true;
}

// A kernel file that reports a size of a page but holds only a few bytes: a regular file that
// ends before the size it claims.
const char* const kKuerzerAlsGross = "/sys/kernel/mm/transparent_hugepage/enabled";

const Bytes& Farbbild() {
    static const Bytes jpeg = KodiereJpeg({});
    return jpeg;
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, LadefehlerTest,
    ::testing::Values(
        LadeFall{.name = "fehlende_Datei",
                 .vorbereiten = ImgOrdner,
                 .datei = "img/120-links.jpg",
                 .art = Art::Oeffnen},
        LadeFall{.name = "fehlender_Ordner",
                 .vorbereiten = [] { return true; },
                 .datei = "img/270-links.jpg",
                 .art = Art::Oeffnen},
        LadeFall{.name = "Ordner_mit_dem_Namen",
                 .vorbereiten = [] { return fs::create_directories("img/60-rechts.jpg"); },
                 .datei = "img/60-rechts.jpg",
                 .art = Art::Oeffnen},
        LadeFall{
            .name = "FIFO_mit_dem_Namen",
            .vorbereiten = [] { return ImgOrdner() && mkfifo("img/90-rechts.jpg", 0600) == 0; },
            .datei = "img/90-rechts.jpg",
            .art = Art::Oeffnen},
        LadeFall{.name = "Geraet",
                 .vorbereiten = [] { return true; },
                 .datei = "/dev/null",
                 .art = Art::Oeffnen},
        LadeFall{.name = "ohne_Leserecht",
                 .vorbereiten =
                     [] {
                         return SchreibeImg("img/150-links.jpg", Farbbild()) &&
                                chmod("img/150-links.jpg", 0200) == 0;
                     },
                 .datei = "img/150-links.jpg",
                 .art = Art::Oeffnen,
                 .nurOhneRoot = true},
        LadeFall{.name = "kuerzer_als_angegeben",
                 .vorbereiten =
                     [] {
                         struct stat info {};
                         return stat(kKuerzerAlsGross, &info) == 0 && S_ISREG(info.st_mode) &&
                                info.st_size > 0;
                     },
                 .datei = kKuerzerAlsGross,
                 .art = Art::Lesen},
        LadeFall{.name = "zu_gross_fuer_den_Speicher",
                 .vorbereiten =
                     [] {
                         return SchreibeImg("img/180-rechts.jpg", Farbbild()) &&
                                truncate("img/180-rechts.jpg", off_t{4} << 30) == 0;
                     },
                 .datei = "img/180-rechts.jpg",
                 .art = Art::Lesen},
        LadeFall{.name = "Textdatei",
                 .vorbereiten =
                     [] {
                         return SchreibeImg("img/60-rechts.jpg", {'H', 'a', 'l', 'l', 'o', '\n'});
                     },
                 .datei = "img/60-rechts.jpg",
                 .art = Art::Jpeg,
                 .code = JERR_NO_SOI},
        LadeFall{
            .name = "Kopf_abgeschnitten",
            .vorbereiten =
                [] { return SchreibeImg("img/60-links.jpg", AbgeschnittenNachSof(Farbbild())); },
            .datei = "img/60-links.jpg",
            .art = Art::Jpeg,
            .code = JERR_SOF_NO_SOS},
        LadeFall{.name = "zwoelf_Bit",
                 .vorbereiten =
                     [] { return SchreibeImg("img/90-links.jpg", MitPraezision(Farbbild(), 12)); },
                 .datei = "img/90-links.jpg",
                 .art = Art::Jpeg,
                 .code = JERR_BAD_PRECISION}),
    [](const ::testing::TestParamInfo<LadeFall>& info) { return std::string(info.param.name); });

// ---- Loading that works -----------------------------------------------------------------------

TEST_F(ArbeitsordnerTest, EntwurfsbildImProgramm) {
    Bildhalter halter(24);
    ASSERT_NE(halter.Bild(), nullptr);
    JpegBild& bild = *halter.Bild();
    EXPECT_EQ(bild.Breite(), 150);
    EXPECT_EQ(bild.Hoehe(), 150);
    EXPECT_FALSE(bild.HatBitmap()) << "decoded before it was drawn";

    std::ifstream datei(WENDARO_ENTWURFSBILD, std::ios::binary);
    const Bytes erwartet{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(bild.Daten(), erwartet);

    const Referenz ref = DekodiereMitLibjpeg(bild.Daten(), 24);
    const Zeichnung z = ZeichneFlaeche(halter);
    EXPECT_FALSE(z.fehler);
    std::string bericht;
    EXPECT_EQ(Abweichungen(z.leinwand, ref, 150, &bericht), 0) << bericht;
}

TEST_F(ArbeitsordnerTest, ErsetzteDateiZeigtNeuenInhalt) {
    ASSERT_TRUE(fs::create_directory("img"));
    const Bytes alt = KodiereJpeg({.breite = 40, .hoehe = 32, .variante = 0});
    const Bytes neu = KodiereJpeg({.breite = 30, .hoehe = 20, .variante = 1});
    const int deskriptoren = OffeneDeskriptoren();
    Bildhalter halter(24);

    SchreibeDatei("img/180-links.jpg", alt);
    halter.LadeDatei("img/180-links.jpg");
    EXPECT_EQ(halter.Bild()->Daten(), alt);
    ZeichneFlaeche(halter);

    SchreibeDatei("img/180-links.jpg", neu);
    halter.LadeDatei("img/180-links.jpg");
    EXPECT_EQ(halter.Bild()->Daten(), neu);
    EXPECT_EQ(halter.Bild()->Breite(), 30);
    EXPECT_FALSE(halter.Bild()->HatBitmap());
    const Zeichnung z = ZeichneFlaeche(halter);
    EXPECT_FALSE(z.fehler);
    std::string bericht;
    EXPECT_EQ(Abweichungen(z.leinwand, DekodiereMitLibjpeg(neu, 24), 20, &bericht), 0) << bericht;
    EXPECT_EQ(OffeneDeskriptoren(), deskriptoren) << "file left open";
}

// ---- Decoding and drawing ---------------------------------------------------------------------

struct DekodierFall {
    const char* name;
    std::function<Bytes()> datei;
    int tiefe = 24;
    std::optional<int> fehler{}; // at the first drawing
    bool alleZeilen = true;      // else no row
    Bitmap::Format format = Bitmap::Format::Farbe32;
    std::function<Bytes()> vergleich{}; // bytes whose decoding it must equal, if not its own
};

void PrintTo(const DekodierFall& f, std::ostream* os) {
    *os << f.name;
}

class DekodierTest : public ArbeitsordnerTest,
                     public ::testing::WithParamInterface<DekodierFall> {};

TEST_P(DekodierTest, ErsteZeichnungDekodiertEinmal) {
    const DekodierFall& f = GetParam();
    const Bytes daten = f.datei();
    ASSERT_TRUE(fs::create_directory("img"));
    SchreibeDatei("img/60-rechts.jpg", daten);
    const Referenz ref = DekodiereMitLibjpeg(f.vergleich ? f.vergleich() : daten, f.tiefe);
    ASSERT_EQ(DekodiereMitLibjpeg(daten, f.tiefe).fehler, f.fehler) << "fixture is not the fault";

    Bildhalter halter(f.tiefe);
    halter.LadeDatei("img/60-rechts.jpg");
    JpegBild& bild = *halter.Bild();
    EXPECT_FALSE(bild.HatBitmap());
    const int zeilen = f.alleZeilen ? ref.zeilen : 0;

    const Zeichnung erste = ZeichneFlaeche(halter);
    EXPECT_EQ(erste.fehler, f.fehler);
    EXPECT_TRUE(bild.HatBitmap());
    EXPECT_EQ(bild.DekodierteZeilen(), zeilen);
    std::string bericht;
    if (f.fehler) {
        EXPECT_EQ(GemaltePixel(erste.leinwand), 0) << "the failing drawing drew";
    } else {
        EXPECT_EQ(Abweichungen(erste.leinwand, ref, zeilen, &bericht), 0) << bericht;
    }

    // Later drawings neither fail nor decode again; they show what the decoding left.
    const Zeichnung zweite = ZeichneFlaeche(halter);
    EXPECT_FALSE(zweite.fehler);
    EXPECT_EQ(bild.DekodierteZeilen(), zeilen);
    if (zeilen == 0) {
        EXPECT_EQ(GemaltePixel(zweite.leinwand), 0);
        return;
    }
    EXPECT_EQ(Abweichungen(zweite.leinwand, ref, zeilen, &bericht), 0) << bericht;
    EXPECT_EQ(bild.Bitmap().Breite(), bild.Breite());
    EXPECT_EQ(bild.Bitmap().Hoehe(), bild.Hoehe());
    EXPECT_EQ(bild.Bitmap().Art(), f.format);
    if (f.format == Bitmap::Format::Index8) {
        EXPECT_LE(bild.Bitmap().Palette().size(), 236u);
    }
}

Bytes Muster40x32() {
    return KodiereJpeg({});
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, DekodierTest,
    ::testing::Values(
        DekodierFall{.name = "Grundlinie", .datei = Muster40x32},
        DekodierFall{.name = "progressiv",
                     .datei = [] { return KodiereJpeg({.progressiv = true}); }},
        DekodierFall{.name = "Graustufen",
                     .datei = [] { return KodiereJpeg({.grau = true}); },
                     .format = Bitmap::Format::Index8},
        DekodierFall{.name = "Graustufen_progressiv",
                     .datei = [] { return KodiereJpeg({.grau = true, .progressiv = true}); },
                     .format = Bitmap::Format::Index8},
        DekodierFall{.name = "Farbe_bei_8_Bit",
                     .datei = Muster40x32,
                     .tiefe = 8,
                     .format = Bitmap::Format::Index8},
        DekodierFall{.name = "Farbe_bei_4_Bit_progressiv",
                     .datei = [] { return KodiereJpeg({.progressiv = true}); },
                     .tiefe = 4,
                     .format = Bitmap::Format::Index8},
        DekodierFall{.name = "100x80",
                     .datei = [] { return KodiereJpeg({.breite = 100, .hoehe = 80}); }},
        DekodierFall{.name = "300x300",
                     .datei = [] { return KodiereJpeg({.breite = 300, .hoehe = 300}); }},
        DekodierFall{.name = "arithmetisch",
                     .datei = [] { return KodiereJpeg({.arithmetisch = true}); }},
        DekodierFall{.name = "ohne_Huffmantabellen",
                     .datei = [] { return OhneHuffmantabellen(Muster40x32()); },
                     .vergleich = Muster40x32},
        DekodierFall{
            .name = "Exif_Ausrichtung_wie_gespeichert",
            .datei =
                [] { return MitExifOrientierung(KodiereJpeg({.breite = 40, .hoehe = 24}), 6); },
            .vergleich = [] { return KodiereJpeg({.breite = 40, .hoehe = 24}); }},
        // Cut off in the middle of the scan: only a warning, the library fills in the rest.
        DekodierFall{.name = "Daten_abgeschnitten",
                     .datei = [] { return ScanAbgeschnitten(Muster40x32()); }},
        DekodierFall{.name = "leere_Datei",
                     .datei = [] { return Bytes{}; },
                     .fehler = JERR_INPUT_EMPTY,
                     .alleZeilen = false},
        DekodierFall{.name = "Quantisierungstabelle_fehlt",
                     .datei = [] { return OhneQuantisierungstabelle0(Muster40x32()); },
                     .fehler = JERR_NO_QUANT_TABLE,
                     .alleZeilen = false},
        DekodierFall{.name = "zweiter_Scan",
                     .datei = [] { return MitZweitemScan(Muster40x32()); },
                     .fehler = JERR_EOI_EXPECTED}),
    [](const ::testing::TestParamInfo<DekodierFall>& info) {
        return std::string(info.param.name);
    });

TEST_F(ArbeitsordnerTest, KopfdatenBeimLaden) {
    ASSERT_TRUE(fs::create_directory("img"));
    struct Fall {
        Muster muster;
        bool grau;
        bool progressiv;
    };
    for (const Fall& f : {Fall{{.breite = 33, .hoehe = 17}, false, false},
                          Fall{{.breite = 17, .hoehe = 33, .grau = true}, true, false},
                          Fall{{.breite = 20, .hoehe = 10, .progressiv = true}, false, true},
                          Fall{{.grau = true, .progressiv = true}, true, true}}) {
        SchreibeDatei("img/270-rechts.jpg", KodiereJpeg(f.muster));
        const auto bild = JpegBild::AusDatei("img/270-rechts.jpg", 24);
        EXPECT_EQ(bild->Breite(), f.muster.breite);
        EXPECT_EQ(bild->Hoehe(), f.muster.hoehe);
        EXPECT_EQ(bild->Graustufen(), f.grau);
        EXPECT_EQ(bild->Progressiv(), f.progressiv);
        EXPECT_FALSE(bild->HatBitmap());
    }
    // A greyscale picture gets the 236 greys of the one-pass quantiser, white as the last.
    const auto grau = JpegBild::AusDaten(KodiereJpeg({.grau = true}), 24);
    grau->Dekodiere();
    const std::vector<std::uint32_t>& palette = grau->Bitmap().Palette();
    ASSERT_EQ(palette.size(), 236u);
    for (std::uint32_t farbe : palette) {
        EXPECT_TRUE(qRed(farbe) == qGreen(farbe) && qGreen(farbe) == qBlue(farbe));
    }
    EXPECT_EQ(palette.front(), qRgb(0, 0, 0));
    EXPECT_EQ(palette.back(), qRgb(255, 255, 255));
}

// ---- A decoding that fails part-way ----------------------------------------------------------

struct AbbruchFall {
    const char* name;
    Muster muster;
    int tiefe;
    int nachZeilen;
};

void PrintTo(const AbbruchFall& f, std::ostream* os) {
    *os << f.name;
}

class AbbruchTest : public ArbeitsordnerTest, public ::testing::WithParamInterface<AbbruchFall> {};

TEST_P(AbbruchTest, ZeilenBleibenWeissDarunter) {
    const AbbruchFall& f = GetParam();
    const Bytes daten = KodiereJpeg(f.muster);
    const Referenz ref = DekodiereMitLibjpeg(daten, f.tiefe);
    ASSERT_FALSE(ref.fehler);
    const auto bild = JpegBild::AusDaten(daten, f.tiefe);

    const Zeichnung erste = ZeichneFlaeche([&](QPainter& p) {
        bild->Dekodiere(Abbruch{f.nachZeilen, JERR_HUFF_MISSING_CODE});
        ZeichneBitmap(p, bild->ZuZeichnen());
    });
    EXPECT_EQ(erste.fehler, JERR_HUFF_MISSING_CODE);
    EXPECT_EQ(GemaltePixel(erste.leinwand), 0);
    EXPECT_TRUE(bild->HatBitmap());
    EXPECT_EQ(bild->DekodierteZeilen(), f.nachZeilen);

    // Decoding is not tried again, even once it would succeed.
    EXPECT_NO_THROW(bild->Dekodiere());
    const Zeichnung zweite = ZeichneFlaeche(*bild);
    EXPECT_FALSE(zweite.fehler);
    EXPECT_EQ(bild->DekodierteZeilen(), f.nachZeilen);
    std::string bericht;
    if (f.nachZeilen == 0) {
        EXPECT_EQ(GemaltePixel(zweite.leinwand), 0);
    } else {
        EXPECT_EQ(Abweichungen(zweite.leinwand, ref, f.nachZeilen, &bericht), 0) << bericht;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, AbbruchTest,
    ::testing::Values(AbbruchFall{"Farbe", {.breite = 48, .hoehe = 40}, 24, 10},
                      AbbruchFall{"Graustufen", {.breite = 48, .hoehe = 40, .grau = true}, 24, 17},
                      AbbruchFall{"Farbe_bei_8_Bit", {.breite = 48, .hoehe = 40}, 8, 10},
                      AbbruchFall{
                          "progressiv", {.breite = 48, .hoehe = 40, .progressiv = true}, 24, 33},
                      AbbruchFall{"vor_der_ersten_Zeile", {.breite = 48, .hoehe = 40}, 24, 0}),
    [](const ::testing::TestParamInfo<AbbruchFall>& info) { return std::string(info.param.name); });

// ---- Pictures too large to hold ---------------------------------------------------------------

TEST_F(ArbeitsordnerTest, RiesigerKopfScheitertOhneSpeicherZuNehmen) {
    // 65500 x 65500 is the library's largest size: over 12 GB as 24-bit bitmap.
    const Bytes daten = MitGroesse(KodiereJpeg({}), 65500, 65500);
    const auto bild = JpegBild::AusDaten(daten, 24);
    EXPECT_EQ(bild->Breite(), 65500);
    EXPECT_EQ(bild->Hoehe(), 65500);

    const Zeichnung erste = ZeichneFlaeche(*bild);
    EXPECT_EQ(erste.fehler, JERR_OUT_OF_MEMORY);
    EXPECT_FALSE(bild->HatBitmap());
    EXPECT_EQ(GemaltePixel(erste.leinwand), 0);
    const Zeichnung zweite = ZeichneFlaeche(*bild);
    EXPECT_FALSE(zweite.fehler);
    EXPECT_EQ(GemaltePixel(zweite.leinwand), 0);
}

// A picture over 4 megapixels fails at its first drawing before anything is decoded or held,
// whatever its shape, kind or the display's depth; its load still reads the header. Sizes up to
// the limit decode. Before the limit, a header of 13000 x 13000 with almost no data froze the
// window for seconds, and a progressive one at 8 bits made the library ask for gigabytes.
struct GroessenFall {
    const char* name;
    Muster muster;
    int breite;
    int hoehe;
    int tiefe;
    bool geht;
};

void PrintTo(const GroessenFall& f, std::ostream* os) {
    *os << f.name;
}

class GroessenTest : public ArbeitsordnerTest,
                     public ::testing::WithParamInterface<GroessenFall> {};

TEST_P(GroessenTest, UeberVierMegapixelnScheitertDieErsteZeichnung) {
    const GroessenFall& f = GetParam();
    const auto bild =
        JpegBild::AusDaten(MitGroesse(KodiereJpeg(f.muster), f.breite, f.hoehe), f.tiefe);
    EXPECT_EQ(bild->Breite(), f.breite);
    EXPECT_EQ(bild->Hoehe(), f.hoehe);

    const Zeichnung erste = ZeichneFlaeche(*bild);
    if (f.geht) {
        EXPECT_FALSE(erste.fehler);
        EXPECT_EQ(bild->DekodierteZeilen(), f.hoehe);
        EXPECT_GT(GemaltePixel(erste.leinwand), 0);
    } else {
        EXPECT_EQ(erste.fehler, JERR_OUT_OF_MEMORY);
        EXPECT_FALSE(bild->HatBitmap());
        EXPECT_EQ(GemaltePixel(erste.leinwand), 0);
        EXPECT_FALSE(ZeichneFlaeche(*bild).fehler);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, GroessenTest,
    ::testing::Values(
        GroessenFall{"an_der_Grenze", {}, 2048, 2048, 24, true},
        GroessenFall{"ein_Pixel_darueber", {}, 2049, 2048, 24, false},
        GroessenFall{"breit_und_flach", {.grau = true}, 65500, 64, 24, true},
        GroessenFall{"schmal_und_hoch", {.progressiv = true}, 64, 65500, 8, true},
        GroessenFall{"13000_im_Quadrat", {}, 13000, 13000, 24, false},
        GroessenFall{"grau_23000_im_Quadrat", {.grau = true}, 23000, 23000, 24, false},
        GroessenFall{"progressiv_bei_8_Bit", {.progressiv = true}, 14000, 14000, 8, false},
        GroessenFall{"flach_progressiv_bei_8_Bit", {.progressiv = true}, 65500, 2600, 8, false}),
    [](const ::testing::TestParamInfo<GroessenFall>& info) {
        return std::string(info.param.name);
    });

// Every scan of a progressive file runs over the whole picture, even without data: thousands of
// them in a few kilobytes kept a 4-megapixel picture decoding for seconds. Up to 100 scans
// decode; the 101st ends the decoding before the first row.
TEST_F(ArbeitsordnerTest, HoechstensHundertScans) {
    const Bytes jpeg = KodiereJpeg({.breite = 48, .hoehe = 40, .progressiv = true});
    const int eigene = Scananzahl(jpeg);
    ASSERT_GT(eigene, 1);

    const auto hundert = JpegBild::AusDaten(MitLeerenScans(jpeg, 100 - eigene), 24);
    EXPECT_NO_THROW(hundert->Dekodiere());
    EXPECT_EQ(hundert->DekodierteZeilen(), 40);

    const auto mehr = JpegBild::AusDaten(MitLeerenScans(jpeg, 101 - eigene), 24);
    try {
        mehr->Dekodiere();
        FAIL() << "decoded";
    } catch (const EJPEG& e) {
        EXPECT_EQ(e.Code(), JERR_BAD_PROGRESSION);
    }
    EXPECT_TRUE(mehr->HatBitmap());
    EXPECT_EQ(mehr->DekodierteZeilen(), 0);
}

} // namespace
} // namespace wendaro
