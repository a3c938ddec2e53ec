#pragma once

// What a key press means to the window: its key code for the key-down handlers, and the key in
// the core's terms, which decide the characters it types for the answer field's filter
// (form/Tasten.h).

#include "form/Tasten.h"

#include <QtGlobal>

class QKeyEvent;

namespace wendaro {

// The key code of a key press as the handlers know it: Enter is 13, main keyboard and keypad.
quint16 TastenCode(const QKeyEvent& e);

// The key press described for form::GetippteZeichen. Characters Windows-1252 lacks are "?".
form::Taste AlsTaste(const QKeyEvent& e);

} // namespace wendaro
