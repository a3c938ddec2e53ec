// The floor page of the browser benchmark (bench/web/boden/index.html) writes the window out by
// hand; here it is held against the layout (form/Layout.h) and the texts (base/Texte.h): the
// window's size, each control's element, place, size, font, visibility and text in the layout's
// order, the fonts, the verdict box and the fourteen pictures. The page keeps one control to a
// line between <main> and </main>.

#include "base/Texte.h"
#include "base/Wendungen.h"
#include "form/Layout.h"
#include "pictures/Kursbilddatei.h"
#include "tests/support/Zeichensatz.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace wendaro;

namespace {

std::string Seite() {
    std::ifstream datei(WENDARO_BODEN_SEITE);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

// The first match's group 1 of `muster` in `text`; empty when none.
std::string Erstes(const std::string& text, const std::string& muster) {
    std::smatch m;
    return std::regex_search(text, m, std::regex(muster)) ? m.str(1) : std::string();
}

// "left: 80px; top: 8px" as {left: 80, top: 8}.
std::map<std::string, int> Stil(const std::string& stil) {
    std::map<std::string, int> werte;
    const std::regex eintrag(R"(([a-z-]+):\s*(\d+)px)");
    for (auto i = std::sregex_iterator(stil.begin(), stil.end(), eintrag);
         i != std::sregex_iterator(); ++i) {
        werte[i->str(1)] = std::stoi(i->str(2));
    }
    return werte;
}

std::set<std::string> Woerter(const std::string& text) {
    std::istringstream ein(text);
    std::set<std::string> woerter;
    for (std::string w; ein >> w;) {
        woerter.insert(w);
    }
    return woerter;
}

std::string Utf8(const char* cp1252) {
    return pruefung::Utf8(cp1252);
}

// The element and class the page gives each kind of control, and its font's classes.
struct Element {
    const char* tag;
    const char* klasse;
};

Element ElementDer(form::Art art) {
    switch (art) {
    case form::Art::Label:
        return {"div", "beschriftung"};
    case form::Art::Bild:
        return {"div", "bild"};
    case form::Art::Edit:
        return {"input", "feld"};
    case form::Art::Button:
        return {"button", "knopf"};
    case form::Art::CheckBox:
        return {"label", "wahl"};
    }
    return {"?", "?"};
}

std::set<std::string> SchriftKlassen(form::Schrift schrift) {
    switch (schrift) {
    case form::Schrift::Keine:
        return {};
    case form::Schrift::Fenster:
        return {"klein"};
    case form::Schrift::Gross:
        return {"gross"};
    case form::Schrift::GrossFett:
        return {"gross", "fett"};
    }
    return {"?"};
}

class BodenSeiteTest : public testing::Test {
protected:
    std::string seite = Seite();
};

TEST_F(BodenSeiteTest, FensterGroesse) {
    ASSERT_FALSE(seite.empty()) << WENDARO_BODEN_SEITE;
    const auto stil = Stil(Erstes(seite, R"(<main id="fenster" style="([^"]*)\")"));
    EXPECT_EQ(stil, (std::map<std::string, int>{{"width", form::kClientBreite},
                                                {"height", form::kClientHoehe}}));
}

TEST_F(BodenSeiteTest, SteuerelementeWieImLayout) {
    const std::string fenster = Erstes(seite, R"(<main[^>]*>\n([\s\S]*?)</main>)");
    std::vector<std::string> zeilen;
    std::istringstream ein(fenster);
    for (std::string z; std::getline(ein, z);) {
        zeilen.push_back(z);
    }
    ASSERT_EQ(zeilen.size(), form::kSteuerelemente.size()) << fenster;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const form::Steuerelement& s = form::Element(i);
        const std::string& z = zeilen[i];
        SCOPED_TRACE(std::string(s.name) + ": " + z);
        const Element e = ElementDer(s.art);
        EXPECT_EQ(Erstes(z, R"(^<([a-z]+))"), e.tag);
        std::set<std::string> klassen = Woerter(Erstes(z, R"#(class="([^"]*)")#"));
        EXPECT_EQ(klassen.erase(e.klasse), 1u);
        EXPECT_EQ(klassen, SchriftKlassen(s.schrift));
        // A label fits its text: only its corner is set.
        std::map<std::string, int> ort{{"left", s.ort.links}, {"top", s.ort.oben}};
        if (s.art != form::Art::Label) {
            ort["width"] = s.ort.breite;
            ort["height"] = s.ort.hoehe;
        }
        EXPECT_EQ(Stil(Erstes(z, R"#(style="([^"]*)")#")), ort);
        EXPECT_EQ(std::regex_search(Erstes(z, R"(^(<[^>]*>))"), std::regex(R"(\shidden[\s>])")),
                  !s.sichtbar);
        EXPECT_EQ(std::regex_replace(z, std::regex("<[^>]*>"), ""), Utf8(s.text));
    }
}

// The picture area's canvas is the area's size.
TEST_F(BodenSeiteTest, Leinwand) {
    const form::Rechteck& ort = form::Element(form::id::Kursbild).ort;
    const std::string leinwand = Erstes(seite, R"((<canvas[^>]*>))");
    EXPECT_EQ(Erstes(leinwand, R"#(width="(\d+)")#"), std::to_string(ort.breite));
    EXPECT_EQ(Erstes(leinwand, R"#(height="(\d+)")#"), std::to_string(ort.hoehe));
    EXPECT_EQ(Stil(Erstes(leinwand, R"#(style="([^"]*)")#")),
              (std::map<std::string, int>{{"width", ort.breite}, {"height", ort.hoehe}}));
}

TEST_F(BodenSeiteTest, Schriften) {
    const std::string art = std::string("\"") + form::kSchriftart + "\"";
    EXPECT_EQ(Erstes(seite, R"(\.gross \{ font: ([^;]*);)"),
              std::to_string(form::kGrosseSchriftPixel) + "px " + art + ", var(--ersatzschrift)");
    EXPECT_EQ(Erstes(seite, R"(\.klein \{ font: ([^;]*);)"),
              std::to_string(form::kFensterschriftPixel) + "px " + art + ", var(--ersatzschrift)");
}

// The box: the title, and a verdict as long as a wrong answer's, its lines broken by <br>.
TEST_F(BodenSeiteTest, Urteil) {
    // The box's markup is a JavaScript string written in pieces: joined first.
    const std::string kasten = std::regex_replace(
        Erstes(seite, R"(dialog\.innerHTML\s*=\s*([\s\S]*?);\n)"), std::regex(R"('\s*\+\s*')"), "");
    EXPECT_EQ(Erstes(kasten, R"(<div class="titel">([^<]*)</div>)"), Utf8(texte::kTitel));
    const std::string text = std::regex_replace(Erstes(kasten, R"(<p class="text">(.*?)</p>)"),
                                                std::regex("<br>"), texte::kZeilenende);
    EXPECT_EQ(text, Utf8(texte::Urteilstext(false, "123", "1,234").c_str()));
}

// The pictures it shows are the program's fourteen, by the program's file names.
TEST_F(BodenSeiteTest, Bilder) {
    const std::string bilder = Erstes(seite, R"(const BILDER = (.*);)");
    std::vector<std::int32_t> grade;
    const std::string liste = Erstes(bilder, R"(^\[([^\]]*)\])");
    const std::regex zahl(R"('(\d+)')");
    for (auto i = std::sregex_iterator(liste.begin(), liste.end(), zahl);
         i != std::sregex_iterator(); ++i) {
        grade.push_back(std::stoi(i->str(1)));
    }
    EXPECT_EQ(grade, std::vector<std::int32_t>(kWendungen.begin(), kWendungen.end()));
    std::vector<std::string> vorlagen;
    const std::regex vorlage(R"(`([^`]*)`)");
    for (auto i = std::sregex_iterator(bilder.begin(), bilder.end(), vorlage);
         i != std::sregex_iterator(); ++i) {
        vorlagen.push_back(i->str(1));
    }
    ASSERT_EQ(vorlagen.size(), 2u) << bilder;
    for (std::int32_t grad : kWendungen) {
        std::size_t n = 0;
        for (const char* richtung : {texte::kRechts, texte::kLinks}) {
            EXPECT_EQ(
                std::regex_replace(vorlagen[n++], std::regex(R"(\$\{g\})"), std::to_string(grad)),
                KursbildDatei(grad, richtung));
        }
    }
}

} // namespace
