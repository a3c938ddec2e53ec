// Prints the window's facts straight from its description in form/ and the texts of base/Texte.h,
// so that the test scripts read them rather than write them again. Texts in UTF-8.
//   fensterdaten         bash assignments, for eval
//   fensterdaten --json  the same as one JSON object
// The facts, named as in form/Layout.h:
//   kTitel, kCaption                the boxes' title, the window's caption
//   kLinks, kOben                   the window's outer top-left corner on the screen
//   kClientBreite, kClientHoehe     its client area
//   kEntwurfsNullHoehe              the window font's "0" at 96 dpi, which scaling compares with
//   kSteuerelemente                 the controls' names, in the layout's order (a list)
//   kArt, kOrt, kText, kSichtbar    by a control's name: Label, Bild, Edit, Button or CheckBox;
//                                   "left,top,width,height"; the text at creation; 1 or 0
//   kUrteilRichtig, kUrteilFalsch   the verdict as the engine writes it; {Kurs} stands for the
//                                   correct heading, {Zeit} for the seconds
//   kFehlerGanzzahl, kFehlerDatei   the error box's text for an answer that is no integer
//                                   ({Text}) and for a picture that cannot be opened ({Datei})

#include "base/Texte.h"
#include "exercise/Konvertierung.h"
#include "form/Layout.h"
#include "form/Regeln.h"
#include "pictures/Bildfehler.h"
#include "tests/support/Zeichensatz.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace wendaro;

// A value: a number, printed as it is, or a text, quoted.
struct Wert {
    std::string text;
    bool zahl = false;
};

Wert Zahl(int zahl) {
    return {std::to_string(zahl), true};
}

Wert Text(const std::string& cp1252) {
    return {pruefung::Utf8(cp1252), false};
}

struct Fakten {
    std::vector<std::pair<std::string, Wert>> einzeln;
    std::vector<std::string> namen;
    // Per control, in the order of namen.
    std::vector<std::pair<std::string, std::vector<Wert>>> jeSteuerelement;
};

// The error box's text for what the function throws.
template <class Werfen> std::string FehlertextVon(Werfen werfen) {
    try {
        werfen();
    } catch (...) {
        return form::Fehlertext(std::current_exception());
    }
    throw std::logic_error("no error thrown");
}

const char* Artname(form::Art art) {
    switch (art) {
    case form::Art::Label:
        return "Label";
    case form::Art::Bild:
        return "Bild";
    case form::Art::Edit:
        return "Edit";
    case form::Art::Button:
        return "Button";
    case form::Art::CheckBox:
        return "CheckBox";
    }
    return "?";
}

Fakten Sammle() {
    Fakten f;
    f.einzeln = {
        {"kTitel", Text(form::kTitel)},
        {"kCaption", Text(form::kCaption)},
        {"kLinks", Zahl(form::kLinks)},
        {"kOben", Zahl(form::kOben)},
        {"kClientBreite", Zahl(form::kClientBreite)},
        {"kClientHoehe", Zahl(form::kClientHoehe)},
        {"kEntwurfsNullHoehe", Zahl(form::kEntwurfsNullHoehe)},
        {"kUrteilRichtig", Text(texte::Urteilstext(true, "{Kurs}", "{Zeit}"))},
        {"kUrteilFalsch", Text(texte::Urteilstext(false, "{Kurs}", "{Zeit}"))},
        {"kFehlerGanzzahl", Text(FehlertextVon([] { (void)StrToInt("{Text}"); }))},
        {"kFehlerDatei", Text(FehlertextVon([] { throw OeffnenFehler("{Datei}"); }))},
    };
    std::vector<Wert> arten, orte, beschriftungen, sichtbar;
    for (const form::Steuerelement& s : form::kSteuerelemente) {
        f.namen.push_back(s.name);
        arten.push_back({Artname(s.art), false});
        const form::Rechteck& o = s.ort;
        orte.push_back({std::to_string(o.links) + "," + std::to_string(o.oben) + "," +
                            std::to_string(o.breite) + "," + std::to_string(o.hoehe),
                        false});
        beschriftungen.push_back(Text(s.text));
        sichtbar.push_back(Zahl(s.sichtbar ? 1 : 0));
    }
    f.jeSteuerelement = {
        {"kArt", arten}, {"kOrt", orte}, {"kText", beschriftungen}, {"kSichtbar", sichtbar}};
    return f;
}

// bash's $'...' quoting: nothing in it expands, and a control character is an escape.
std::string Bash(const Wert& w) {
    if (w.zahl) {
        return w.text;
    }
    std::string aus = "$'";
    for (const char c : w.text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '\'') {
            aus += '\\';
            aus += c;
        } else if (c == '\r') {
            aus += "\\r";
        } else if (c == '\n') {
            aus += "\\n";
        } else if (b < 0x20 || b == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            aus += hex;
        } else {
            aus += c;
        }
    }
    return aus + "'";
}

std::string Json(const Wert& w) {
    if (w.zahl) {
        return w.text;
    }
    std::string aus = "\"";
    for (const char c : w.text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"') {
            aus += '\\';
            aus += c;
        } else if (b < 0x20 || b == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04X", b);
            aus += hex;
        } else {
            aus += c;
        }
    }
    return aus + "\"";
}

void DruckeBash(const Fakten& f) {
    for (const auto& [name, wert] : f.einzeln) {
        std::printf("%s=%s\n", name.c_str(), Bash(wert).c_str());
    }
    std::printf("kSteuerelemente=(");
    for (std::size_t i = 0; i < f.namen.size(); ++i) {
        std::printf("%s%s", i ? " " : "", f.namen[i].c_str());
    }
    std::printf(")\n");
    // Global even where the assignments are evaluated inside a function.
    for (const auto& [name, werte] : f.jeSteuerelement) {
        std::printf("declare -gA %s=(", name.c_str());
        for (std::size_t i = 0; i < werte.size(); ++i) {
            std::printf("%s[%s]=%s", i ? " " : "", f.namen[i].c_str(), Bash(werte[i]).c_str());
        }
        std::printf(")\n");
    }
}

void DruckeJson(const Fakten& f) {
    std::printf("{\n");
    for (const auto& [name, wert] : f.einzeln) {
        std::printf("  \"%s\": %s,\n", name.c_str(), Json(wert).c_str());
    }
    std::printf("  \"kSteuerelemente\": [");
    for (std::size_t i = 0; i < f.namen.size(); ++i) {
        std::printf("%s\"%s\"", i ? ", " : "", f.namen[i].c_str());
    }
    std::printf("]");
    for (const auto& [name, werte] : f.jeSteuerelement) {
        std::printf(",\n  \"%s\": {", name.c_str());
        for (std::size_t i = 0; i < werte.size(); ++i) {
            std::printf("%s\"%s\": %s", i ? ", " : "", f.namen[i].c_str(), Json(werte[i]).c_str());
        }
        std::printf("}");
    }
    std::printf("\n}\n");
}

} // namespace

int main(int argc, char** argv) {
    const std::string art = argc == 2 ? argv[1] : "";
    if (argc > 2 || (argc == 2 && art != "--json")) {
        std::fprintf(stderr, "usage: fensterdaten [--json]\n");
        return 2;
    }
    try {
        const Fakten f = Sammle();
        if (art == "--json") {
            DruckeJson(f);
        } else {
            DruckeBash(f);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fensterdaten: %s\n", e.what());
        return 1;
    }
    return 0;
}
