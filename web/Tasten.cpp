#include "web/Tasten.h"

namespace wendaro {

form::Taste AlsTaste(const std::string& key, bool strg, bool alt, bool meta, bool altGr) {
    form::Taste taste{form::Tastenart::Ohne, {}, strg, alt, meta, altGr};
    if (key == "Enter") {
        taste.art = form::Tastenart::Enter;
    } else if (key == "Backspace") {
        taste.art = form::Tastenart::Ruecktaste;
    } else if (key == "Escape") {
        taste.art = form::Tastenart::Escape;
    } else if (key == " ") {
        taste.art = form::Tastenart::Leertaste;
    } else if (key.size() == 1) {
        // One character; a key without one has a name ("Tab", "Dead", "Unidentified").
        taste.art = form::Tastenart::Zeichen;
        taste.zeichen = key;
    }
    return taste;
}

} // namespace wendaro
