#include "form/Tasten.h"

namespace wendaro::form {

std::string GetippteZeichen(const Taste& taste) {
    if (taste.meta || (taste.alt && !taste.altGr)) {
        return {};
    }
    switch (taste.art) {
    case Tastenart::Enter:
        return taste.strg ? "\n" : "\r";
    case Tastenart::Ruecktaste:
        return taste.strg ? "\x7f" : "\b";
    case Tastenart::Escape:
        return "\x1b";
    case Tastenart::Leertaste:
        return " ";
    case Tastenart::Ohne:
        return {};
    case Tastenart::Zeichen:
        break;
    }
    if (taste.strg && !taste.altGr) {
        if (taste.zeichen.size() != 1) {
            return {};
        }
        char c = taste.zeichen.front();
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        // @, A to Z, [, \, ], ^ and _: 0 to 31.
        if (c >= 0x40 && c <= 0x5f) {
            return std::string(1, static_cast<char>(c - 0x40));
        }
        return {};
    }
    return taste.zeichen;
}

} // namespace wendaro::form
