#pragma once

// What the window's handlers do, in their order, for any front end: the front end binds its
// controls' events to these and offers what only it can do through Oberflaeche.

#include "exercise/AufgabenAnzeige.h"
#include "exercise/Uebung.h"

#include <cstdint>
#include <string>

namespace wendaro::form {

// What a front end offers the handlers, besides showing the task (AufgabenAnzeige).
class Oberflaeche : public AufgabenAnzeige {
public:
    // The verdict box: title "Wendaro", no icon, one OK button; returns once it is closed and
    // the focus is back where it was.
    virtual void ZeigeUrteil(const std::string& text) = 0;
    // Empties the answer field; runs on the way out of a failed task as well, so it must not
    // throw.
    virtual void LeereEndkurs() noexcept = 0;
    // The system's default beep.
    virtual void Piep() = 0;
    // Whether the check box is ticked.
    virtual bool TextformAngehakt() = 0;
    // Shows or hides the turn as text: AndersKurslabel, then Label2.
    virtual void ZeigeTextform(bool sichtbar) = 0;
    // Names the task on show to assistive technology.
    virtual void BeschreibeAufgabe(const std::string& beschreibung) = 0;
};

// The handlers of the main window. Errors pass out of them unhandled, to the front end's one
// error boundary.
class Ablauf : private AufgabenAnzeige {
public:
    Ablauf(Uebung& uebung, Oberflaeche& oberflaeche);

    // Seeds the generator and poses the first task.
    void FormCreate();
    // Poses a new task through the window; the task is described on both ways out, since its
    // texts are on show even when its picture failed.
    void NeueZahlen();
    void NeuButtonClick();
    // Judges the answer, shows the verdict, poses the next task and empties the field; the
    // field is emptied even when the next task's picture fails.
    void GoButtonClick();
    // Enter (key code 13) submits; the key code is left as it is.
    void FormKeyDown(std::uint16_t& key);
    void EndkursEditKeyDown(std::uint16_t& key);
    void CheckBox1Click();
    // The key filter: a refused character beeps and becomes 0.
    void EndkursEditKeyPress(char& key);

    // The task on show in words, as last described.
    const std::string& Beschreibung() const { return beschreibung_; }

private:
    // The engine's display: the window's, noting the texts of the task for its description.
    void ZeigeAktKurs(const std::string& text) override;
    void ZeigeVeraenderung(const std::string& text) override;
    void LadeKursbild(std::int32_t grad, const std::string& richtung) override;
    std::string LiesEndkurs() override;

    void Beschreibe();

    Uebung& uebung_;
    Oberflaeche& oberflaeche_;
    std::string aktKursText_;
    std::string veraenderungText_;
    std::string beschreibung_;
};

} // namespace wendaro::form
