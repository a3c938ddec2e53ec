#pragma once

// What a key press of the page means to the core: the browser's KeyboardEvent in the core's
// terms, which decide the characters it types for the answer field's filter (form/Tasten.h).

#include "form/Tasten.h"

#include <string>

namespace wendaro {

// The modifiers of a key, as the page hands them over with it, one bit each.
enum Umschalter : int {
    kUmschalt = 1,
    kStrg = 2,
    kAlt = 4,
    kMeta = 8,
    kAltGr = 16,
    // A key of an input method's composition, whose text comes as it is committed.
    kKomposition = 32,
};

// The key press of KeyboardEvent `key`, as Windows-1252 bytes ("?" for a character the code page
// lacks; the names of keys without one, such as "ArrowLeft", are ASCII), with its modifiers.
form::Taste AlsTaste(const std::string& key, int umschalter);

} // namespace wendaro
