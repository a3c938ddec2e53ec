#pragma once

// A clock the test sets by hand, and a generator that hands out scripted draws.

#include "exercise/Laufzeit.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace wendaro::pruefung {

struct SteuerbareUhr : Uhr {
    std::uint32_t ticks = 0;
    int tickLesungen = 0;
    // When set, each reading takes its value from here instead of `ticks`.
    std::function<std::uint32_t()> naechste;
    std::uint32_t mitternacht = 0;

    std::uint32_t GetTickCount() override {
        ++tickLesungen;
        return naechste ? naechste() : ticks;
    }
    std::uint32_t MillisekundenSeitMitternachtUtc() override { return mitternacht; }
};

// Draws from `ziehungen` front to back while there are any, then from a seeded system generator.
struct SkriptZufall : Zufall {
    std::vector<std::int32_t> ziehungen;
    std::vector<std::int32_t> bereiche; // the ranges asked for
    std::vector<std::uint32_t> saaten;
    SystemZufall rest;

    void Randomize(std::uint32_t seed) override {
        saaten.push_back(seed);
        rest.Randomize(seed);
    }
    std::int32_t Random(std::int32_t bereich) override {
        bereiche.push_back(bereich);
        if (ziehungen.empty()) {
            return rest.Random(bereich);
        }
        const auto wert = ziehungen.front();
        ziehungen.erase(ziehungen.begin());
        return wert;
    }
};

} // namespace wendaro::pruefung
