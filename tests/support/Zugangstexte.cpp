// Prints what a screen reader should hear of each control for the task on show, straight from
// the window's description in form/, so that the front ends' accessibility tests compare with
// the one source: one line per control, in the layout's order, UTF-8:
//   name TAB accessible name TAB accessible description
//   zugangstexte HEADING_TEXT TURN_TEXT     (both UTF-8, e.g. 030 "90 ° rechts")

#include "form/Layout.h"
#include "form/Regeln.h"

#include <iconv.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

std::string Wandle(const std::string& text, const char* nach, const char* von) {
    iconv_t cd = iconv_open(nach, von);
    if (cd == iconv_t(-1)) {
        throw std::runtime_error("iconv_open");
    }
    std::string ein = text;
    std::string aus(text.size() * 4 + 4, '\0');
    char* e = ein.data();
    char* a = aus.data();
    std::size_t eRest = ein.size();
    std::size_t aRest = aus.size();
    const std::size_t r = iconv(cd, &e, &eRest, &a, &aRest);
    iconv_close(cd);
    if (r == std::size_t(-1)) {
        throw std::runtime_error("cannot convert " + text);
    }
    aus.resize(aus.size() - aRest);
    return aus;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zugangstexte HEADING_TEXT TURN_TEXT\n");
        return 2;
    }
    try {
        const wendaro::form::Aufgabentexte aufgabe{Wandle(argv[1], "CP1252", "UTF-8"),
                                                   Wandle(argv[2], "CP1252", "UTF-8")};
        for (const auto& s : wendaro::form::kSteuerelemente) {
            const auto utf8 = [&](const char* vorlage) {
                return Wandle(wendaro::form::Zugangstext(vorlage, aufgabe), "UTF-8", "CP1252");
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
