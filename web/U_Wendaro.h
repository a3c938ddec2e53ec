#pragma once

// The main window in the browser: the page's elements, which the build wrote into the page from
// the layout, their events handed in by control index (web/Bindung.cpp) and run by the shared
// handler steps (form::Ablauf). What only the browser does is the page's (web/Seite.h); this
// class is the core's side of it.

#include "exercise/Uebung.h"
#include "form/Ablauf.h"
#include "form/Ansage.h"

#include <exception>
#include <string>

namespace wendaro {

// What the page does with a key, as TForm1::Taste says.
enum class Tastenwirkung : int {
    Browser = 0,  // what the browser does with it: edit, move, Tab, a button's Space
    Nichts = 1,   // nothing: refused, added nothing, or taken by the core
    Tippen = 2,   // the browser types the key's character, which passed the key filter
    Loeschen = 3, // delete back, for a backspace typed by another key than Backspace
};

class TForm1 : public form::Oberflaeche {
public:
    // The page's elements exist; the picture area's holder is made for the display's depth.
    // The engine outlives the window.
    explicit TForm1(Uebung& uebung);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Each of these is an entry from the page: none lets an error pass, each shows it in the
    // error box. None waits: a box opened by one resumes its handler from KastenZu.

    // Until Start, the window takes typing in the field alone.
    // Gives the controls their screen-reader texts, seeds the generator, poses the first task;
    // tells the page the start is over once it is, after the box of a failed start is closed.
    void Start();
    // A click (by mouse, or Space as the browser makes it) on control `steuerelement`.
    void Klick(int steuerelement);
    // A key pressed on control `steuerelement`, or on the window itself (-1): KeyboardEvent's
    // key (UTF-8), its key code and modifiers (web/Tasten.h). What the page does with it.
    Tastenwirkung Taste(int steuerelement, const std::string& key, int code, int umschalter);
    // Text typed without keys (a phone's keyboard, an input method), UTF-8: each character
    // through the key filter; what passed, for the page to put in.
    std::string Text(int steuerelement, const std::string& utf8);
    // Draws the picture area: the installed picture, decoded at its first drawing.
    void ZeichneKursbild();
    // Box `nummer` is closed and the focus back on control `fokus` (-1 another element, -2
    // none): resumes the handler that awaits it.
    void KastenZu(int nummer, int fokus);
    // An error of the page's own code outside any entry: its message to the error box.
    void ZeigeSeitenfehler(const std::string& meldung);

    // The page's verbs for the handlers' steps.
    void SetzeText(std::size_t steuerelement, const std::string& text) override;
    void LeereText(std::size_t steuerelement) noexcept override;
    std::string LiesText(std::size_t steuerelement) override;
    void Zeige(std::size_t steuerelement, bool sichtbar) override;
    bool Angehakt(std::size_t steuerelement) override;
    void Neuzeichnen(std::size_t steuerelement) override;
    form::Kasten ZeigeKasten(const std::string& text) override;
    void Piep() override;
    void SetzeZugang(std::size_t steuerelement, const form::Zugangstexte& texte) override;
    void KuendigeAn(std::size_t steuerelement, const std::string& aufgabe) override;

private:
    // Runs an entry under the error boundary; an error noted on the way (LeereText must not
    // throw) is shown after it. The turn in which a box closed is over with it.
    template <class F> void sicher(F&& handler) noexcept;
    form::Handlung starte();
    // Whether the control's keys run the answer field's steps.
    static bool IstFeld(int steuerelement);
    // The characters through the key filter, one by one; those that passed.
    std::string filtere(const std::string& zeichen);

    form::Ablauf ablauf_;
    std::exception_ptr nachgereicht_;
    form::Ansage ansage_;
    // The first task is on show: from now on a new one is announced.
    bool gestartet_ = false;
};

} // namespace wendaro
