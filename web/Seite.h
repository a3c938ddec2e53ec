#pragma once

// The page as the core's glue sees it: the JavaScript object (web/start.js) that does what only
// the browser does: the elements' texts and states, the boxes, the beep, the canvas, the live
// region. The page hands it over as Module.wendaroSeite before it makes the program
// (web/fehlergrenze.js), and each call reaches it as a plain import of the module: no code is
// made at run time for a call, and nothing but numbers and the module's memory crosses. Texts
// cross as Windows-1252 bytes each way; the page converts them.
//
// A call whose JavaScript failed comes back as the failure's message: a JavaScript error must not
// unwind through our frames, where no catch sees it and no destructor runs. Here it becomes a
// SeitenFehler, which goes the way of every other error.

#include "base/Fehler.h"

#include <cstddef>
#include <optional>
#include <string>

namespace wendaro {

// An error of the page's own code, with its message.
class SeitenFehler : public Fehler {
    using Fehler::Fehler;
};

class Seite {
public:
    // The text of control `steuerelement` (its index in form::kSteuerelemente).
    void SetzeText(std::size_t steuerelement, const std::string& text);
    std::string LiesText(std::size_t steuerelement);
    void LeereText(std::size_t steuerelement);
    void Zeige(std::size_t steuerelement, bool sichtbar);
    bool Angehakt(std::size_t steuerelement);
    void SetzeZugang(std::size_t steuerelement, const std::string& name,
                     const std::string& beschreibung);
    // Announces a new task in the live region; control `zurueckhalten` (form::Ansage::kKeines
    // for none) keeps its description to itself until it loses the focus.
    void KuendigeAn(const std::string& text, std::size_t zurueckhalten);
    void Piep();
    // The picture area asks to be drawn, from the page's next frame on.
    void BildGeaendert();
    // Draws `rgba` (4 bytes a pixel, rows from the top) at its size at the area's top left; an
    // empty picture clears the area.
    void ZeichneBild(int breite, int hoehe, const unsigned char* rgba);
    // Opens a box ("urteil" or "fehler") with the text's lines (form::Zeilen); Warte waits for it.
    void OeffneKasten(const char* art, const std::string& text);
    // Waits, the handler suspended, until the box last opened is closed. Returns the control the
    // focus came back to, -1 for another element, nothing when it came back to none.
    static std::optional<int> Warte();
    // The display's colour depth in bits a pixel.
    int BildschirmTiefe();
};

} // namespace wendaro
