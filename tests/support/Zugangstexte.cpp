// Prints what a screen reader should hear of each control for the task on show, straight from
// the window's description in form/, so that the front ends' accessibility tests compare with
// the one source: one line per control, in the layout's order, UTF-8:
//   name TAB accessible name TAB accessible description
//   zugangstexte HEADING_TEXT TURN_TEXT     (both UTF-8, e.g. 030 "90 ° rechts")

#include "form/Layout.h"
#include "form/Regeln.h"
#include "tests/support/Zeichensatz.h"

#include <cstdio>
#include <stdexcept>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zugangstexte HEADING_TEXT TURN_TEXT\n");
        return 2;
    }
    try {
        const wendaro::form::Aufgabentexte aufgabe{wendaro::pruefung::Cp1252(argv[1]),
                                                   wendaro::pruefung::Cp1252(argv[2])};
        for (const auto& s : wendaro::form::kSteuerelemente) {
            const auto utf8 = [&](const char* vorlage) {
                return wendaro::pruefung::Utf8(wendaro::form::Zugangstext(vorlage, aufgabe));
            };
            std::printf("%s\t%s\t%s\n", s.name, utf8(s.zugangName).c_str(),
                        utf8(s.zugangBeschreibung).c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zugangstexte: %s\n", e.what());
        return 1;
    }
    return 0;
}
