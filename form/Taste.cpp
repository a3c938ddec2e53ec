// Ablauf::Taste in a file of its own: it runs the key's parts under the error boundary, which
// each front end completes with its error box, so that only a front end that hands its keys to
// it links it.

#include "form/Ablauf.h"
#include "form/Fehlergrenze.h"

namespace wendaro::form {

void Ablauf::Taste(std::size_t steuerelement, std::uint16_t key, const std::string& zeichen,
                   bool umschalt, bool strg, bool alt, std::string& durch) noexcept {
    durch.clear();
    if (steuerelement == kFenster) {
        Sicher([&] { return FormKeyDown(key); });
        return;
    }
    if (steuerelement >= kSteuerelemente.size()) {
        return;
    }
    const Steuerelement& s = Element(steuerelement);
    if (s.ereignis != Ereignis::Endkurs) {
        if (key == kEnterTaste && EnterKlickt(s.art, umschalt, strg, alt)) {
            Sicher([&] { return Klick(s.ereignis); });
        }
        return;
    }
    Sicher([&] { return EndkursEditKeyDown(key); });
    for (char c : zeichen) {
        Sicher([&] {
            EndkursEditKeyPress(c);
            if (c != 0) {
                durch += c;
            }
        });
    }
}

} // namespace wendaro::form
