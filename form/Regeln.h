#pragma once

// The window's rules that do not depend on a toolkit: which typed characters the answer field
// takes, what the error box says, and how a screen reader hears the task. Texts are
// Windows-1252 bytes.

#include <exception>
#include <string>

namespace wendaro::form {

// The answer field's key filter: Backspace (8), line feed (10, which Ctrl+Enter types) and the
// digits pass; every other typed character is refused with a beep.
bool ZeichenErlaubt(char zeichen);

// The message of the error in hand, as the error box shows it before its closing ".".
std::string Fehlermeldung(std::exception_ptr fehler);

// The error box's text: the message with a closing "." unless it is empty or already ends in
// "." or a character of lower code ("!", ")", a blank ...).
std::string MitSchlusspunkt(std::string meldung);

// The task on show in words, for the answer field's accessible description:
// "Aktueller Kurs 030, Veränderung 90 ° rechts".
std::string Aufgabenbeschreibung(const std::string& aktKursText,
                                 const std::string& veraenderungText);

} // namespace wendaro::form
