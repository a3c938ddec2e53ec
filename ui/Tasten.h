#pragma once

// What a key press means to the window: its key code for the key-down handlers, and the
// characters it types for the answer field's filter.

#include <QtGlobal>

#include <string>

class QKeyEvent;

namespace wendaro {

// The key code of a key press as the handlers know it: Enter is 13, main keyboard and keypad.
quint16 TastenCode(const QKeyEvent& e);

// The characters a key press types, as Windows-1252 bytes, decided from the key and the
// modifiers: Enter types 13 and with Ctrl 10 (line feed), Backspace 8 and with Ctrl 127, Ctrl
// with a letter its control character; characters Windows-1252 lacks type "?". Empty for keys
// that only edit or move (Delete, Insert, arrows, Home, End, F-keys ...) and for Alt or Meta
// combinations.
std::string GetippteZeichen(const QKeyEvent& e);

} // namespace wendaro
