// The native core's answers, for the browser tests to hold the WebAssembly build against. Texts
// are printed in UTF-8.
//   kern_nativ aufgaben SEED N   the first N tasks from the seed, one a line:
//                                heading TAB turn TAB picture file TAB correct heading
//   kern_nativ bild FILE         the picture as the window loads and draws it: "ok WIDTH HEIGHT",
//                                or the error box's text
//   kern_nativ antwort SEED MS TEXT  the first task from the seed answered with TEXT after MS
//                                milliseconds: the verdict box's text, or the error box's

#include "exercise/Uebung.h"
#include "form/Regeln.h"
#include "pictures/Bildhalter.h"
#include "pictures/Kursbilddatei.h"
#include "tests/support/Zeichensatz.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using namespace wendaro;

using pruefung::Utf8;

// The clock of a run seeded with a given time of day.
struct Saatuhr : Uhr {
    std::uint32_t saat = 0;
    std::uint32_t ticks = 0;
    std::uint32_t GetTickCount() override { return ticks; }
    std::uint32_t MillisekundenSeitMitternachtUtc() override { return saat; }
};

// Notes what a task shows.
struct Notiz : AufgabenAnzeige {
    std::string kurs, wendung, datei;
    void ZeigeAktKurs(const std::string& text) override { kurs = text; }
    void ZeigeVeraenderung(const std::string& text) override { wendung = text; }
    void LadeKursbild(std::int32_t grad, const std::string& richtung) override {
        datei = KursbildDatei(grad, richtung);
    }
    std::string LiesEndkurs() override { return endkurs; }
    std::string endkurs;
};

// A run of the engine from a seed, as the page makes one, with a display that notes the task.
struct Lauf {
    explicit Lauf(std::uint32_t saat) {
        uhr.saat = saat;
        uebung.Randomize();
    }
    Saatuhr uhr;
    SystemZufall zufall;
    Uebung uebung{uhr, zufall};
    Notiz notiz;
};

void Aufgaben(std::uint32_t saat, int anzahl) {
    Lauf lauf(saat);
    auto& [uhr, zufall, uebung, notiz] = lauf;
    for (int i = 0; i < anzahl; ++i) {
        uebung.NeueZahlen(notiz);
        const Uebungszustand& z = uebung.Zustand();
        std::printf("%s\t%s\t%s\t%d\n", Utf8(notiz.kurs).c_str(), Utf8(notiz.wendung).c_str(),
                    notiz.datei.c_str(), RichtigerKurs(z.AktKurs, z.Veraenderung, z.Richtung));
    }
}

void Antwort(std::uint32_t saat, std::uint32_t dauer, const std::string& text) {
    Lauf lauf(saat);
    auto& [uhr, zufall, uebung, notiz] = lauf;
    uebung.NeueZahlen(notiz);
    uhr.ticks = dauer;
    notiz.endkurs = text;
    try {
        std::printf("%s\n", Utf8(uebung.PruefeAntwort(notiz)).c_str());
    } catch (...) {
        std::printf("%s\n", Utf8(form::Fehlertext(std::current_exception())).c_str());
    }
}

void Bild(const std::string& datei) {
    Bildhalter halter(24);
    try {
        halter.LadeDatei(datei);
        const Bitmap* bild = halter.ZuZeichnen();
        std::printf("ok %d %d\n", bild ? bild->Breite() : 0, bild ? bild->Hoehe() : 0);
    } catch (...) {
        std::printf("%s\n", Utf8(form::Fehlertext(std::current_exception())).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string befehl = argc > 1 ? argv[1] : "";
    try {
        if (befehl == "aufgaben" && argc == 4) {
            Aufgaben(std::uint32_t(std::strtoul(argv[2], nullptr, 10)), std::atoi(argv[3]));
            return 0;
        }
        if (befehl == "antwort" && argc == 5) {
            Antwort(std::uint32_t(std::strtoul(argv[2], nullptr, 10)),
                    std::uint32_t(std::strtoul(argv[3], nullptr, 10)), argv[4]);
            return 0;
        }
        if (befehl == "bild" && argc == 3) {
            Bild(argv[2]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kern_nativ: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: kern_nativ aufgaben SEED N | antwort SEED MS TEXT | bild FILE\n");
    return 2;
}
