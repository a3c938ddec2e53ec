#pragma once

// The page as the core sees it: what only the browser does (the elements' texts and states, the
// boxes, the beep, the canvas, the live region, the pictures' bytes). Each is an import of the
// module, written in JavaScript in web/seite.js beside the same prototype, and calls the page's
// module that does it; nothing but numbers and the module's memory crosses. Texts cross as
// Windows-1252 bytes from the core and as UTF-8 to it.
//
// A call whose JavaScript failed answers with the length of the failure's message plus one, and
// seite_fehlertext copies the message: a JavaScript error must not unwind through our frames,
// where no catch sees it and no destructor runs. Here it becomes a SeitenFehler, which goes the
// way of every other error.

#include "base/Fehler.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" {
int seite_setze_text(int steuerelement, const char* text, int laenge);
// The field's text, UTF-8, as far as `platz` takes it; `*laenge` its whole length.
int seite_lies_text(int steuerelement, char* ziel, int platz, int* laenge);
int seite_leere_text(int steuerelement);
int seite_zeige(int steuerelement, int sichtbar);
int seite_angehakt(int steuerelement, int* angehakt);
int seite_setze_zugang(int steuerelement, const char* name, int nameLaenge,
                       const char* beschreibung, int beschreibungLaenge);
// A new task in the live region: `zurueckhalten` (-1 for none) keeps its description to itself
// until it loses the focus; `nachKasten`: the focus has just come back from a box.
int seite_kuendige_an(const char* text, int laenge, int zurueckhalten, int nachKasten);
int seite_piep();
// The picture area asks to be drawn, from the page's next frame on.
int seite_bild_geaendert();
// Draws `rgba` (4 bytes a pixel, rows from the top) at the area's top left; 0 x 0 clears it.
int seite_zeichne_bild(int breite, int hoehe, const unsigned char* rgba);
// Opens box `nummer` (an error box or the verdict's) with the lines of `text`, each a pair of
// offsets where it begins and ends in `grenzen`; the page calls wendaro_kasten_zu once it is
// closed.
int seite_oeffne_kasten(int nummer, int fehler, const char* text, const std::uint32_t* grenzen,
                        int zeilen);
int seite_bildschirm_tiefe(int* tiefe);
// The window's start is over: its first task is posed, or the box that came instead is closed.
int seite_gestartet();
// The message of the call that failed last, UTF-8.
void seite_fehlertext(char* ziel);

// The pictures' two, seite_nimm_datei and seite_kopiere_datei, are declared where they are used,
// in pictures/Datei_web.cpp, which knows nothing of this front end.
}

namespace wendaro {

// An error of the page's own code, with its message.
class SeitenFehler : public Fehler {
    using Fehler::Fehler;
};

// Throws the page's failure where `antwort`, an import's answer, reports one.
void Pruefe(int antwort);

// Windows-1252 bytes of a UTF-8 text; a character the code page lacks becomes "?".
std::string AusUtf8(const std::string& utf8);

} // namespace wendaro
