#pragma once

// The main window in the browser: the page's elements, built by the page from the layout, with
// their events bound to the shared handler steps (form::Ablauf). What only the browser does is
// the page's (web/Seite.h); this class is the core's side of it.

#include "exercise/Uebung.h"
#include "form/Ablauf.h"
#include "form/Ansage.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace wendaro {

class Seite;

class TForm1 : public form::Oberflaeche {
public:
    // The page's elements exist; the picture area's holder is made for the display's depth.
    // The engine and the page outlive the window.
    TForm1(Uebung& uebung, Seite& seite);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Each of these is an entry from the page: none lets an error pass, each shows it in the
    // error box. A box makes the entry wait, suspended, until it is closed; meanwhile the page
    // calls in no further.

    // Gives the controls their screen-reader texts, seeds the generator, poses the first task.
    void FormCreate();
    // A click (by mouse, Space or Enter) of a control whose event runs this step.
    void Klick(form::Ereignis ereignis);
    // A key pressed on control `steuerelement`, or on the window itself (-1): its key code and
    // the character it types (-1 for none; a Windows-1252 byte). The key-down step runs first;
    // the character goes through the key filter after it, or, where it waits for a box the
    // key-down opens (form::ZeichenWartetAufKasten), as soon as the box is open. Returns the
    // character as the filter let it through, 0 when refused, -1 when there was none.
    int Taste(int steuerelement, int key, int zeichen);
    // A character typed without a key of its own (a phone's keyboard, an input method): the key
    // filter alone, with the same answer.
    int Zeichen(int steuerelement, int zeichen);
    // Draws the picture area: the installed picture, decoded at its first drawing.
    void ZeichneKursbild();
    // An error of the page's own code outside any entry: its message to the error box.
    void ZeigeSeitenfehler(const std::string& meldung);

    // The page's verbs for the handlers' steps.
    void SetzeText(std::size_t steuerelement, const std::string& text) override;
    void LeereText(std::size_t steuerelement) noexcept override;
    std::string LiesText(std::size_t steuerelement) override;
    void Zeige(std::size_t steuerelement, bool sichtbar) override;
    bool Angehakt(std::size_t steuerelement) override;
    void Neuzeichnen(std::size_t steuerelement) override;
    void ZeigeKasten(const std::string& text) override;
    void Piep() override;
    void SetzeZugang(std::size_t steuerelement, const form::Zugangstexte& texte) override;
    void KuendigeAn(std::size_t steuerelement, const std::string& aufgabe) override;

private:
    // Runs an entry under the error boundary; an error noted on the way (LeereText must not
    // throw) is shown after it. The turn in which a box closed is over with it.
    template <class F> void sicher(F&& handler) noexcept;
    // Whether the control's keys run the answer field's steps.
    static bool IstFeld(int steuerelement);
    // Holds the character of key code `key` back for the key filter.
    void halteZeichen(int steuerelement, int key, int zeichen);
    // The held-back character of the key in hand through the key filter, once.
    void liefereZeichen() noexcept;

    Seite& seite_;
    form::Ablauf ablauf_;
    // The character of the key in hand, until the key filter has seen it, and whether it waits
    // for a box the key-down opens.
    std::optional<char> zeichen_;
    bool wartetAufKasten_ = false;
    // The filter's answer for it.
    int durchgelassen_ = -1;
    std::exception_ptr nachgereicht_;
    form::Ansage ansage_;
    // The first task is on show: from now on a new one is announced.
    bool gestartet_ = false;
};

} // namespace wendaro
