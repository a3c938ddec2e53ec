/*
 * Logs the name of each display call in aufrufe, in call order, and keeps only the latest values
 * passed, so a test can check both sequence and content. LiesEndkurs works the other way round: it
 * returns what the test put into endkurs beforehand.
 */
#pragma once

// A display that records what the engine hands it.

#include "exercise/AufgabenAnzeige.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wendaro::pruefung {

struct FakeAnzeige : AufgabenAnzeige {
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
        // Called last, so the callback already finds bildGrad and bildRichtung updated.
        if (beimBild) {
            beimBild();
        }
    }
    std::string LiesEndkurs() override {
        aufrufe.push_back("LiesEndkurs");
        return endkurs;
    }
};

} // namespace wendaro::pruefung
