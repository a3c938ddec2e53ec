#include "form/Regeln.h"

#include "base/Fehler.h"

#include <new>

namespace wendaro::form {

bool ZeichenErlaubt(char zeichen) {
    return zeichen == 8 || zeichen == 10 || (zeichen >= '0' && zeichen <= '9');
}

bool Druckbar(char zeichen) {
    const auto c = static_cast<unsigned char>(zeichen);
    return c >= 0x20 && c != 0x7f;
}

Wirkung WirkungImFeld(char zeichen) {
    if (zeichen == '\b') {
        return Wirkung::Loeschen;
    }
    return Druckbar(zeichen) ? Wirkung::Einfuegen : Wirkung::Keine;
}

bool ZeichenWartetAufKasten(std::uint16_t key) {
    return key == kEnterTaste;
}

bool EnterKlickt(Art art, bool umschalt, bool strg, bool alt) {
    return art == Art::Button && !umschalt && !strg && !alt;
}

std::string Fehlermeldung(std::exception_ptr fehler) {
    try {
        std::rethrow_exception(fehler);
    } catch (const Fehler& e) {
        return e.Meldung();
    } catch (const std::bad_alloc&) {
        return texte::kZuWenigSpeicher;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return texte::kUnbekannterFehler;
    }
}

std::string MitSchlusspunkt(std::string meldung) {
    // Windows-1252 bytes above 0x7F are letters and signs of higher code.
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.') {
        meldung += '.';
    }
    return meldung;
}

std::string Fehlertext(std::exception_ptr fehler) noexcept {
    try {
        return MitSchlusspunkt(Fehlermeldung(fehler));
    } catch (...) {
    }
    try {
        return MitSchlusspunkt(texte::kZuWenigSpeicher);
    } catch (...) {
        return {}; // an empty string takes no memory
    }
}

std::string Zugangstext(std::string_view vorlage, const Aufgabentexte& aufgabe) {
    std::string text;
    while (!vorlage.empty()) {
        const auto auf = vorlage.find('{');
        const auto zu = vorlage.find('}', auf);
        if (auf == std::string_view::npos || zu == std::string_view::npos) {
            text += vorlage;
            break;
        }
        text += vorlage.substr(0, auf);
        const std::string_view platz = vorlage.substr(auf + 1, zu - auf - 1);
        if (platz == "Kurs") {
            text += aufgabe.aktKurs;
        } else if (platz == "Veraenderung") {
            text += aufgabe.veraenderung;
        } else if (platz == "Aufgabe") {
            text += Aufgabenbeschreibung(aufgabe);
        } else {
            text += vorlage.substr(auf, zu - auf + 1); // not ours: stays as written
        }
        vorlage.remove_prefix(zu + 1);
    }
    return text;
}

std::string Aufgabenbeschreibung(const Aufgabentexte& aufgabe) {
    return Zugangstext(texte::kAufgabe, aufgabe);
}

} // namespace wendaro::form
