/*
 * Drives the exercise engine without a window, a real clock or chance: the fixtures built on
 * MitUebung connect an Uebung to a settable clock, scripted draws and a recording display. Some
 * tests write a task straight into the engine's state and call PruefeAntwort, which stops the
 * time, converts the answer and returns the verdict. Others call NeueZahlen and then look at what
 * the display received and what the state holds. RichtigerKurs, the heading arithmetic, is tested
 * on its own with no engine.
 */
#include "base/Texte.h"
#include "exercise/Konvertierungsfehler.h"
#include "exercise/Uebung.h"
#include "tests/support/FakeAnzeige.h"
#include "tests/support/SteuerbareUhr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace wendaro;
using namespace wendaro::pruefung;

namespace {

// A fresh engine for each test, on a hand-set clock and scripted draws, with a display.
class MitUebung {
protected:
    // The order of these members matters: they are initialised from top to bottom, so the clock
    // and the draws exist before the engine that is given them.
    SteuerbareUhr uhr;
    SkriptZufall zufall;
    Uebung uebung{uhr, zufall};
    // A reference into the engine, not a copy: what a test writes here is what the next
    // PruefeAntwort works with.
    Uebungszustand& Zustand = uebung.Zustand();
    FakeAnzeige anzeige;
};

// An error of the display, as the picture module throws when a file cannot be opened.
class Anzeigefehler : public Fehler {
    using Fehler::Fehler;
};

// MitUebung does not derive from testing::Test, so it can be combined with Test here and with
// TestWithParam below without a second Test base.
class ZustandTest : public MitUebung, public testing::Test {};

TEST_F(ZustandTest, VorDerErstenAufgabeLeer) {
    const auto& z = uebung.Zustand();
    EXPECT_EQ(z.AktKurs, 0);
    EXPECT_EQ(z.AktKursText, "");
    EXPECT_EQ(z.Veraenderung, 0);
    EXPECT_EQ(z.RichtungZufall, 0);
    EXPECT_EQ(z.Richtung, "");
    EXPECT_EQ(z.Antwort, 0);
    EXPECT_EQ(z.StartZeit, 0u);
    EXPECT_EQ(z.StopZeit, 0u);
}

// The time of day reaches the generator unchanged as its seed. The tick count stays unread,
// because it serves only to time the answers.
TEST_F(ZustandTest, RandomizeSaetAusDerTageszeitUndLaesstDenZustand) {
    uhr.mitternacht = 45'296'789;
    uebung.Randomize();
    EXPECT_EQ(zufall.saaten, (std::vector<std::uint32_t>{45'296'789u}));
    EXPECT_EQ(uhr.tickLesungen, 0);
    EXPECT_EQ(uebung.Zustand().AktKursText, "");
}

struct KursFall {
    std::int32_t aktKurs, veraenderung;
    const char* richtung;
    std::int32_t richtig;
};

class RichtigerKursTest : public testing::TestWithParam<KursFall> {};

TEST_P(RichtigerKursTest, WieImBeispiel) {
    const auto& f = GetParam();
    EXPECT_EQ(RichtigerKurs(f.aktKurs, f.veraenderung, f.richtung), f.richtig);
}

// A sum above 360 loses a full circle: 300 + 90 = 390 gives 30. A negative difference gains one:
// 30 - 90 = -60 gives 300. A result of exactly 0 becomes 360, as in 60 - 60, while 270 + 90 stays
// 360.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, RichtigerKursTest,
    testing::Values(KursFall{300, 90, "rechts", 30}, KursFall{301, 60, "rechts", 1},
                    KursFall{300, 60, "rechts", 360}, KursFall{270, 90, "rechts", 360},
                    KursFall{0, 180, "rechts", 180}, KursFall{359, 270, "rechts", 269},
                    KursFall{200, 90, "rechts", 290}, KursFall{30, 90, "links", 300},
                    KursFall{180, 180, "links", 360}, KursFall{60, 60, "links", 360},
                    KursFall{0, 270, "links", 90}, KursFall{100, 60, "links", 40},
                    // the comparison is exact: anything else turns left
                    KursFall{100, 60, "Rechts", 40}));

// Runs through every starting heading with six turns in both directions. 450 is not among them
// because NeueZahlen has already folded it to 90 when an answer is judged.
TEST(RichtigerKursTest, LiegtImmerZwischenEinsUndDreihundertsechzig) {
    std::set<std::int32_t> gesehen;
    for (std::int32_t kurs = 0; kurs < 360; ++kurs) {
        for (std::int32_t v : {60, 90, 120, 150, 180, 270}) {
            for (const char* r : {"rechts", "links"}) {
                const auto k = RichtigerKurs(kurs, v, r);
                ASSERT_GE(k, 1);
                ASSERT_LE(k, 360);
                gesehen.insert(k);
            }
        }
    }
    // With the bounds checked above, 360 different results mean that each heading from 1 to 360
    // occurs.
    EXPECT_EQ(gesehen.size(), 360u);
}

struct UrteilFall {
    std::int32_t aktKurs, veraenderung;
    const char* richtung;
    const char* antwort;
    std::uint32_t start, stop;
    std::string urteil;
};

class UrteilTest : public MitUebung, public testing::TestWithParam<UrteilFall> {};

// The task is set by hand instead of being drawn, and the clock already stands at the moment of
// the answer. The start time must survive the call, since a repeated answer is timed from it too.
TEST_P(UrteilTest, GenauerText) {
    const auto& f = GetParam();
    Zustand.AktKurs = f.aktKurs;
    Zustand.Veraenderung = f.veraenderung;
    Zustand.Richtung = f.richtung;
    Zustand.StartZeit = f.start;
    uhr.ticks = f.stop;
    anzeige.endkurs = f.antwort;

    EXPECT_EQ(uebung.PruefeAntwort(anzeige), f.urteil);
    EXPECT_EQ(Zustand.StopZeit, f.stop);
    EXPECT_EQ(Zustand.StartZeit, f.start);
}

// The verdict as base/Texte.h words it: right, or wrong naming the correct heading; then the time.
std::string Richtig(const char* zeit) {
    // The heading is left empty because a right verdict does not name it. Both helpers use the
    // program's own text function, so the cases check judgement, heading and time, not the
    // wording.
    return texte::Urteilstext(true, "", zeit);
}
std::string Falsch(const char* kurs, const char* zeit) {
    return texte::Urteilstext(false, kurs, zeit);
}

// The time is stop minus start in milliseconds, with a comma before the last three digits and no
// leading zero: 13345 - 1000 gives "12,345", but 7 gives ",007". The subtraction is unsigned, so a
// wrapped count still works: from 4294967000 to 704 is 296 + 704 = 1000. The answer is compared as
// a number without removing full circles, so 390 is wrong where 30 is right, while "090", " 90"
// and hexadecimal "$5A" all count as 90.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, UrteilTest,
    testing::Values(UrteilFall{300, 90, "rechts", "30", 1000, 13345, Richtig("12,345")},
                    UrteilFall{300, 90, "rechts", "390", 1000, 13345, Falsch("30", "12,345")},
                    // due north is 360, never 0
                    UrteilFall{270, 90, "rechts", "360", 0, 7, Richtig(",007")},
                    UrteilFall{270, 90, "rechts", "0", 0, 7, Falsch("360", ",007")},
                    UrteilFall{270, 90, "rechts", "000", 0, 7, Falsch("360", ",007")},
                    UrteilFall{0, 90, "rechts", "090", 0, 50, Richtig(",050")},
                    UrteilFall{0, 90, "rechts", " 90", 0, 50, Richtig(",050")},
                    UrteilFall{0, 90, "rechts", "$5A", 0, 50, Richtig(",050")},
                    // an empty field counts as 0 and is always wrong
                    UrteilFall{0, 90, "rechts", "", 0, 0, Falsch("90", ",000")},
                    UrteilFall{0, 90, "rechts", "2147483647", 0, 0, Falsch("90", ",000")},
                    UrteilFall{0, 90, "rechts", "450", 0, 0, Falsch("90", ",000")},
                    // the tick count wraps between the two readings
                    UrteilFall{0, 90, "rechts", "90", 4294967000u, 704, Richtig("1,000")},
                    UrteilFall{0, 90, "rechts", "90", 1, 0, Richtig("4294967,295")}));

class UmwandlungsFehlerTest : public MitUebung, public testing::TestWithParam<const char*> {};

// A text that is no integer gives an exception instead of a verdict. The values set beforehand
// differ from what a successful call would leave, so the checks show which fields were touched.
TEST_P(UmwandlungsFehlerTest, KeinUrteilUndAntwortBleibt) {
    Zustand.AktKurs = 0;
    Zustand.Veraenderung = 90;
    Zustand.Richtung = "rechts";
    Zustand.StartZeit = 1000;
    Zustand.Antwort = 77;
    Zustand.StopZeit = 0;
    uhr.ticks = 5000;
    anzeige.endkurs = GetParam();

    try {
        uebung.PruefeAntwort(anzeige);
        FAIL() << "no error for [" << GetParam() << "]";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + std::string(GetParam()) +
                                             "' ist kein g\xFC"
                                             "ltiger Integerwert");
    }
    // The clock is read before the text is converted, so the stop time is new although the
    // conversion failed; the answer keeps its former 77.
    EXPECT_EQ(Zustand.StopZeit, 5000u);
    EXPECT_EQ(Zustand.Antwort, 77);
    EXPECT_EQ(Zustand.StartZeit, 1000u);

    // Corrected and submitted again, the time still counts from the task's start.
    uhr.ticks = 8500;
    // 8500 - 1000 = 7500: the failed attempt's stop time of 5000 plays no part.
    anzeige.endkurs = "90";
    EXPECT_EQ(uebung.PruefeAntwort(anzeige), Richtig("7,500"));
    EXPECT_EQ(Zustand.Antwort, 90);
}

// Blanks are accepted before a number but not after it, and blanks alone are an error, unlike the
// empty field. 2147483648 is one more than a signed 32-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(Texte, UmwandlungsFehlerTest,
                         testing::Values("90 ", "   ", "2147483648", "99999999999", "9a", "-",
                                         "12abc"));

class NeueZahlenTest : public MitUebung, public testing::Test {};

TEST_F(NeueZahlenTest, AufrufeInDerReihenfolgeUndStartzeitZuletzt) {
    zufall.ziehungen = {200, 6, 0}; // heading 200, turn 450, RichtungZufall 1
    uhr.ticks = 42;
    // No count of readings can be -1, so the later check for 0 also fails if the picture was never
    // loaded.
    int lesungenVorBild = -1;
    std::int32_t veraenderungImBild = 0;
    // Runs while the picture is being loaded and records the state at that moment, which can no
    // longer be seen once NeueZahlen returns.
    anzeige.beimBild = [&] {
        lesungenVorBild = uhr.tickLesungen;
        veraenderungImBild = Zustand.Veraenderung;
    };
    // Not a number, so converting the answer field while a task is being posed would end in an
    // exception.
    anzeige.endkurs = "unberuehrt";

    uebung.NeueZahlen(anzeige);

    EXPECT_EQ(anzeige.aufrufe,
              (std::vector<std::string>{"ZeigeAktKurs", "ZeigeVeraenderung", "LadeKursbild"}));
    // One draw each for heading, turn and direction, in this order. A scripted list must keep it,
    // or its values land in the wrong place.
    EXPECT_EQ(zufall.bereiche, (std::vector<std::int32_t>{360, 7, 10}));
    EXPECT_EQ(anzeige.aktKurs, "200");
    EXPECT_EQ(anzeige.veraenderung, "450 \xB0 rechts");
    EXPECT_EQ(anzeige.bildGrad, 450);
    EXPECT_EQ(anzeige.bildRichtung, "rechts");
    // The picture and the text need the full 450. Only afterwards is it folded to 450 - 360 = 90,
    // the value the answer is judged by.
    EXPECT_EQ(veraenderungImBild, 450);
    EXPECT_EQ(lesungenVorBild, 0); // the start time is read only after the picture
    EXPECT_EQ(uhr.tickLesungen, 1);
    EXPECT_EQ(Zustand.AktKurs, 200);
    EXPECT_EQ(Zustand.AktKursText, "200");
    EXPECT_EQ(Zustand.Veraenderung, 90);
    EXPECT_EQ(Zustand.RichtungZufall, 1);
    EXPECT_EQ(Zustand.Richtung, "rechts");
    EXPECT_EQ(Zustand.StartZeit, 42u);
}

struct ZiehungsFall {
    std::int32_t kurs, wendung, richtung;
    const char* kursText;
    const char* wendungsText;
    std::int32_t grad, gefaltet;
    const char* richtungsWort;
};

class ZiehungTest : public MitUebung, public testing::TestWithParam<ZiehungsFall> {};

TEST_P(ZiehungTest, TabellenUndTexte) {
    const auto& f = GetParam();
    zufall.ziehungen = {f.kurs, f.wendung, f.richtung};
    uebung.NeueZahlen(anzeige);
    EXPECT_EQ(anzeige.aktKurs, f.kursText);
    EXPECT_EQ(anzeige.veraenderung, f.wendungsText);
    EXPECT_EQ(anzeige.bildGrad, f.grad);
    EXPECT_EQ(anzeige.bildRichtung, f.richtungsWort);
    EXPECT_EQ(Zustand.Veraenderung, f.gefaltet);
    EXPECT_EQ(Zustand.RichtungZufall, f.richtung + 1);
}

// Headings are padded to three digits, so 5 shows as "005". The direction changes between draws 4
// and 5: 4 still turns right, 5 already left. In the last row the display gets 450 while the state
// keeps 90.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZiehungTest,
    testing::Values(ZiehungsFall{0, 0, 0, "000", "60 \xB0 rechts", 60, 60, "rechts"},
                    ZiehungsFall{5, 1, 4, "005", "90 \xB0 rechts", 90, 90, "rechts"},
                    ZiehungsFall{45, 2, 5, "045", "120 \xB0 links", 120, 120, "links"},
                    ZiehungsFall{99, 3, 9, "099", "150 \xB0 links", 150, 150, "links"},
                    ZiehungsFall{100, 4, 3, "100", "180 \xB0 rechts", 180, 180, "rechts"},
                    ZiehungsFall{359, 5, 6, "359", "270 \xB0 links", 270, 270, "links"},
                    ZiehungsFall{10, 6, 7, "010", "450 \xB0 links", 450, 90, "links"}));

// A missing picture must not leave a half-posed task: the error passes on, but only after the turn
// has been folded and the start time set. The old start time of 1234 shows that it really was
// replaced.
TEST_F(NeueZahlenTest, BildfehlerNachFaltungUndStartzeit) {
    zufall.ziehungen = {300, 6, 8}; // 300, 450, links
    uhr.ticks = 9000;
    Zustand.StartZeit = 1234;
    anzeige.beimBild = [] {
        // The literal is split because the next letter, f, is a hexadecimal digit and would be
        // read as part of the escape.
        throw Anzeigefehler("Datei img/450-links.jpg kann nicht ge\xF6"
                            "ffnet werden");
    };

    try {
        uebung.NeueZahlen(anzeige);
        FAIL() << "the picture failure did not pass on";
    } catch (const Anzeigefehler& e) {
        EXPECT_STREQ(e.what(), "Datei img/450-links.jpg kann nicht ge\xF6"
                               "ffnet werden");
    }
    EXPECT_EQ(anzeige.aktKurs, "300");
    EXPECT_EQ(anzeige.veraenderung, "450 \xB0 links");
    EXPECT_EQ(Zustand.Veraenderung, 90);
    EXPECT_EQ(Zustand.StartZeit, 9000u);

    // The task on show can be answered and is timed from when it was posed.
    uhr.ticks = 11000;
    // 300 - 90 = 210, using the folded turn, and 11000 - 9000 gives two seconds.
    anzeige.endkurs = "210";
    EXPECT_EQ(uebung.PruefeAntwort(anzeige), Richtig("2,000"));
}

// Posing a task neither reads the answer field nor clears the last answer and its stop time; the 5
// and 6 set here would reveal a reset.
TEST_F(NeueZahlenTest, LaesstDasAntwortfeldUndAntwortInRuhe) {
    zufall.ziehungen = {1, 1, 1};
    Zustand.Antwort = 5;
    Zustand.StopZeit = 6;
    uebung.NeueZahlen(anzeige);
    EXPECT_EQ(std::count(anzeige.aufrufe.begin(), anzeige.aufrufe.end(), "LiesEndkurs"), 0);
    EXPECT_EQ(Zustand.Antwort, 5);
    EXPECT_EQ(Zustand.StopZeit, 6u);
}

// The fixed seed makes every run draw the same numbers, so the result cannot vary by chance from
// run to run.
TEST_F(NeueZahlenTest, VerteilungMitFestemSeed) {
    zufall.Randomize(20261215);
    std::set<std::string> kurse;
    std::map<std::pair<std::int32_t, std::string>, int> paare;
    constexpr int kAufgaben = 140'000;
    for (int i = 0; i < kAufgaben; ++i) {
        uebung.NeueZahlen(anzeige);
        kurse.insert(anzeige.aktKurs);
        ++paare[{anzeige.bildGrad, anzeige.bildRichtung}];
        ASSERT_NE(Zustand.Veraenderung, 450);
    }
    EXPECT_EQ(kurse.size(), 360u);
    // Seven turns in two directions make fourteen pairs; 450 counts separately from 90 because the
    // pair is taken from the picture request, not from the folded state.
    ASSERT_EQ(paare.size(), 14u);
    // The permitted deviation is 500, about five standard deviations for this number of tasks.
    for (const auto& [paar, anzahl] : paare) {
        // 1/14 each: 10,000 expected; a fair generator stays well within 5 %.
        EXPECT_NEAR(anzahl, kAufgaben / 14, kAufgaben / 14 / 20)
            << paar.first << " " << paar.second;
    }
}

} // namespace
