#pragma once

// The page as the core's glue sees it: the JavaScript object (web/start.js) that does what only
// the browser does: the elements' texts and states, the boxes, the beep, the canvas, the live
// region. Texts cross as Windows-1252 bytes in a Uint8Array each way; the page converts them.
//
// The page answers every call with {wert} or, when its own code failed, {fehler} with the
// message: a JavaScript error must not unwind through our frames, where no catch sees it and no
// destructor runs. Here it becomes a SeitenFehler, which goes the way of every other error.

#include "base/Fehler.h"

#include <cstddef>
#include <string>
#include <utility>

#include <emscripten/val.h>

namespace wendaro {

// An error of the page's own code, with its message.
class SeitenFehler : public Fehler {
    using Fehler::Fehler;
};

class Seite {
public:
    explicit Seite(emscripten::val seite) : seite_(std::move(seite)) {}

    // The text of control `steuerelement` (its index in form::kSteuerelemente).
    void SetzeText(std::size_t steuerelement, const std::string& text);
    std::string LiesText(std::size_t steuerelement);
    void LeereText(std::size_t steuerelement);
    // Typed text that passed the key filter while a box was open goes in at the caret.
    void Tippe(std::size_t steuerelement, const std::string& text);
    void Zeige(std::size_t steuerelement, bool sichtbar);
    bool Angehakt(std::size_t steuerelement);
    void SetzeZugang(std::size_t steuerelement, const std::string& name,
                     const std::string& beschreibung);
    void KuendigeAn(const std::string& text);
    void Piep();
    // The picture area asks to be drawn, from the page's next frame on.
    void BildGeaendert();
    // Draws `rgba` (4 bytes a pixel, rows from the top) at its size at the area's top left; an
    // empty picture clears the area.
    void ZeichneBild(int breite, int hoehe, const unsigned char* rgba);
    // Opens a box ("urteil" or "fehler") and returns what to wait on until it is closed and the
    // focus is back.
    emscripten::val OeffneKasten(const char* art, const std::string& text);
    // Waits, the handler suspended, until the box is closed.
    static void Warte(const emscripten::val& kasten);
    // The display's colour depth in bits a pixel.
    int BildschirmTiefe();

private:
    template <class... Argumente> emscripten::val rufe(const char* name, Argumente&&... argumente);

    emscripten::val seite_;
};

// Windows-1252 bytes as a Uint8Array of their own.
emscripten::val AlsBytes(const std::string& text);

} // namespace wendaro
