#pragma once

#include "Aufgabe.h"
#include "Laufzeit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A display that records what the engine hands it, and a clock the test sets by hand.
struct FakeAnzeige : wendaro::AufgabenAnzeige {
    std::vector<std::string> aufrufe;
    std::string aktKurs, veraenderung, endkurs;
    std::int32_t bildGrad = 0;
    std::string bildRichtung;
    std::function<void()> beimBild; // runs inside LadeKursbild

    void ZeigeAktKurs(const std::string& t) override {
        aufrufe.push_back("ZeigeAktKurs");
        aktKurs = t;
    }
    void ZeigeVeraenderung(const std::string& t) override {
        aufrufe.push_back("ZeigeVeraenderung");
        veraenderung = t;
    }
    void LadeKursbild(std::int32_t grad, const std::string& richtung) override {
        aufrufe.push_back("LadeKursbild");
        bildGrad = grad;
        bildRichtung = richtung;
        if (beimBild) {
            beimBild();
        }
    }
    std::string LiesEndkurs() override {
        aufrufe.push_back("LiesEndkurs");
        return endkurs;
    }
};

// Installs a hand-set tick count and, optionally, scripted draws for one test.
struct SteuerbareLaufzeit {
    std::uint32_t ticks = 0;
    int tickLesungen = 0;
    std::vector<std::int32_t> ziehungen; // consumed front to back
    std::vector<std::int32_t> bereiche;  // the ranges asked for

    SteuerbareLaufzeit() {
        wendaro::SetzeTickQuelle([this] {
            ++tickLesungen;
            return ticks;
        });
    }
    void skript(std::vector<std::int32_t> z) {
        ziehungen = std::move(z);
        wendaro::SetzeZufallsQuelle([this](std::int32_t bereich) {
            bereiche.push_back(bereich);
            const auto wert = ziehungen.front();
            ziehungen.erase(ziehungen.begin());
            return wert;
        });
    }
    ~SteuerbareLaufzeit() {
        wendaro::SetzeTickQuelle({});
        wendaro::SetzeZufallsQuelle({});
    }
};
