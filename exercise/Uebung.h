#pragma once

// The exercise engine: posing a task and judging an answer. It reaches the window only through
// AufgabenAnzeige, so the whole drill also runs without one.

#include "exercise/AufgabenAnzeige.h"
#include "exercise/Laufzeit.h"

#include <cstdint>
#include <string>

namespace wendaro {

// The exercise state: all zero and empty before the first task.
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

// One run of the drill: its state, read from its clock and drawn from its generator. The
// program makes one for the whole run at start-up; tests make a fresh one each.
class Uebung {
public:
    Uebung(Uhr& uhr, Zufall& zufall) : uhr_(uhr), zufall_(zufall) {}

    // Seeds the generator from the time of day; once per run, before the first task.
    void Randomize();

    // Draws heading, turn and direction, hands the texts and the picture request to the display,
    // folds 450 to 90 and takes the start time. A failing picture request passes on to the
    // caller, but only after the fold and the start time, so the task on show can still be
    // answered.
    void NeueZahlen(AufgabenAnzeige& anzeige);

    // Takes the stop time, reads the answer and returns the verdict text (two lines, CR LF).
    // Throws EConvertError for an answer that is no integer; Antwort then keeps its value.
    std::string PruefeAntwort(AufgabenAnzeige& anzeige);

    const Uebungszustand& Zustand() const { return zustand_; }
    // For tests that pose a task by hand.
    Uebungszustand& Zustand() { return zustand_; }

private:
    Uhr& uhr_;
    Zufall& zufall_;
    Uebungszustand zustand_;
};

// The correct final heading, 1..360, for a task and a folded turn.
std::int32_t RichtigerKurs(std::int32_t aktKurs, std::int32_t veraenderung,
                           const std::string& richtung);

} // namespace wendaro
