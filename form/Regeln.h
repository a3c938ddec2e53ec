#pragma once

// The window's rules that do not depend on a toolkit: which typed characters the answer field
// takes, which keys click a focused control, what the error box says, how a box breaks its
// lines, and what a screen reader hears. Texts are Windows-1252 bytes.

#include "form/Layout.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace wendaro::form {

// The key code of Enter, main keyboard and keypad, as the key-down handlers know it.
inline constexpr std::uint16_t kEnterTaste = 13;

// The answer field's key filter: Backspace (8), line feed (10, which Ctrl+Enter types) and the
// digits pass; every other typed character is refused with a beep.
bool ZeichenErlaubt(char zeichen);

// Whether a typed character goes into the field as text; control characters (below 0x20, and
// 0x7F) add nothing to one line.
bool Druckbar(char zeichen);

// What a character that passed the key filter does to the answer field, one line of text:
// Backspace deletes back (the selection, or the character before the caret), a printable
// character goes in, any other control character adds nothing.
enum class Wirkung { Keine, Loeschen, Einfuegen };
Wirkung WirkungImFeld(char zeichen);

// Whether a key's character waits for a box its key-down opens. Enter's key-down submits and
// opens the verdict box (or the error box), and the desktop hands Enter's character to the field
// while that box is open: a refused Enter beeps as the box opens. Any other key's character
// follows its key-down at once.
bool ZeichenWartetAufKasten(std::uint16_t key);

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

// The lines of a box's text: CR LF, a lone CR and a lone LF each end one. Of any string, the
// core's bytes or a toolkit's UTF-16; the lines point into `text`.
template <class Zeichen>
std::vector<std::basic_string_view<Zeichen>> Zeilen(std::basic_string_view<Zeichen> text) {
    std::vector<std::basic_string_view<Zeichen>> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == Zeichen('\r') || text[i] == Zeichen('\n')) {
            zeilen.push_back(text.substr(anfang, i - anfang));
            if (text[i] == Zeichen('\r') && i + 1 < text.size() && text[i + 1] == Zeichen('\n')) {
                ++i;
            }
            anfang = i + 1;
        }
    }
    zeilen.push_back(text.substr(anfang));
    return zeilen;
}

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
