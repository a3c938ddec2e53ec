#pragma once

// What the engine needs of a window. Texts are Windows-1252 bytes.

#include <cstdint>
#include <string>

namespace wendaro {

class AufgabenAnzeige {
public:
    virtual ~AufgabenAnzeige() = default;
    // The current heading, three digits.
    virtual void ZeigeAktKurs(const std::string& text) = 0;
    // The turn as text, e.g. "90 ° rechts"; shown or not, the label always takes it.
    virtual void ZeigeVeraenderung(const std::string& text) = 0;
    // Show the picture of this turn (as drawn: 450 stays 450) and direction. Either the file has
    // been read and accepted when this returns, or it throws and nothing changed.
    virtual void LadeKursbild(std::int32_t grad, const std::string& richtung) = 0;
    // The answer field's text, unchanged.
    virtual std::string LiesEndkurs() = 0;
};

} // namespace wendaro
