// What the page reaches of the core: the program, the engine with the browser's clock and
// generator for the whole visit and its window, and the window's events, each by control index
// and decided here in one call. Each is a plain export of the module: numbers cross as they are,
// and bytes through the module's memory, so no code is made at run time and the module carries no
// binding library. No C++ exception gets out of here, and none of these waits: a box returns
// open, and its closing comes in as wendaro_kasten_zu.

#include "exercise/Laufzeit.h"
#include "exercise/Uebung.h"
#include "form/Fehlergrenze.h"
#include "web/Dialoge.h"
#include "web/Seite.h"
#include "web/U_Wendaro.h"

#include <memory>
#include <optional>
#include <string>

#include <emscripten/emscripten.h>

namespace wendaro {

namespace {

// One visit of the page: the engine for the whole of it and the window over the page's elements.
struct Programm {
    SystemUhr uhr;
    SystemZufall zufall;
    Uebung uebung{uhr, zufall};
    std::optional<TForm1> fenster;
};

std::unique_ptr<Programm> programm;

TForm1* fenster() {
    return programm && programm->fenster ? &*programm->fenster : nullptr;
}

// The bytes that cross: what the page hands over next, or what it gets back.
std::string puffer;
// KeyboardEvent's key, UTF-8, written by the page for each key; the longest key names are some
// twenty bytes.
char tastenpuffer[64];

} // namespace

} // namespace wendaro

using namespace wendaro;

extern "C" {

// Makes room for `laenge` bytes the page writes next, and keeps what comes back; null when there
// is no room.
EMSCRIPTEN_KEEPALIVE char* wendaro_puffer(int laenge) noexcept {
    try {
        puffer.assign(std::size_t(laenge), '\0');
        return puffer.data();
    } catch (...) {
        return nullptr;
    }
}

// The buffer's bytes now, as the core left them there.
EMSCRIPTEN_KEEPALIVE const char* wendaro_puffer_daten() {
    return puffer.data();
}

EMSCRIPTEN_KEEPALIVE char* wendaro_tastenpuffer() {
    return tastenpuffer;
}

EMSCRIPTEN_KEEPALIVE int wendaro_tastenpuffer_groesse() {
    return int(sizeof tastenpuffer);
}

// Makes the program over the page's window: from now on the window takes typing, and once the
// pictures are there, wendaro_start poses the first task.
EMSCRIPTEN_KEEPALIVE void wendaro_fenster() noexcept {
    Sicher([] {
        programm.reset();
        programm = std::make_unique<Programm>();
        programm->fenster.emplace(programm->uebung);
    });
}

EMSCRIPTEN_KEEPALIVE void wendaro_start() noexcept {
    if (TForm1* f = fenster()) {
        f->Start();
    }
}

EMSCRIPTEN_KEEPALIVE void wendaro_klick(int steuerelement) noexcept {
    if (TForm1* f = fenster()) {
        f->Klick(steuerelement);
    }
}

// A key on control `steuerelement` (-1: the window), its key (`laenge` bytes in the key buffer),
// key code and modifiers (web/Tasten.h): what the page does with it (Tastenwirkung).
EMSCRIPTEN_KEEPALIVE int wendaro_taste(int steuerelement, int laenge, int code,
                                       int umschalter) noexcept {
    TForm1* f = fenster();
    if (f == nullptr || laenge < 0 || std::size_t(laenge) > sizeof tastenpuffer) {
        return int(Tastenwirkung::Nichts);
    }
    try {
        return int(f->Taste(steuerelement, std::string(tastenpuffer, std::size_t(laenge)), code,
                            umschalter));
    } catch (...) {
        return int(Tastenwirkung::Nichts); // no room for the key's name
    }
}

// Text typed without keys on control `steuerelement` (`laenge` bytes of UTF-8 in the buffer):
// the length of what passed the key filter, now in the buffer.
EMSCRIPTEN_KEEPALIVE int wendaro_text(int steuerelement, int laenge) noexcept {
    TForm1* f = fenster();
    if (f == nullptr) {
        return 0;
    }
    try {
        puffer = f->Text(steuerelement, puffer.substr(0, std::size_t(laenge)));
        return int(puffer.size());
    } catch (...) {
        return 0;
    }
}

EMSCRIPTEN_KEEPALIVE void wendaro_zeichne() noexcept {
    if (TForm1* f = fenster()) {
        f->ZeichneKursbild();
    }
}

// Box `nummer` is closed, the focus back on control `fokus` (-1 another element, -2 none).
EMSCRIPTEN_KEEPALIVE void wendaro_kasten_zu(int nummer, int fokus) noexcept {
    if (TForm1* f = fenster()) {
        f->KastenZu(nummer, fokus);
    } else {
        KastenZu(nummer); // the error box of a start that made no window: nobody awaits it
    }
}

// An error of the page's own code, its message (`laenge` bytes of UTF-8 in the buffer), for the
// error box.
EMSCRIPTEN_KEEPALIVE void wendaro_seitenfehler(int laenge) noexcept {
    Sicher([laenge] {
        const std::string meldung = AusUtf8(puffer.substr(0, std::size_t(laenge)));
        if (TForm1* f = fenster()) {
            f->ZeigeSeitenfehler(meldung);
        } else {
            throw SeitenFehler(meldung);
        }
    });
}

} // extern "C"
