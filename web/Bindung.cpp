// What the page reaches of the core: the window's layout and texts, the rules for keys (what a
// key types, which character is printable, Enter on a focused control), and the program: the
// engine with the browser's clock and generator for the whole visit, and the window.
//
// Each is a plain export of the module, which the page wraps once (web/fehlergrenze.js): numbers
// cross as they are, and bytes through one buffer in the module's memory, so no code is made at
// run time and the module carries no binding library. No C++ exception gets out of here.

#include "base/Texte.h"
#include "base/Wendungen.h"
#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "form/Layout.h"
#include "form/Regeln.h"
#include "form/Tasten.h"
#include "pictures/Kursbilddatei.h"
#include "web/Fehlergrenze.h"
#include "web/Seite.h"
#include "web/Tasten.h"
#include "web/U_Wendaro.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

namespace wendaro {

namespace {

// The bytes that cross: what the page asked for last, or what it hands over next.
std::string puffer;

// Puts `text` in the buffer and returns its length.
int gib(std::string text) {
    puffer = std::move(text);
    return int(puffer.size());
}

// Runs `text` for the page: the length of the text it put in the buffer or, should it fail (short
// of memory), -1 with the error box's text in the buffer instead, as far as that fits.
template <class F> int TextFuerDieSeite(F&& text) noexcept {
    try {
        return gib(text());
    } catch (...) {
        try {
            gib(form::Fehlertext(std::current_exception()));
        } catch (...) {
            puffer.clear();
        }
        return -1;
    }
}

// The names of the layout's kinds and events, in the order of their values, as the page calls
// them.
constexpr std::array<std::string_view, 5> kArten{"Label", "Bild", "Edit", "Button", "CheckBox"};
constexpr std::array<std::string_view, 5> kEreignisse{"Keines", "GoButtonClick", "NeuButtonClick",
                                                      "CheckBox1Click", "Endkurs"};

template <std::size_t N> std::string Namen(const std::array<std::string_view, N>& namen) {
    std::string text;
    for (std::string_view name : namen) {
        text.append(text.empty() ? "" : " ").append(name);
    }
    return text;
}

// What the page needs of a control (kSteuerelemente, in creation order, which is the tab order
// of those that take the focus) to take over its element, which the build wrote into the page
// from the layout (web/FensterHtml.cpp): its kind, tab order and the step its event runs. Its
// screen-reader texts come from the handlers (SetzeZugang), with the task filled in.
enum class Zahl { Art, TabReihenfolge, Ereignis };

int Steuerelementzahl(const form::Steuerelement& s, Zahl zahl) {
    switch (zahl) {
    case Zahl::Art:
        return int(s.art);
    case Zahl::TabReihenfolge:
        return s.tabReihenfolge;
    case Zahl::Ereignis:
        return int(s.ereignis);
    }
    return 0;
}

// One visit of the page: the engine for the whole of it and the window, which the page builds
// first and then starts.
class Programm {
public:
    // Over the page the page handed over as Module.wendaroSeite (web/Seite.h).
    Programm() { SetzeFehlerseite(&seite_); }
    ~Programm() {
        form_.reset();
        SetzeFehlerseite(nullptr);
    }
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // Makes the window over the page's elements and runs FormCreate.
    void Start() {
        Sicher([this] { form_ = std::make_unique<TForm1>(uebung_, seite_); });
        if (form_) {
            form_->FormCreate();
        }
    }
    void Klick(form::Ereignis ereignis) {
        if (form_) {
            form_->Klick(ereignis);
        }
    }
    int Taste(int steuerelement, int key, int zeichen) {
        return form_ ? form_->Taste(steuerelement, key, zeichen) : -1;
    }
    int Zeichen(int steuerelement, int zeichen) {
        return form_ ? form_->Zeichen(steuerelement, zeichen) : -1;
    }
    void Zeichne() {
        if (form_) {
            form_->ZeichneKursbild();
        }
    }
    void Seitenfehler(const std::string& meldung) {
        if (form_) {
            form_->ZeigeSeitenfehler(meldung);
        } else {
            Sicher([&] { throw SeitenFehler(meldung); });
        }
    }

private:
    Seite seite_;
    SystemUhr uhr_;
    SystemZufall zufall_;
    Uebung uebung_{uhr_, zufall_};
    std::unique_ptr<TForm1> form_;
};

std::unique_ptr<Programm> programm;

} // namespace

} // namespace wendaro

using namespace wendaro;

extern "C" {

// The buffer's bytes; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* wendaro_puffer() {
    return puffer.data();
}

// Makes room for `laenge` bytes the page writes next; null when there is none.
EMSCRIPTEN_KEEPALIVE char* wendaro_puffer_fuer(int laenge) noexcept {
    try {
        puffer.assign(std::size_t(laenge), '\0');
        return puffer.data();
    } catch (...) {
        return nullptr;
    }
}

// The names of the kinds (0) and events (1), each a word, in the order of their values.
EMSCRIPTEN_KEEPALIVE int wendaro_namen(int welche) {
    return TextFuerDieSeite([welche] { return welche == 0 ? Namen(kArten) : Namen(kEreignisse); });
}

EMSCRIPTEN_KEEPALIVE int wendaro_steuerelemente() {
    return int(form::kSteuerelemente.size());
}

// A number of control `index` (Zahl), and its name, the id of its element.
EMSCRIPTEN_KEEPALIVE int wendaro_steuerelement_zahl(int index, int zahl) {
    if (index < 0 || std::size_t(index) >= form::kSteuerelemente.size()) {
        return 0;
    }
    return Steuerelementzahl(form::kSteuerelemente[std::size_t(index)], Zahl(zahl));
}

EMSCRIPTEN_KEEPALIVE int wendaro_steuerelement_name(int index) {
    return TextFuerDieSeite(
        [index] { return std::string(form::kSteuerelemente.at(std::size_t(index)).name); });
}

// The boxes' title (0) and button (1).
EMSCRIPTEN_KEEPALIVE int wendaro_kasten_text(int welcher) {
    return TextFuerDieSeite(
        [welcher] { return std::string(welcher == 0 ? form::kTitel : texte::kOk); });
}

// The files of the turn pictures, which the page fetches ahead (Windows-1252 bytes), one a line.
EMSCRIPTEN_KEEPALIVE int wendaro_kursbilder() {
    return TextFuerDieSeite([] {
        std::string namen;
        for (const std::int32_t grad : kWendungen) {
            for (const char* richtung : {"rechts", "links"}) {
                namen.append(namen.empty() ? "" : "\n").append(KursbildDatei(grad, richtung));
            }
        }
        return namen;
    });
}

EMSCRIPTEN_KEEPALIVE int wendaro_enter_klickt(int art, int umschalt, int strg, int alt) {
    return form::EnterKlickt(form::Art(art), umschalt != 0, strg != 0, alt != 0) ? 1 : 0;
}

// The character a key of the page types (KeyboardEvent's key, as Windows-1252 bytes in the
// buffer, and its modifiers): a byte, or -1 for none. Where even that fails for want of memory,
// nothing.
EMSCRIPTEN_KEEPALIVE int wendaro_getippt(int strg, int alt, int meta, int altGr) noexcept {
    try {
        const std::string zeichen =
            form::GetippteZeichen(AlsTaste(puffer, strg != 0, alt != 0, meta != 0, altGr != 0));
        return zeichen.empty() ? -1 : static_cast<unsigned char>(zeichen.front());
    } catch (...) {
        return -1;
    }
}

// Whether a typed character (a Windows-1252 byte) goes into the field as text.
EMSCRIPTEN_KEEPALIVE int wendaro_druckbar(int zeichen) {
    return form::Druckbar(static_cast<char>(zeichen)) ? 1 : 0;
}

// The program over the page (Module.wendaroSeite): made, started, and its window's events. Each
// of these may open a box, and then returns only once it is closed (the page sees a promise).
EMSCRIPTEN_KEEPALIVE void wendaro_programm() noexcept {
    try {
        programm.reset();
        programm = std::make_unique<Programm>();
    } catch (...) {
        ZeigeFehler(std::current_exception());
    }
}

EMSCRIPTEN_KEEPALIVE void wendaro_start() {
    if (programm) {
        programm->Start();
    }
}

EMSCRIPTEN_KEEPALIVE void wendaro_klick(int ereignis) {
    if (programm) {
        programm->Klick(form::Ereignis(ereignis));
    }
}

EMSCRIPTEN_KEEPALIVE int wendaro_taste(int steuerelement, int key, int zeichen) {
    return programm ? programm->Taste(steuerelement, key, zeichen) : -1;
}

EMSCRIPTEN_KEEPALIVE int wendaro_zeichen(int steuerelement, int zeichen) {
    return programm ? programm->Zeichen(steuerelement, zeichen) : -1;
}

EMSCRIPTEN_KEEPALIVE void wendaro_zeichne() {
    if (programm) {
        programm->Zeichne();
    }
}

// An error of the page's own code, its message in the buffer, for the error box.
EMSCRIPTEN_KEEPALIVE void wendaro_seitenfehler() noexcept {
    Sicher([] {
        const std::string meldung = puffer;
        if (!programm) {
            throw SeitenFehler(meldung);
        }
        programm->Seitenfehler(meldung);
    });
}

} // extern "C"
