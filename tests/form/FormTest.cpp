// The rules every front end shares, and the handlers' steps against a recording front end: the
// order in which a submit reads, judges, shows, poses and empties, and what each failure leaves.

#include "base/Texte.h"
#include "exercise/Konvertierungsfehler.h"
#include "form/Ablauf.h"
#include "form/Fehlergrenze.h"
#include "form/Handlung.h"
#include "form/Layout.h"
#include "form/Regeln.h"
#include "form/Skalierung.h"
#include "pictures/Bildfehler.h"
#include "pictures/Bildhalter.h"
#include "pictures/Entwurfsbild.h"
#include "tests/support/SteuerbareUhr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

// The error boundary's two ways to the error box, recorded: this binary links no front end.
namespace wendaro {
namespace {
std::vector<std::exception_ptr> fehlerJetzt;
std::vector<std::exception_ptr> fehlerNachDemZeichnen;
// Where a test notes the error box among the front end's calls, in order.
std::vector<std::string>* fehlerImProtokoll = nullptr;
} // namespace

void ZeigeFehler(std::exception_ptr fehler) noexcept {
    fehlerJetzt.push_back(fehler);
    if (fehlerImProtokoll) {
        fehlerImProtokoll->push_back("Fehlerbox");
    }
}

void ZeigeFehlerNachDemZeichnen(std::exception_ptr fehler) noexcept {
    fehlerNachDemZeichnen.push_back(fehler);
}
} // namespace wendaro

namespace wendaro::form {
namespace {

using pruefung::SkriptZufall;
using pruefung::SteuerbareUhr;

// ---- The key filter -----------------------------------------------------------------------

TEST(ZeichenErlaubtTest, NurRuecktasteZeilenvorschubUndZiffern) {
    for (int c = 0; c < 256; ++c) {
        const bool erwartet = c == 8 || c == 10 || (c >= '0' && c <= '9');
        EXPECT_EQ(ZeichenErlaubt(static_cast<char>(c)), erwartet) << "character " << c;
    }
}

TEST(DruckbarTest, SteuerzeichenNicht) {
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(Druckbar(static_cast<char>(c)), c >= 0x20 && c != 0x7f) << "character " << c;
    }
}

TEST(WirkungImFeldTest, RuecktasteLoeschtDruckbaresGehtHinein) {
    for (int c = 0; c < 256; ++c) {
        const Wirkung erwartet = c == '\b'                ? Wirkung::Loeschen
                                 : c >= 0x20 && c != 0x7f ? Wirkung::Einfuegen
                                                          : Wirkung::Keine;
        EXPECT_EQ(WirkungImFeld(static_cast<char>(c)), erwartet) << "character " << c;
    }
}

TEST(ZeichenWartetAufKastenTest, NurEnters) {
    // Enter's key-down opens the verdict box; Tab, Backspace, Esc, Space, "A" and F1 open none.
    EXPECT_TRUE(ZeichenWartetAufKasten(13));
    for (std::uint16_t key : {9, 8, 27, 32, 65, 112}) {
        EXPECT_FALSE(ZeichenWartetAufKasten(key)) << key;
    }
}

// ---- A box's lines ------------------------------------------------------------------------

struct ZeilenFall {
    std::string_view text;
    std::vector<std::string_view> zeilen;
};

class ZeilenTest : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(ZeilenTest, JederZeilenumbruchBeginntEineZeile) {
    EXPECT_EQ(Zeilen(GetParam().text), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZeilenTest,
    ::testing::Values(
        ZeilenFall{"Richtig!\r\nBen\xF6tigte Zeit: 1,000 Sekunden",
                   {"Richtig!", "Ben\xF6tigte Zeit: 1,000 Sekunden"}},
        ZeilenFall{"eine", {"eine"}}, ZeilenFall{"", {""}}, ZeilenFall{"a\rb\nc", {"a", "b", "c"}},
        // LF CR is two breaks, CR LF one; a break at the end leaves an empty last line.
        ZeilenFall{"a\n\rb", {"a", "", "b"}}, ZeilenFall{"a\r\n", {"a", ""}},
        ZeilenFall{"\r\n\r\n", {"", "", ""}}));

TEST(ZeilenTest, AuchInUtf16) {
    const std::u16string text = u"Falsch! Richtig ist 30!\r\nBen\u00f6tigte Zeit";
    EXPECT_EQ(
        Zeilen(std::u16string_view(text)),
        (std::vector<std::u16string_view>{u"Falsch! Richtig ist 30!", u"Ben\u00f6tigte Zeit"}));
}

// ---- The error box's text -----------------------------------------------------------------

struct PunktFall {
    const char* meldung;
    const char* box;
};

class SchlusspunktTest : public ::testing::TestWithParam<PunktFall> {};

TEST_P(SchlusspunktTest, PunktNurNachHoeheremZeichen) {
    EXPECT_EQ(MitSchlusspunkt(GetParam().meldung), GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, SchlusspunktTest,
                         ::testing::Values(PunktFall{"Fertig.", "Fertig."},
                                           PunktFall{"Achtung!", "Achtung!"},
                                           PunktFall{"(x)", "(x)"}, PunktFall{"x ", "x "},
                                           PunktFall{"x,", "x,"}, PunktFall{"x/", "x/."},
                                           PunktFall{"JPEG-Fehler #42", "JPEG-Fehler #42."},
                                           PunktFall{"ge\xF6", "ge\xF6."}, PunktFall{"", ""}));

TEST(FehlermeldungTest, JedeArtVonFehler) {
    auto meldung = [](auto fehler) { return Fehlermeldung(std::make_exception_ptr(fehler)); };
    EXPECT_EQ(meldung(EConvertError("'x' ist kein g\xFCltiger Integerwert")),
              "'x' ist kein g\xFCltiger Integerwert");
    EXPECT_EQ(meldung(std::bad_alloc()), "Zu wenig Arbeitsspeicher");
    EXPECT_EQ(meldung(std::runtime_error("kaputt")), "kaputt");
    EXPECT_EQ(meldung(42), "Unbekannter Fehler");
}

TEST(AufgabenbeschreibungTest, KursUndVeraenderung) {
    EXPECT_EQ(Aufgabenbeschreibung({"030", "90 \xB0 rechts"}),
              "Aktueller Kurs 030, Ver\xE4nderung 90 \xB0 rechts");
}

// ---- Layout and scaling -------------------------------------------------------------------

TEST(LayoutTest, TabFolgeUndKeineUeberlappung) {
    std::vector<const Steuerelement*> fokus;
    for (const Steuerelement& s : kSteuerelemente) {
        if (s.tabReihenfolge >= 0) {
            fokus.push_back(&s);
        }
    }
    ASSERT_EQ(fokus.size(), 4u);
    for (std::size_t i = 0; i < fokus.size(); ++i) {
        EXPECT_EQ(fokus[i]->tabReihenfolge, int(i)) << fokus[i]->name;
    }
    EXPECT_EQ(fokus.front(), &Element(id::EndkursEdit));
    EXPECT_EQ(ErsteKontrolle(), id::EndkursEdit);
    for (std::size_t i = 0; i < kSteuerelemente.size(); ++i) {
        const Rechteck& a = kSteuerelemente[i].ort;
        EXPECT_LE(a.links + a.breite, kClientBreite) << kSteuerelemente[i].name;
        EXPECT_LE(a.oben + a.hoehe, kClientHoehe) << kSteuerelemente[i].name;
        for (std::size_t j = i + 1; j < kSteuerelemente.size(); ++j) {
            const Rechteck& b = kSteuerelemente[j].ort;
            const bool getrennt = a.links + a.breite <= b.links || b.links + b.breite <= a.links ||
                                  a.oben + a.hoehe <= b.oben || b.oben + b.hoehe <= a.oben;
            EXPECT_TRUE(getrennt) << kSteuerelemente[i].name << " / " << kSteuerelemente[j].name;
        }
    }
}

TEST(SkalierungTest, FaktorUndKanten) {
    EXPECT_EQ(Fensterschriftpixel(96), 11);
    EXPECT_EQ(Fensterschriftpixel(120), 14); // 13.75
    EXPECT_EQ(Fensterschriftpixel(144), 17); // 16.5 rounds away from zero
    EXPECT_EQ(Skalierungsfaktor(13, 13), 1.0);
    EXPECT_EQ(Skalierungsfaktor(13, 0), 1.0);
    EXPECT_EQ(Skalierungsfaktor(0, 20), 1.0);
    EXPECT_DOUBLE_EQ(Skalierungsfaktor(13, 26), 2.0);
    // Edges are scaled, so neighbours stay neighbours: 136 + 75 = 211 at 1.25 is 264 (263.75).
    EXPECT_EQ(Skaliert(Element(id::GoButton).ort, 1.25), (Rechteck{170, 290, 94, 31}));
    EXPECT_EQ(Skaliert(Element(id::GoButton).ort, 1.0), Element(id::GoButton).ort);
}

// ---- The screen-reader texts -------------------------------------------------------------

TEST(ZugangstextTest, PlatzhalterDerAufgabe) {
    const Aufgabentexte aufgabe{"030", "90 \xB0 rechts"};
    EXPECT_EQ(Zugangstext("Aktueller Kurs {Kurs}", aufgabe), "Aktueller Kurs 030");
    EXPECT_EQ(Zugangstext("{Veraenderung}", aufgabe), "90 \xB0 rechts");
    EXPECT_EQ(Zugangstext("{Aufgabe}", aufgabe),
              "Aktueller Kurs 030, Ver\xE4nderung 90 \xB0 rechts");
    EXPECT_EQ(Zugangstext("", aufgabe), "");
    // Braces that are not ours stay as written, also an unclosed one.
    EXPECT_EQ(Zugangstext("{x} {Kurs", aufgabe), "{x} {Kurs");
}

TEST(FehlertextTest, MeldungMitSchlusspunkt) {
    EXPECT_EQ(Fehlertext(std::make_exception_ptr(std::runtime_error("kaputt"))), "kaputt.");
    EXPECT_EQ(Fehlertext(std::make_exception_ptr(std::bad_alloc())), "Zu wenig Arbeitsspeicher.");
    EXPECT_EQ(Fehlertext(std::make_exception_ptr(42)), "Unbekannter Fehler.");
}

struct EnterFall {
    Art art;
    bool umschalt, strg, alt;
    bool klickt;
};

class EnterKlicktTest : public ::testing::TestWithParam<EnterFall> {};

TEST_P(EnterKlicktTest, NurKnoepfeOhneUmschaltung) {
    const EnterFall& f = GetParam();
    EXPECT_EQ(EnterKlickt(f.art, f.umschalt, f.strg, f.alt), f.klickt);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, EnterKlicktTest,
                         ::testing::Values(EnterFall{Art::Button, false, false, false, true},
                                           EnterFall{Art::Button, true, false, false, false},
                                           EnterFall{Art::Button, false, true, false, false},
                                           EnterFall{Art::Button, false, false, true, false},
                                           EnterFall{Art::CheckBox, false, false, false, false},
                                           EnterFall{Art::Edit, false, false, false, false}));

// ---- The handlers' steps ------------------------------------------------------------------

// A front end that records what the steps ask of it, verb and control, and keeps each control's
// text and visibility. The picture area's holder reads real files: each test runs in a folder of
// its own whose img/ holds the design-time picture under every name.
struct FakeOberflaeche : Oberflaeche {
    std::vector<std::string> aufrufe;
    std::array<std::string, kSteuerelemente.size()> texte;
    std::array<bool, kSteuerelemente.size()> sichtbar{};
    std::vector<std::string> urteile;
    std::vector<std::string> beschreibungen;
    std::vector<std::pair<std::size_t, Zugangstexte>> zugang;
    int piepser = 0;
    bool angehakt = false;
    // A desktop's box is closed when it returns; set, the box returns open, as the browser's
    // does, and the waiting handler's handle lands in `ablage`.
    bool offen = false;
    Handlung::Griff ablage;

    void rufe(const char* verb, std::size_t steuerelement) {
        aufrufe.push_back(std::string(verb) + " " + kSteuerelemente.at(steuerelement).name);
    }
    void SetzeText(std::size_t steuerelement, const std::string& text) override {
        rufe("SetzeText", steuerelement);
        texte.at(steuerelement) = text;
    }
    void LeereText(std::size_t steuerelement) noexcept override {
        rufe("LeereText", steuerelement);
        texte.at(steuerelement).clear();
    }
    std::string LiesText(std::size_t steuerelement) override {
        rufe("LiesText", steuerelement);
        return texte.at(steuerelement);
    }
    void Zeige(std::size_t steuerelement, bool ja) override {
        rufe("Zeige", steuerelement);
        sichtbar.at(steuerelement) = ja;
    }
    bool Angehakt(std::size_t steuerelement) override {
        rufe("Angehakt", steuerelement);
        return angehakt;
    }
    void Neuzeichnen(std::size_t steuerelement) override { rufe("Neuzeichnen", steuerelement); }
    Kasten ZeigeKasten(const std::string& text) override {
        aufrufe.push_back("ZeigeKasten");
        urteile.push_back(text);
        return offen ? Kasten(ablage) : Kasten{};
    }
    void Piep() override {
        aufrufe.push_back("Piep");
        ++piepser;
    }
    void SetzeZugang(std::size_t steuerelement, const Zugangstexte& t) override {
        zugang.emplace_back(steuerelement, t);
    }
    void KuendigeAn(std::size_t steuerelement, const std::string& b) override {
        rufe("KuendigeAn", steuerelement);
        beschreibungen.push_back(b);
    }
    // The texts last handed over for a control.
    Zugangstexte Zugang(std::size_t steuerelement) const {
        for (auto i = zugang.rbegin(); i != zugang.rend(); ++i) {
            if (i->first == steuerelement) {
                return i->second;
            }
        }
        return {};
    }
    std::size_t Anzahl(const std::string& aufruf) const {
        return std::size_t(std::count(aufrufe.begin(), aufrufe.end(), aufruf));
    }
};

class AblaufTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        alterOrdner_ = fs::current_path();
        std::string muster = (fs::temp_directory_path() / "wendaro-form-XXXXXX").string();
        ASSERT_NE(::mkdtemp(muster.data()), nullptr);
        ordner_ = muster;
        fs::create_directories(ordner_ / "img");
        for (int grad : {60, 90, 120, 150, 180, 270, 450}) {
            for (const char* richtung : {"rechts", "links"}) {
                std::ofstream(ordner_ / "img" / (std::to_string(grad) + "-" + richtung + ".jpg"),
                              std::ios::binary)
                    .write(reinterpret_cast<const char*>(kEntwurfsbild),
                           std::streamsize(kEntwurfsbildGroesse));
            }
        }
        fs::current_path(ordner_);
    }
    void TearDown() override {
        std::filesystem::current_path(alterOrdner_);
        std::filesystem::remove_all(ordner_);
    }

    // Heading 300, 90 degrees to the right: the correct heading is 30.
    void StelleAufgabe() {
        zufall_.ziehungen = {300, 1, 0};
        ablauf_.NeueZahlen();
        oberflaeche_.aufrufe.clear();
    }

    std::filesystem::path alterOrdner_;
    std::filesystem::path ordner_;
    SteuerbareUhr uhr_;
    SkriptZufall zufall_;
    Uebung uebung_{uhr_, zufall_};
    FakeOberflaeche oberflaeche_;
    Ablauf ablauf_{uebung_, oberflaeche_, 24};
};

// The steps of a new task (heading 010, 60 to the left), and of a submit up to its box.
const std::vector<std::string> kNeueAufgabe{"SetzeText AktKursLabel", "SetzeText AndersKurslabel",
                                            "Neuzeichnen Kursbild", "KuendigeAn EndkursEdit"};
const std::vector<std::string> kBisZumKasten{"LiesText EndkursEdit", "ZeigeKasten"};

TEST_F(AblaufTest, FormCreateSaetUndStelltDieErsteAufgabe) {
    uhr_.mitternacht = 12345;
    zufall_.ziehungen = {5, 6, 9};
    ablauf_.FormCreate();
    EXPECT_EQ(zufall_.saaten, std::vector<std::uint32_t>{12345});
    EXPECT_EQ(oberflaeche_.aufrufe,
              (std::vector<std::string>{"SetzeText AktKursLabel", "SetzeText AndersKurslabel",
                                        "Neuzeichnen Kursbild", "KuendigeAn EndkursEdit"}));
    EXPECT_EQ(oberflaeche_.texte[id::AktKursLabel], "005");
    EXPECT_EQ(oberflaeche_.texte[id::AndersKurslabel], "450 \xB0 links");
    EXPECT_EQ(ablauf_.Beschreibung(), "Aktueller Kurs 005, Ver\xE4nderung 450 \xB0 links");
    // The picture asked for is the drawn turn's own, 450 and not 90.
    ASSERT_NE(ablauf_.Kursbildhalter().Bild(), nullptr);
    EXPECT_EQ(ablauf_.Kursbildhalter().BildschirmTiefe(), 24);
}

TEST_F(AblaufTest, JedesSteuerelementHoertSeineTexte) {
    zufall_.ziehungen = {30, 1, 0};
    ablauf_.FormCreate();
    // Every control got its texts, and the task's ones name the task on show.
    for (std::size_t i = 0; i < kSteuerelemente.size(); ++i) {
        EXPECT_EQ(oberflaeche_.Zugang(i).name,
                  Zugangstext(kSteuerelemente[i].zugangName, {"030", "90 \xB0 rechts"}))
            << kSteuerelemente[i].name;
    }
    EXPECT_EQ(oberflaeche_.Zugang(id::AktKursLabel).name, "Aktueller Kurs 030");
    EXPECT_EQ(oberflaeche_.Zugang(id::AndersKurslabel).name, "Ver\xE4nderung 90 \xB0 rechts");
    EXPECT_EQ(oberflaeche_.Zugang(id::Kursbild),
              (Zugangstexte{"Bild der Kurs\xE4nderung", "90 \xB0 rechts"}));
    EXPECT_EQ(oberflaeche_.Zugang(id::EndkursEdit),
              (Zugangstexte{"Endkurs", "Aktueller Kurs 030, Ver\xE4nderung 90 \xB0 rechts"}));
    EXPECT_EQ(oberflaeche_.Zugang(id::GoButton), (Zugangstexte{"OK", "Antwort pr\xFC"
                                                                     "fen"}));
    // A new task hands over only what changed: the turn stays, so does the picture's text.
    oberflaeche_.zugang.clear();
    zufall_.ziehungen = {100, 1, 0};
    ablauf_.NeuButtonClick();
    std::vector<std::size_t> geaendert;
    for (const auto& [steuerelement, texte] : oberflaeche_.zugang) {
        geaendert.push_back(steuerelement);
    }
    EXPECT_EQ(geaendert, (std::vector<std::size_t>{id::AktKursLabel, id::EndkursEdit}));
}

TEST_F(AblaufTest, AbgabeInDieserReihenfolge) {
    StelleAufgabe();
    oberflaeche_.texte[id::EndkursEdit] = "30";
    uhr_.ticks = 12345;
    zufall_.ziehungen = {10, 0, 9};
    std::uint16_t key = 13;
    Handlung handlung = ablauf_.EndkursEditKeyDown(key);
    EXPECT_TRUE(handlung.Fertig());
    EXPECT_NO_THROW(handlung.Ende());
    EXPECT_EQ(key, 13);
    EXPECT_EQ(
        oberflaeche_.aufrufe,
        (std::vector<std::string>{"LiesText EndkursEdit", "ZeigeKasten", "SetzeText AktKursLabel",
                                  "SetzeText AndersKurslabel", "Neuzeichnen Kursbild",
                                  "KuendigeAn EndkursEdit", "LeereText EndkursEdit"}));
    EXPECT_EQ(oberflaeche_.urteile,
              std::vector<std::string>{texte::Urteilstext(true, "", "12,345")});
    EXPECT_EQ(oberflaeche_.beschreibungen.back(),
              "Aktueller Kurs 010, Ver\xE4nderung 60 \xB0 links");
}

TEST_F(AblaufTest, NichtUmwandelbarerTextBleibtStehen) {
    StelleAufgabe();
    oberflaeche_.texte[id::EndkursEdit] = "2147483648";
    EXPECT_THROW(ablauf_.GoButtonClick().Ende(), EConvertError);
    EXPECT_EQ(oberflaeche_.aufrufe, std::vector<std::string>{"LiesText EndkursEdit"});
    EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "2147483648");
}

TEST_F(AblaufTest, BildfehlerNachDemUrteilLeertDasFeldTrotzdem) {
    StelleAufgabe();
    const JpegBild* vorher = ablauf_.Kursbildhalter().Bild();
    oberflaeche_.texte[id::EndkursEdit] = "7";
    std::filesystem::remove("img/60-links.jpg");
    zufall_.ziehungen = {10, 0, 9};
    EXPECT_THROW(ablauf_.GoButtonClick().Ende(), EFOpenError);
    EXPECT_EQ(oberflaeche_.urteile.size(), 1u);
    // The new task's texts are on show and described, the picture before stays, and the field
    // is empty.
    EXPECT_EQ(oberflaeche_.aufrufe.back(), "LeereText EndkursEdit");
    EXPECT_EQ(oberflaeche_.Anzahl("Neuzeichnen Kursbild"), 0u);
    EXPECT_EQ(ablauf_.Kursbildhalter().Bild(), vorher);
    EXPECT_EQ(oberflaeche_.beschreibungen.back(),
              "Aktueller Kurs 010, Ver\xE4nderung 60 \xB0 links");
    EXPECT_EQ(oberflaeche_.Zugang(id::AktKursLabel).name, "Aktueller Kurs 010");
    EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "");
}

TEST_F(AblaufTest, NeueAufgabeLaesstDasFeld) {
    StelleAufgabe();
    oberflaeche_.texte[id::EndkursEdit] = "12";
    ablauf_.Klick(Ereignis::NeuButtonClick).Ende();
    EXPECT_EQ(oberflaeche_.Anzahl("LeereText EndkursEdit"), 0u);
    EXPECT_EQ(oberflaeche_.Anzahl("KuendigeAn EndkursEdit"), 1u);
    EXPECT_TRUE(oberflaeche_.urteile.empty());
    EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "12");
}

TEST_F(AblaufTest, KlickFuehrtDenSchrittDesSteuerelements) {
    StelleAufgabe();
    oberflaeche_.texte[id::EndkursEdit] = "30";
    zufall_.ziehungen = {10, 0, 9};
    ablauf_.Klick(Element(id::GoButton).ereignis).Ende();
    EXPECT_EQ(oberflaeche_.urteile.size(), 1u);
    oberflaeche_.angehakt = true;
    ablauf_.Klick(Element(id::CheckBox1).ereignis).Ende();
    EXPECT_TRUE(oberflaeche_.sichtbar[id::AndersKurslabel]);
    // Labels, the picture and the field have no click.
    oberflaeche_.aufrufe.clear();
    for (std::size_t i : {id::Label1, id::Kursbild, id::EndkursEdit}) {
        ablauf_.Klick(Element(i).ereignis).Ende();
    }
    EXPECT_TRUE(oberflaeche_.aufrufe.empty());
}

TEST_F(AblaufTest, TastenfilterUndAndereTasten) {
    StelleAufgabe();
    for (char c : std::string("0123456789\b\n")) {
        char key = c;
        ablauf_.EndkursEditKeyPress(key);
        EXPECT_EQ(key, c);
    }
    EXPECT_EQ(oberflaeche_.piepser, 0);
    for (char c : std::string("a \r\x1b\x16-+.,\xE4")) {
        char key = c;
        ablauf_.EndkursEditKeyPress(key);
        EXPECT_EQ(key, 0);
    }
    EXPECT_EQ(oberflaeche_.piepser, 10);
    // Only Enter submits, from the field and from the window alike.
    for (std::uint16_t code : {9, 27, 32, 46, 65}) {
        std::uint16_t key = code;
        ablauf_.FormKeyDown(key).Ende();
        ablauf_.EndkursEditKeyDown(key).Ende();
    }
    EXPECT_TRUE(oberflaeche_.urteile.empty());
    std::uint16_t enter = 13;
    ablauf_.FormKeyDown(enter).Ende();
    EXPECT_EQ(oberflaeche_.urteile.size(), 1u);
}

TEST_F(AblaufTest, HakenZeigtUndVerbirgtDieTextform) {
    oberflaeche_.angehakt = true;
    ablauf_.CheckBox1Click();
    // The box's state, then the turn as text, then its label.
    EXPECT_EQ(
        oberflaeche_.aufrufe,
        (std::vector<std::string>{"Angehakt CheckBox1", "Zeige AndersKurslabel", "Zeige Label2"}));
    EXPECT_TRUE(oberflaeche_.sichtbar[id::AndersKurslabel]);
    EXPECT_TRUE(oberflaeche_.sichtbar[id::Label2]);
    oberflaeche_.angehakt = false;
    ablauf_.CheckBox1Click();
    EXPECT_FALSE(oberflaeche_.sichtbar[id::AndersKurslabel]);
    EXPECT_FALSE(oberflaeche_.sichtbar[id::Label2]);
}

TEST_F(AblaufTest, KlickNachSteuerelement) {
    // Only the buttons and the check box have a step; any other index, also none of the
    // window's, does nothing.
    std::map<std::size_t, std::vector<std::string>> schritte{
        {id::GoButton, kBisZumKasten},
        {id::NeuButton, kNeueAufgabe},
        {id::CheckBox1, {"Angehakt CheckBox1", "Zeige AndersKurslabel", "Zeige Label2"}}};
    schritte[id::GoButton].insert(schritte[id::GoButton].end(), kNeueAufgabe.begin(),
                                  kNeueAufgabe.end());
    schritte[id::GoButton].push_back("LeereText EndkursEdit");

    std::vector<std::size_t> indizes;
    for (std::size_t i = 0; i < kSteuerelemente.size(); ++i) {
        indizes.push_back(i);
    }
    for (std::size_t i : {kSteuerelemente.size(), Ablauf::kFenster}) {
        indizes.push_back(i);
    }
    for (std::size_t i : indizes) {
        StelleAufgabe();
        oberflaeche_.texte[id::EndkursEdit] = "30";
        zufall_.ziehungen = {10, 0, 9};
        ablauf_.Klick(i).Ende();
        EXPECT_EQ(oberflaeche_.aufrufe, schritte[i]) << "control " << i;
    }
}

// ---- A box that returns open, the browser's ---------------------------------------------

// A handler that waits at two boxes and fails after the second.
Handlung ZweiKaesten(Handlung::Griff& ablage, std::vector<int>& schritte) {
    schritte.push_back(1);
    co_await Kasten(ablage);
    schritte.push_back(2);
    co_await Kasten(ablage);
    schritte.push_back(3);
    throw std::runtime_error("nach dem zweiten Kasten");
}

// The boxes return open; the test resumes the waiting handler as the page does once a box is
// closed, the Handlung let go (as the boundary does) or still held.
class OffenerKastenTest : public AblaufTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        AblaufTest::SetUp();
        oberflaeche_.offen = true;
    }
    bool Losgelassen() const { return GetParam(); }
};

TEST_P(OffenerKastenTest, AbgabeWartetAmKastenUndGehtDanachWieAmDesktopWeiter) {
    const auto abgabe = [this] {
        StelleAufgabe();
        oberflaeche_.texte[id::EndkursEdit] = "30";
        zufall_.ziehungen = {10, 0, 9};
        return ablauf_.GoButtonClick();
    };
    oberflaeche_.offen = false;
    abgabe().Ende();
    const std::vector<std::string> amDesktop = oberflaeche_.aufrufe;
    oberflaeche_.offen = true;

    Handlung handlung = abgabe();
    // Judged and shown; the next task and the emptied field wait for the box.
    EXPECT_FALSE(handlung.Fertig());
    EXPECT_EQ(oberflaeche_.aufrufe, kBisZumKasten);
    EXPECT_EQ(oberflaeche_.texte[id::AktKursLabel], "300");
    EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "30");
    ASSERT_TRUE(oberflaeche_.ablage);

    if (Losgelassen()) {
        handlung.Loslassen();
    }
    EXPECT_NO_THROW(Handlung::Fortsetzen(oberflaeche_.ablage));
    EXPECT_TRUE(handlung.Fertig());
    EXPECT_NO_THROW(handlung.Ende());
    EXPECT_EQ(oberflaeche_.aufrufe, amDesktop);
    EXPECT_EQ(oberflaeche_.urteile.back(), oberflaeche_.urteile.front());
    EXPECT_EQ(oberflaeche_.texte[id::AktKursLabel], "010");
    EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "");
}

TEST_P(OffenerKastenTest, BildfehlerNachDemKastenLeertDasFeldTrotzdem) {
    StelleAufgabe();
    oberflaeche_.texte[id::EndkursEdit] = "7";
    std::filesystem::remove("img/60-links.jpg");
    zufall_.ziehungen = {10, 0, 9};
    Handlung handlung = ablauf_.GoButtonClick();
    ASSERT_FALSE(handlung.Fertig());
    EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "7");

    if (Losgelassen()) {
        // The resumer is the only one left to hear of it.
        handlung.Loslassen();
        EXPECT_THROW(Handlung::Fortsetzen(oberflaeche_.ablage), EFOpenError);
    } else {
        EXPECT_NO_THROW(Handlung::Fortsetzen(oberflaeche_.ablage));
        ASSERT_TRUE(handlung.Fertig());
        EXPECT_THROW(handlung.Ende(), EFOpenError);
        EXPECT_THROW(handlung.Ende(), EFOpenError); // kept, not used up
    }
    EXPECT_EQ(oberflaeche_.aufrufe.back(), "LeereText EndkursEdit");
    EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "");
    EXPECT_EQ(oberflaeche_.texte[id::AktKursLabel], "010");
}

TEST_P(OffenerKastenTest, ZweiKaestenNacheinander) {
    std::vector<int> schritte;
    Handlung handlung = ZweiKaesten(oberflaeche_.ablage, schritte);
    EXPECT_EQ(schritte, std::vector<int>{1});
    if (Losgelassen()) {
        handlung.Loslassen();
    }
    // Resumed at the first box, it waits at the second: nothing to throw yet.
    EXPECT_NO_THROW(Handlung::Fortsetzen(oberflaeche_.ablage));
    EXPECT_EQ(schritte, (std::vector<int>{1, 2}));
    EXPECT_EQ(handlung.Fertig(), Losgelassen());
    if (Losgelassen()) {
        EXPECT_THROW(Handlung::Fortsetzen(oberflaeche_.ablage), std::runtime_error);
    } else {
        EXPECT_THROW(handlung.Ende(), std::logic_error); // still waiting
        EXPECT_NO_THROW(Handlung::Fortsetzen(oberflaeche_.ablage));
        EXPECT_THROW(handlung.Ende(), std::runtime_error);
    }
    EXPECT_EQ(schritte, (std::vector<int>{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Handlung, OffenerKastenTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Losgelassen" : "Gehalten";
                         });

// ---- The key's order (Taste), against the browser's open box ------------------------------

struct TastenFall {
    const char* name;
    std::size_t steuerelement;
    std::uint16_t key;
    std::string zeichen;
    bool umschalt, strg, alt;
    std::string durch;
    std::vector<std::string> aufrufe; // what the front end is asked, in order
    std::string feld = "30";          // the field's text before the key
    std::size_t fehler = 0;           // error boxes
};

// A failed case is named, not dumped as bytes.
void PrintTo(const TastenFall& f, std::ostream* os) {
    *os << f.name;
}

// Enter's key-down opens the box; its character, refused, beeps while the box is open.
const std::vector<std::string> kEnterImFeld{"LiesText EndkursEdit", "ZeigeKasten", "Piep"};

class TasteTest : public AblaufTest, public ::testing::WithParamInterface<TastenFall> {};

TEST_P(TasteTest, SchritteUndDurchgelasseneZeichen) {
    const TastenFall& f = GetParam();
    oberflaeche_.offen = true;
    StelleAufgabe();
    oberflaeche_.texte[id::EndkursEdit] = f.feld;
    zufall_.ziehungen = {10, 0, 9};
    fehlerJetzt.clear();
    fehlerImProtokoll = &oberflaeche_.aufrufe;
    std::string durch = "vorher";
    ablauf_.Taste(f.steuerelement, f.key, f.zeichen, f.umschalt, f.strg, f.alt, durch);
    fehlerImProtokoll = nullptr;
    EXPECT_EQ(oberflaeche_.aufrufe, f.aufrufe);
    EXPECT_EQ(durch, f.durch);
    // Only a submit waits, at its verdict box, let go to its resumer; the test then closes it.
    if (!oberflaeche_.urteile.empty()) {
        EXPECT_NO_THROW(Handlung::Fortsetzen(oberflaeche_.ablage));
        EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "");
    }
    EXPECT_EQ(fehlerJetzt.size(), f.fehler);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TasteTest,
    ::testing::Values(
        TastenFall{"FeldEnter", id::EndkursEdit, 13, "\r", false, false, false, "", kEnterImFeld},
        // A submit that fails: its error box opens first, and the refused Enter beeps with it
        // there, as the desktop delivers the character while the box is open.
        TastenFall{"FeldEnterFehler",
                   id::EndkursEdit,
                   13,
                   "\r",
                   false,
                   false,
                   false,
                   "",
                   {"LiesText EndkursEdit", "Fehlerbox", "Piep"},
                   "2147483648",
                   1},
        TastenFall{"FeldZiffer", id::EndkursEdit, '7', "7", false, false, false, "7", {}},
        TastenFall{"FeldRuecktaste", id::EndkursEdit, 8, "\b", false, false, false, "\b", {}},
        TastenFall{"FeldBuchstabe", id::EndkursEdit, 'A', "a", false, false, false, "", {"Piep"}},
        // Several characters at once (an input method's): each filtered, in order.
        TastenFall{
            "FeldMehrereZeichen", id::EndkursEdit, 0, "1a2", false, false, false, "12", {"Piep"}},
        TastenFall{"FeldOhneZeichen", id::EndkursEdit, 46, "", false, false, false, "", {}},
        TastenFall{"OkEnter", id::GoButton, 13, "\r", false, false, false, "", kBisZumKasten},
        TastenFall{"OkUmschaltEnter", id::GoButton, 13, "\r", true, false, false, "", {}},
        TastenFall{"OkStrgEnter", id::GoButton, 13, "\r", false, true, false, "", {}},
        TastenFall{"OkAltEnter", id::GoButton, 13, "\r", false, false, true, "", {}},
        // Space clicks by the button's own click, not here.
        TastenFall{"OkLeertaste", id::GoButton, 32, " ", false, false, false, "", {}},
        TastenFall{"NeuEnter", id::NeuButton, 13, "\r", false, false, false, "", kNeueAufgabe},
        TastenFall{"HakenEnter", id::CheckBox1, 13, "\r", false, false, false, "", {}},
        TastenFall{"LabelEnter", id::Label1, 13, "\r", false, false, false, "", {}},
        TastenFall{"FensterEnter", Ablauf::kFenster, 13, "\r", false, false, false, "",
                   kBisZumKasten},
        TastenFall{"FensterBuchstabe", Ablauf::kFenster, 'A', "a", false, false, false, "", {}},
        TastenFall{
            "KeinSteuerelement", kSteuerelemente.size(), 13, "\r", false, false, false, "", {}}),
    [](const ::testing::TestParamInfo<TastenFall>& info) { return std::string(info.param.name); });

// ---- The error boundary -------------------------------------------------------------------

class FehlergrenzeTest : public AblaufTest {
protected:
    void SetUp() override {
        AblaufTest::SetUp();
        fehlerJetzt.clear();
        fehlerNachDemZeichnen.clear();
    }
};

template <class Art> bool Ist(std::exception_ptr fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const Art&) {
        return true;
    } catch (...) {
        return false;
    }
}

TEST_F(FehlergrenzeTest, FertigeHandlungZeigtIhrenFehler) {
    StelleAufgabe();
    oberflaeche_.texte[id::EndkursEdit] = "2147483648";
    Sicher([&] { return ablauf_.GoButtonClick(); });
    ASSERT_EQ(fehlerJetzt.size(), 1u);
    EXPECT_TRUE(Ist<EConvertError>(fehlerJetzt[0]));

    // One that ended well shows none.
    oberflaeche_.texte[id::EndkursEdit] = "30";
    zufall_.ziehungen = {10, 0, 9};
    Sicher([&] { return ablauf_.GoButtonClick(); });
    EXPECT_EQ(fehlerJetzt.size(), 1u);
    EXPECT_EQ(oberflaeche_.urteile.size(), 1u);

    // A plain handler's error too, at once; a paint's after the paint.
    Sicher([] { throw std::runtime_error("Handler"); });
    SicherImZeichnen([] { throw std::bad_alloc(); });
    ASSERT_EQ(fehlerJetzt.size(), 2u);
    EXPECT_TRUE(Ist<std::runtime_error>(fehlerJetzt[1]));
    ASSERT_EQ(fehlerNachDemZeichnen.size(), 1u);
    EXPECT_TRUE(Ist<std::bad_alloc>(fehlerNachDemZeichnen[0]));
}

TEST_F(FehlergrenzeTest, WartendeHandlungZeigtIhrenFehlerBeimFortsetzen) {
    oberflaeche_.offen = true;
    StelleAufgabe();
    oberflaeche_.texte[id::EndkursEdit] = "7";
    std::filesystem::remove("img/60-links.jpg");
    zufall_.ziehungen = {10, 0, 9};
    Sicher([&] { return ablauf_.GoButtonClick(); });
    EXPECT_TRUE(fehlerJetzt.empty());
    ASSERT_TRUE(oberflaeche_.ablage);
    // Its boundary has let it go: resumed under the boundary again, its error reaches the box.
    Sicher([&] { Handlung::Fortsetzen(oberflaeche_.ablage); });
    ASSERT_EQ(fehlerJetzt.size(), 1u);
    EXPECT_TRUE(Ist<EFOpenError>(fehlerJetzt[0]));
    EXPECT_EQ(oberflaeche_.texte[id::EndkursEdit], "");
}

} // namespace
} // namespace wendaro::form
