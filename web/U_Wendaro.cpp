#include "web/U_Wendaro.h"

#include "form/Layout.h"
#include "web/Dialoge.h"
#include "web/Fehlergrenze.h"
#include "web/Seite.h"

#include <utility>
#include <vector>

namespace wendaro {

TForm1::TForm1(Uebung& uebung, Seite& seite)
    : seite_(seite), ablauf_(uebung, *this), bildhalter_(seite.BildschirmTiefe()) {
    SetzeFehlerseite(&seite_);
    SetzeBeimOeffnen([this] {
        imKasten_ = true;
        liefereZeichen();
    });
}

TForm1::~TForm1() {
    SetzeBeimOeffnen({});
}

template <class F> void TForm1::sicher(F&& handler) noexcept {
    Sicher(std::forward<F>(handler));
    if (std::exception_ptr fehler = std::exchange(nachgereicht_, nullptr)) {
        ZeigeFehler(fehler);
    }
}

void TForm1::FormCreate() {
    sicher([this] { ablauf_.FormCreate(); });
}

void TForm1::Klick(form::Ereignis ereignis) {
    sicher([&] { ablauf_.Klick(ereignis); });
}

bool TForm1::IstFeld(int steuerelement) {
    return steuerelement >= 0 && std::size_t(steuerelement) < form::kSteuerelemente.size() &&
           form::Element(std::size_t(steuerelement)).ereignis == form::Ereignis::Endkurs;
}

void TForm1::halteZeichen(int steuerelement, int zeichen) {
    zeichen_.reset();
    durchgelassen_ = -1;
    imKasten_ = false;
    if (IstFeld(steuerelement) && zeichen >= 0) {
        zeichen_ = static_cast<char>(zeichen);
        zeichenElement_ = std::size_t(steuerelement);
    }
}

int TForm1::Taste(int steuerelement, int key, int zeichen) {
    halteZeichen(steuerelement, zeichen);
    sicher([&] {
        auto code = static_cast<std::uint16_t>(key);
        if (IstFeld(steuerelement)) {
            ablauf_.EndkursEditKeyDown(code);
        } else if (steuerelement < 0) {
            ablauf_.FormKeyDown(code);
        }
    });
    liefereZeichen();
    return durchgelassen_;
}

int TForm1::Zeichen(int steuerelement, int zeichen) {
    halteZeichen(steuerelement, zeichen);
    liefereZeichen();
    return durchgelassen_;
}

void TForm1::liefereZeichen() noexcept {
    if (!zeichen_) {
        return;
    }
    char zeichen = *zeichen_;
    zeichen_.reset();
    durchgelassen_ = 0;
    sicher([&] {
        ablauf_.EndkursEditKeyPress(zeichen);
        durchgelassen_ = static_cast<unsigned char>(zeichen);
        // The page inserts a character that passed once the key is over; with a box open the
        // key is over long before, so it goes in from here. Control characters add nothing to
        // one line.
        const auto u = static_cast<unsigned char>(zeichen);
        if (imKasten_ && u >= 0x20 && u != 0x7f) {
            seite_.Tippe(zeichenElement_, std::string(1, zeichen));
        }
    });
}

void TForm1::ZeichneKursbild() {
    std::exception_ptr fehler;
    sicher([&] {
        // A decoding error shows after this drawing, which then draws what there is.
        const Bitmap* bild = nullptr;
        try {
            bild = bildhalter_.ZuZeichnen();
        } catch (...) {
            fehler = std::current_exception();
        }
        if (bild == nullptr || bild->Leer()) {
            seite_.ZeichneBild(0, 0, nullptr);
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
        seite_.ZeichneBild(breite, hoehe, rgba.data());
    });
    if (fehler) {
        ZeigeFehler(fehler);
    }
}

void TForm1::ZeigeSeitenfehler(const std::string& meldung) {
    sicher([&] { throw SeitenFehler(meldung); });
}

void TForm1::ZeigeAktKurs(const std::string& text) {
    seite_.SetzeText(form::id::AktKursLabel, text);
}

void TForm1::ZeigeVeraenderung(const std::string& text) {
    seite_.SetzeText(form::id::AndersKurslabel, text);
}

std::string TForm1::LiesEndkurs() {
    return seite_.LiesText(form::id::EndkursEdit);
}

Bildhalter& TForm1::Kursbildhalter() {
    return bildhalter_;
}

void TForm1::KursbildGeaendert() {
    // Decoded and drawn in the page's next frame, after this handler.
    seite_.BildGeaendert();
}

void TForm1::ZeigeUrteil(const std::string& text) {
    Urteil(seite_, text);
}

void TForm1::LeereEndkurs() noexcept {
    try {
        seite_.LeereText(form::id::EndkursEdit);
    } catch (...) {
        nachgereicht_ = std::current_exception();
    }
}

void TForm1::Piep() {
    wendaro::Piep(seite_);
}

bool TForm1::TextformAngehakt() {
    return seite_.Angehakt(form::id::CheckBox1);
}

void TForm1::ZeigeTextform(bool sichtbar) {
    seite_.Zeige(form::id::AndersKurslabel, sichtbar);
    seite_.Zeige(form::id::Label2, sichtbar);
}

void TForm1::SetzeZugang(std::size_t steuerelement, const form::Zugangstexte& texte) {
    seite_.SetzeZugang(steuerelement, texte.name, texte.beschreibung);
}

void TForm1::KuendigeAufgabeAn(const std::string& beschreibung) {
    seite_.KuendigeAn(beschreibung);
}

} // namespace wendaro
