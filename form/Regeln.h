#pragma once

// The window's rules that do not depend on a toolkit: which typed characters the answer field
// takes, which keys click a focused control, what the error box says, and what a screen reader
// hears. Texts are Windows-1252 bytes.

#include "form/Layout.h"

#include <exception>
#include <string>

namespace wendaro::form {

// The answer field's key filter: Backspace (8), line feed (10, which Ctrl+Enter types) and the
// digits pass; every other typed character is refused with a beep.
bool ZeichenErlaubt(char zeichen);

// Enter on a focused control clicks it when the control is a button and neither Shift, Ctrl nor
// Alt is held; on the check box it does nothing.
bool EnterKlickt(Art art, bool umschalt, bool strg, bool alt);

// The message of the error in hand, as the error box shows it before its closing ".".
std::string Fehlermeldung(std::exception_ptr fehler);

// The message with a closing "." unless it is empty or already ends in "." or a character of
// lower code ("!", ")", a blank ...).
std::string MitSchlusspunkt(std::string meldung);

// The error box's whole text for the error in hand. Never fails: short of memory even for the
// message it says so, and where not even that fits, the box comes empty.
std::string Fehlertext(std::exception_ptr fehler) noexcept;

// The texts of the task on show, which the screen-reader texts name.
struct Aufgabentexte {
    std::string aktKurs;
    std::string veraenderung;
};

// A screen-reader text of the layout with {Kurs}, {Veraenderung} and {Aufgabe} filled in.
std::string Zugangstext(std::string_view vorlage, const Aufgabentexte& aufgabe);

// The task on show in words, for the answer field's description and the announcement of a new
// task: "Aktueller Kurs 030, Veränderung 90 ° rechts".
std::string Aufgabenbeschreibung(const Aufgabentexte& aufgabe);

} // namespace wendaro::form
