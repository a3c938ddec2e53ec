#include "web/U_Wendaro.h"

#include "form/Layout.h"
#include "web/Dialoge.h"
#include "web/Fehlergrenze.h"
#include "web/Seite.h"

#include <utility>
#include <vector>

namespace wendaro {

TForm1::TForm1(Uebung& uebung, Seite& seite)
    : seite_(seite), ablauf_(uebung, *this, seite.BildschirmTiefe()) {
    SetzeFehlerseite(&seite_);
    SetzeBeimOeffnen([this] {
        if (wartetAufKasten_) {
            liefereZeichen();
        }
    });
    SetzeNachDemSchliessen([this](std::size_t fokus) { ansage_.KastenZu(fokus, true); });
}

TForm1::~TForm1() {
    SetzeBeimOeffnen({});
    SetzeNachDemSchliessen({});
}

template <class F> void TForm1::sicher(F&& handler) noexcept {
    Sicher(std::forward<F>(handler));
    if (std::exception_ptr fehler = std::exchange(nachgereicht_, nullptr)) {
        ZeigeFehler(fehler);
    }
    ansage_.RundeVorbei();
}

void TForm1::FormCreate() {
    sicher([this] { ablauf_.FormCreate(); });
    gestartet_ = true;
}

void TForm1::Klick(form::Ereignis ereignis) {
    sicher([&] { ablauf_.Klick(ereignis); });
}

bool TForm1::IstFeld(int steuerelement) {
    return steuerelement >= 0 && std::size_t(steuerelement) < form::kSteuerelemente.size() &&
           form::Element(std::size_t(steuerelement)).ereignis == form::Ereignis::Endkurs;
}

void TForm1::halteZeichen(int steuerelement, int key, int zeichen) {
    zeichen_.reset();
    durchgelassen_ = -1;
    wartetAufKasten_ = form::ZeichenWartetAufKasten(static_cast<std::uint16_t>(key));
    if (IstFeld(steuerelement) && zeichen >= 0) {
        zeichen_ = static_cast<char>(zeichen);
    }
}

int TForm1::Taste(int steuerelement, int key, int zeichen) {
    halteZeichen(steuerelement, key, zeichen);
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
    halteZeichen(steuerelement, -1, zeichen);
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
    // The page inserts a character that passed once the key is over. One that came while a box
    // was open is Enter's, which adds nothing to one line.
    sicher([&] {
        ablauf_.EndkursEditKeyPress(zeichen);
        durchgelassen_ = static_cast<unsigned char>(zeichen);
    });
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

void TForm1::SetzeText(std::size_t steuerelement, const std::string& text) {
    seite_.SetzeText(steuerelement, text);
}

void TForm1::LeereText(std::size_t steuerelement) noexcept {
    try {
        seite_.LeereText(steuerelement);
    } catch (...) {
        nachgereicht_ = std::current_exception();
    }
}

std::string TForm1::LiesText(std::size_t steuerelement) {
    return seite_.LiesText(steuerelement);
}

void TForm1::Zeige(std::size_t steuerelement, bool sichtbar) {
    seite_.Zeige(steuerelement, sichtbar);
}

bool TForm1::Angehakt(std::size_t steuerelement) {
    return seite_.Angehakt(steuerelement);
}

void TForm1::Neuzeichnen(std::size_t) {
    // The page's one picture area, decoded and drawn in its next frame, after this handler.
    seite_.BildGeaendert();
}

void TForm1::ZeigeKasten(const std::string& text) {
    Urteil(seite_, text);
}

void TForm1::Piep() {
    wendaro::Piep(seite_);
}

void TForm1::SetzeZugang(std::size_t steuerelement, const form::Zugangstexte& texte) {
    seite_.SetzeZugang(steuerelement, texte.name, texte.beschreibung);
}

void TForm1::KuendigeAn(std::size_t steuerelement, const std::string& aufgabe) {
    const form::Ansage::Schritt schritt = ansage_.NeueAufgabe(steuerelement, gestartet_);
    if (schritt.sagen) {
        seite_.KuendigeAn(aufgabe, schritt.zurueckhalten);
    }
}

} // namespace wendaro
