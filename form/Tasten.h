#pragma once

// Which character a key press types, as the desktop's keyboards type it, for the front ends that
// decide it themselves: Qt and the page (on Windows, TranslateMessage decides). Each describes
// its toolkit's key event in these neutral terms; the rules are here once.

#include <string>

namespace wendaro::form {

enum class Tastenart {
    Zeichen,    // a key of the layout's characters: letters, digits, signs, the keypad's
    Enter,      // either Enter, main keyboard or keypad
    Ruecktaste, // Backspace
    Escape,
    Leertaste,
    Ohne, // a key that only edits, moves or modifies: Tab, Delete, Insert, arrows, Home, End,
          // pages, F-keys, the modifiers alone, dead keys (their characters come composed)
};

struct Taste {
    Tastenart art = Tastenart::Ohne;
    // Of a character key, the character the layout gives it (Shift and AltGr included) as
    // Windows-1252 bytes, "?" for one the code page lacks; a letter in either case. With Ctrl
    // held, the key's own character, not the control character a window system may hand over.
    std::string zeichen;
    bool strg = false;
    bool alt = false;
    bool meta = false;
    // AltGr, which some systems report as Ctrl and Alt as well: it types the layout's character.
    bool altGr = false;
};

// The characters a key press types, as Windows-1252 bytes: Enter a carriage return (with Ctrl a
// line feed), Backspace 8 (with Ctrl 127), Esc 27, Space a blank (with Ctrl too), Ctrl with a
// letter or one of @ [ \ ] ^ _ its control character, a character key its character. Empty for
// keys that only edit or move, Ctrl with a digit or another sign, and Alt or Meta combinations,
// which are shortcuts.
std::string GetippteZeichen(const Taste& taste);

} // namespace wendaro::form
