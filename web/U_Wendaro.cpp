#include "web/U_Wendaro.h"

#include "form/Fehlergrenze.h"
#include "form/Layout.h"
#include "form/Regeln.h"
#include "form/Tasten.h"
#include "web/Dialoge.h"
#include "web/Seite.h"
#include "web/Tasten.h"

#include <utility>
#include <vector>

namespace wendaro {

namespace {

int BildschirmTiefe() {
    int tiefe = 0;
    Pruefe(seite_bildschirm_tiefe(&tiefe));
    return tiefe;
}

} // namespace

TForm1::TForm1(Uebung& uebung) : ablauf_(uebung, *this, BildschirmTiefe()) {}

template <class F> void TForm1::sicher(F&& handler) noexcept {
    Sicher(std::forward<F>(handler));
    if (std::exception_ptr fehler = std::exchange(nachgereicht_, nullptr)) {
        ZeigeFehler(fehler);
    }
    ansage_.RundeVorbei();
}

void TForm1::Start() {
    sicher([this] { return starte(); });
}

form::Handlung TForm1::starte() {
    std::exception_ptr fehler;
    try {
        ablauf_.FormCreate();
    } catch (...) {
        fehler = std::current_exception();
    }
    if (fehler) {
        // The start goes on once its box is closed, as the desktop's.
        co_await Fehlerbox(form::Fehlertext(fehler));
    }
    gestartet_ = true;
    Pruefe(seite_gestartet());
}

void TForm1::Klick(int steuerelement) {
    if (!gestartet_) {
        return; // no task yet to submit, skip or show
    }
    sicher([&] { return ablauf_.Klick(static_cast<std::size_t>(steuerelement)); });
}

Tastenwirkung TForm1::Taste(int steuerelement, const std::string& key, int code, int umschalter) {
    if ((umschalter & kKomposition) != 0) {
        return Tastenwirkung::Browser; // its text comes, and is filtered, as it is committed
    }
    const form::Taste taste = AlsTaste(AusUtf8(key), umschalter);
    const bool feld = IstFeld(steuerelement);
    std::string zeichen;
    std::string durch;
    sicher([&] {
        zeichen = form::GetippteZeichen(taste);
        if (!gestartet_) {
            // Until the first task is posed (its pictures on their way) the field takes typing
            // ahead, through the key filter; there is nothing yet to submit or click.
            if (feld) {
                durch = filtere(zeichen);
            }
            return;
        }
        const std::size_t kontrolle =
            steuerelement < 0 ? form::Ablauf::kFenster : static_cast<std::size_t>(steuerelement);
        ablauf_.Taste(kontrolle, static_cast<std::uint16_t>(code), zeichen,
                      (umschalter & kUmschalt) != 0, (umschalter & kStrg) != 0,
                      (umschalter & kAlt) != 0, durch);
    });
    if (!feld) {
        // Enter is the core's everywhere, so that a box it opened does not take it as well.
        return taste.art == form::Tastenart::Enter ? Tastenwirkung::Nichts : Tastenwirkung::Browser;
    }
    if (zeichen.empty()) {
        return Tastenwirkung::Browser; // a key that edits or moves
    }
    if (durch.empty()) {
        return Tastenwirkung::Nichts;
    }
    switch (form::WirkungImFeld(durch.front())) {
    case form::Wirkung::Loeschen:
        return taste.art == form::Tastenart::Ruecktaste ? Tastenwirkung::Browser
                                                        : Tastenwirkung::Loeschen;
    case form::Wirkung::Einfuegen:
        return Tastenwirkung::Tippen;
    case form::Wirkung::Keine:
        break;
    }
    return Tastenwirkung::Nichts;
}

std::string TForm1::Text(int steuerelement, const std::string& utf8) {
    std::string durch;
    if (!IstFeld(steuerelement)) {
        return durch;
    }
    sicher([&] {
        for (char c : filtere(AusUtf8(utf8))) {
            if (form::WirkungImFeld(c) == form::Wirkung::Einfuegen) {
                durch += c;
            }
        }
    });
    return durch;
}

bool TForm1::IstFeld(int steuerelement) {
    return steuerelement >= 0 &&
           static_cast<std::size_t>(steuerelement) < form::kSteuerelemente.size() &&
           form::Element(std::size_t(steuerelement)).ereignis == form::Ereignis::Endkurs;
}

std::string TForm1::filtere(const std::string& zeichen) {
    std::string durch;
    for (char c : zeichen) {
        ablauf_.EndkursEditKeyPress(c);
        if (c != 0) {
            durch += c;
        }
    }
    return durch;
}

void TForm1::ZeichneKursbild() {
    std::exception_ptr fehler;
    sicher([&] {
        // A decoding error shows after this drawing, which then draws what there is.
        const Bitmap* bild = nullptr;
        try {
            bild = ablauf_.Kursbildhalter().ZuZeichnen();
        } catch (...) {
            fehler = std::current_exception();
        }
        if (bild == nullptr || bild->Leer()) {
            Pruefe(seite_zeichne_bild(0, 0, nullptr));
            return;
        }
        // The canvas takes red, green, blue and alpha bytes; the bitmap's words or palette give
        // each pixel's colour.
        const int breite = bild->Breite();
        const int hoehe = bild->Hoehe();
        std::vector<unsigned char> rgba(std::size_t(breite) * std::size_t(hoehe) * 4);
        unsigned char* p = rgba.data();
        for (int y = 0; y < hoehe; ++y) {
            for (int x = 0; x < breite; ++x) {
                const std::uint32_t farbe = bild->Farbe(x, y);
                *p++ = static_cast<unsigned char>(farbe >> 16);
                *p++ = static_cast<unsigned char>(farbe >> 8);
                *p++ = static_cast<unsigned char>(farbe);
                *p++ = 0xff;
            }
        }
        Pruefe(seite_zeichne_bild(breite, hoehe, rgba.data()));
    });
    if (fehler) {
        ZeigeFehlerNachDemZeichnen(fehler);
    }
}

void TForm1::KastenZu(int nummer, int fokus) {
    const form::Handlung::Griff griff = wendaro::KastenZu(nummer);
    if (fokus != -2) {
        ansage_.KastenZu(fokus >= 0 ? std::size_t(fokus) : form::Ansage::kKeines, true);
    }
    sicher([&] {
        if (griff) {
            form::Handlung::Fortsetzen(griff);
        }
    });
}

void TForm1::ZeigeSeitenfehler(const std::string& meldung) {
    sicher([&] { throw SeitenFehler(meldung); });
}

void TForm1::SetzeText(std::size_t steuerelement, const std::string& text) {
    Pruefe(seite_setze_text(int(steuerelement), text.data(), int(text.size())));
}

void TForm1::LeereText(std::size_t steuerelement) noexcept {
    try {
        Pruefe(seite_leere_text(int(steuerelement)));
    } catch (...) {
        nachgereicht_ = std::current_exception();
    }
}

std::string TForm1::LiesText(std::size_t steuerelement) {
    // Mostly a few digits; a longer text (pasted) asks again with room for all of it.
    std::string utf8(32, '\0');
    int laenge = 0;
    Pruefe(seite_lies_text(int(steuerelement), utf8.data(), int(utf8.size()), &laenge));
    if (std::size_t(laenge) > utf8.size()) {
        utf8.assign(std::size_t(laenge), '\0');
        Pruefe(seite_lies_text(int(steuerelement), utf8.data(), int(utf8.size()), &laenge));
    }
    utf8.resize(std::size_t(laenge));
    return AusUtf8(utf8);
}

void TForm1::Zeige(std::size_t steuerelement, bool sichtbar) {
    Pruefe(seite_zeige(int(steuerelement), sichtbar ? 1 : 0));
}

bool TForm1::Angehakt(std::size_t steuerelement) {
    int angehakt = 0;
    Pruefe(seite_angehakt(int(steuerelement), &angehakt));
    return angehakt != 0;
}

void TForm1::Neuzeichnen(std::size_t) {
    // The page's one picture area, decoded and drawn in its next frame, after this handler.
    Pruefe(seite_bild_geaendert());
}

form::Kasten TForm1::ZeigeKasten(const std::string& text) {
    return Urteil(text);
}

void TForm1::Piep() {
    wendaro::Piep();
}

void TForm1::SetzeZugang(std::size_t steuerelement, const form::Zugangstexte& texte) {
    Pruefe(seite_setze_zugang(int(steuerelement), texte.name.data(), int(texte.name.size()),
                              texte.beschreibung.data(), int(texte.beschreibung.size())));
}

void TForm1::KuendigeAn(std::size_t steuerelement, const std::string& aufgabe) {
    const form::Ansage::Schritt schritt = ansage_.NeueAufgabe(steuerelement, gestartet_);
    if (schritt.sagen) {
        const int zurueckhalten =
            schritt.zurueckhalten == form::Ansage::kKeines ? -1 : int(schritt.zurueckhalten);
        Pruefe(seite_kuendige_an(aufgabe.data(), int(aufgabe.size()), zurueckhalten,
                                 schritt.nachKasten ? 1 : 0));
    }
}

} // namespace wendaro
