#pragma once

// What the window's handlers do, in their order, for any front end: the front end binds its
// controls' events to these and offers its toolkit's verbs through Oberflaeche; which control
// shows what is decided here.

#include "exercise/AufgabenAnzeige.h"
#include "exercise/Uebung.h"
#include "form/Handlung.h"
#include "form/Layout.h"
#include "form/Oberflaeche.h"
#include "form/Regeln.h"
#include "pictures/Bildhalter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace wendaro::form {

// The handlers of the main window. Errors pass out of them unhandled, to the front end's one
// error boundary (form/Fehlergrenze.h); those that may wait for a box are a Handlung, which
// keeps the error that ended it for the boundary.
class Ablauf : private AufgabenAnzeige {
public:
    // `bildschirmTiefe`: the display's colour depth in bits per pixel, which the front end reads
    // once; the picture area's holder decodes every picture for it.
    Ablauf(Uebung& uebung, Oberflaeche& oberflaeche, int bildschirmTiefe);

    // Gives every control its screen-reader texts, seeds the generator and poses the first task.
    void FormCreate();
    // Poses a new task through the window; the task is described on both ways out, since its
    // texts are on show even when its picture failed.
    void NeueZahlen();
    void NeuButtonClick();
    // Judges the answer, shows the verdict and waits until its box is closed, poses the next
    // task and empties the field; the field is emptied even when the next task's picture fails.
    Handlung GoButtonClick();
    // Enter (kEnterTaste) submits; the key code is left as it is.
    Handlung FormKeyDown(std::uint16_t& key);
    Handlung EndkursEditKeyDown(std::uint16_t& key);
    void CheckBox1Click();
    // The key filter: a refused character beeps and becomes 0.
    void EndkursEditKeyPress(char& key);

    // A click (by mouse, Space or Enter) of the control whose event runs this step.
    Handlung Klick(Ereignis ereignis);
    // A click on control `steuerelement`: the step its record names; nothing for a control
    // without one (a label, the picture, the field) or for an index of none.
    Handlung Klick(std::size_t steuerelement);

    // A key pressed on control `steuerelement`, or on the window itself while no control has the
    // focus (kFenster), with the characters it types (GetippteZeichen) and whether Shift, Ctrl
    // and Alt are held, for a front end that leaves the order of its parts to the core. As a
    // desktop delivers them, the key-down and each character are events of their own, each run
    // under the error boundary (form/Fehlergrenze.h): the answer field runs its key-down step,
    // and a box that opened (the verdict's, or the error box of a failed submit) is open as the
    // characters then go through the key filter, so that a refused Enter beeps with the box
    // there (ZeichenWartetAufKasten); `durch` gets those that passed (their effect:
    // WirkungImFeld). A button takes Enter as a click as EnterKlickt says; the window runs
    // FormKeyDown. A submit waiting at the browser's box is let go to its resumer.
    void Taste(std::size_t steuerelement, std::uint16_t key, const std::string& zeichen,
               bool umschalt, bool strg, bool alt, std::string& durch) noexcept;
    static constexpr std::size_t kFenster = static_cast<std::size_t>(-1);

    // The engine's display, the window's once for every front end: the heading into
    // AktKursLabel and the turn as text into AndersKurslabel, noting them for the task's
    // description; the answer as EndkursEdit holds it.
    void ZeigeAktKurs(const std::string& text) override;
    void ZeigeVeraenderung(const std::string& text) override;
    std::string LiesEndkurs() override;
    // The picture request of a task: names the file, loads it into the area's holder and has
    // the area repainted. A pair outside the table loads nothing.
    void LadeKursbild(std::int32_t grad, const std::string& richtung) override;

    // The picture area's holder, which the front end's picture area draws.
    Bildhalter& Kursbildhalter() { return bildhalter_; }

    // The task on show in words, as last described.
    const std::string& Beschreibung() const { return beschreibung_; }

private:
    // Hands every control whose screen-reader texts changed its new ones.
    void Beschrifte();
    void Beschreibe();

    Uebung& uebung_;
    Oberflaeche& oberflaeche_;
    Bildhalter bildhalter_;
    Aufgabentexte aufgabe_;
    std::string beschreibung_;
    std::array<Zugangstexte, kSteuerelemente.size()> zugang_;
    bool beschriftet_ = false;
};

} // namespace wendaro::form
