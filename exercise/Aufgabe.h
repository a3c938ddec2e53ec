#pragma once

// The exercise engine: posing a task and judging an answer. It reaches the window only through
// AufgabenAnzeige, so the whole drill also runs without one.

#include <cstdint>
#include <string>

namespace wendaro {

// What the engine needs of a window. Texts are Windows-1252 bytes.
class AufgabenAnzeige {
public:
    virtual ~AufgabenAnzeige() = default;
    // The current heading, three digits.
    virtual void ZeigeAktKurs(const std::string& text) = 0;
    // The turn as text, e.g. "90 \xB0 rechts"; shown or not, the label always takes it.
    virtual void ZeigeVeraenderung(const std::string& text) = 0;
    // Show the picture of this turn (as drawn: 450 stays 450) and direction. Either the file has
    // been read and accepted when this returns, or it throws and nothing changed.
    virtual void LadeKursbild(std::int32_t grad, const std::string& richtung) = 0;
    // The answer field's text, unchanged.
    virtual std::string LiesEndkurs() = 0;
};

// The exercise state: one record for the whole run, all zero and empty before the first task.
struct Uebungszustand {
    std::int32_t AktKurs = 0;
    std::string AktKursText;
    std::int32_t Veraenderung = 0;
    std::int32_t RichtungZufall = 0;
    std::string Richtung;
    std::int32_t Antwort = 0;
    std::uint32_t StartZeit = 0;
    std::uint32_t StopZeit = 0;
};

extern Uebungszustand Zustand;

// Draws heading, turn and direction, hands the texts and the picture request to the display,
// folds 450 to 90 and takes the start time. A failing picture request passes on to the caller,
// but only after the fold and the start time, so the task on show can still be answered.
void NeueZahlen(AufgabenAnzeige& anzeige);

// Takes the stop time, reads the answer and returns the verdict text (two lines, CR LF).
// Throws EConvertError for an answer that is no integer; Antwort then keeps its value.
std::string PruefeAntwort(AufgabenAnzeige& anzeige);

// The correct final heading, 1..360, for a task and a folded turn.
std::int32_t RichtigerKurs(std::int32_t aktKurs, std::int32_t veraenderung,
                           const std::string& richtung);

} // namespace wendaro
