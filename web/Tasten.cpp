/*
 * Maps a browser key name and its modifier bits to the core's key, keeping no state.
 */
#include "web/Tasten.h"

namespace wendaro {

form::Taste AlsTaste(const std::string& key, int umschalter) {
    // Flags go in by position: umschalter 6 (2 + 4) sets kStrg's and kAlt's; kUmschalt is not
    // carried over.
    form::Taste taste{form::Tastenart::Ohne,     {},
                      (umschalter & kStrg) != 0, (umschalter & kAlt) != 0,
                      (umschalter & kMeta) != 0, (umschalter & kAltGr) != 0};
    if (key == "Enter") {
        taste.art = form::Tastenart::Enter;
    } else if (key == "Backspace") {
        taste.art = form::Tastenart::Ruecktaste;
    } else if (key == "Escape") {
        taste.art = form::Tastenart::Escape;
    } else if (key == " ") {
        // Tested before the one-byte case, which a space would also match; zeichen stays empty.
        taste.art = form::Tastenart::Leertaste;
    } else if (key.size() == 1) {
        // One character; a key without one has a name ("Tab", "Dead", "Unidentified").
        taste.art = form::Tastenart::Zeichen;
        taste.zeichen = key;
    }
    return taste;
}

} // namespace wendaro
