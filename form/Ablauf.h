#pragma once

// What the window's handlers do, in their order, for any front end: the front end binds its
// controls' events to these and offers what only it can do through Oberflaeche.

#include "exercise/AufgabenAnzeige.h"
#include "exercise/Uebung.h"
#include "form/Layout.h"
#include "form/Regeln.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace wendaro {

class Bildhalter;

namespace form {

// What a control is to a screen reader.
struct Zugangstexte {
    std::string name;
    std::string beschreibung;

    friend bool operator==(const Zugangstexte&, const Zugangstexte&) = default;
};

// What a front end offers the handlers: its toolkit's part of the window. Texts are
// Windows-1252 bytes; a control is named by its place in kSteuerelemente.
class Oberflaeche {
public:
    virtual ~Oberflaeche() = default;

    // The current heading into AktKursLabel, the turn as text into AndersKurslabel (shown or
    // not); both labels fit their new texts.
    virtual void ZeigeAktKurs(const std::string& text) = 0;
    virtual void ZeigeVeraenderung(const std::string& text) = 0;
    // The answer field's text, unchanged.
    virtual std::string LiesEndkurs() = 0;
    // The picture area's holder, and the news that it holds a new picture: repaint the area.
    virtual Bildhalter& Kursbildhalter() = 0;
    virtual void KursbildGeaendert() = 0;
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
    // The screen-reader texts of a control changed.
    virtual void SetzeZugang(std::size_t steuerelement, const Zugangstexte& texte) = 0;
    // A new task is on show (its texts at least, even when its picture failed); `beschreibung`
    // names it. A front end announces it to a screen reader once.
    virtual void KuendigeAufgabeAn(const std::string& beschreibung) = 0;
};

// The handlers of the main window. Errors pass out of them unhandled, to the front end's one
// error boundary.
class Ablauf : private AufgabenAnzeige {
public:
    Ablauf(Uebung& uebung, Oberflaeche& oberflaeche);

    // Gives every control its screen-reader texts, seeds the generator and poses the first task.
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

    // A click (by mouse, Space or Enter) of the control whose event runs this step.
    void Klick(Ereignis ereignis);

    // The picture request of a task: names the file, loads it into the area's holder and has
    // the area repainted. A pair outside the table loads nothing.
    void LadeKursbild(std::int32_t grad, const std::string& richtung) override;

    // The task on show in words, as last described.
    const std::string& Beschreibung() const { return beschreibung_; }

private:
    // The engine's display: the window's, noting the texts of the task for its description.
    void ZeigeAktKurs(const std::string& text) override;
    void ZeigeVeraenderung(const std::string& text) override;
    std::string LiesEndkurs() override;

    // Hands every control whose screen-reader texts changed its new ones.
    void Beschrifte();
    void Beschreibe();

    Uebung& uebung_;
    Oberflaeche& oberflaeche_;
    Aufgabentexte aufgabe_;
    std::string beschreibung_;
    std::array<Zugangstexte, kSteuerelemente.size()> zugang_;
    bool beschriftet_ = false;
};

} // namespace form
} // namespace wendaro
