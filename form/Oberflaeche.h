#pragma once

// What a front end offers form/: its toolkit's few verbs, control by control. A control is named
// by its place in kSteuerelemente (form::id). Which control shows what (the heading, the turn,
// the answer) is form::Ablauf's to decide; a front end only does to the control named what the
// verb says. Texts are Windows-1252 bytes.

#include "form/Handlung.h"

#include <cstddef>
#include <string>

namespace wendaro::form {

// What a control is to a screen reader.
struct Zugangstexte {
    std::string name;
    std::string beschreibung;

    friend bool operator==(const Zugangstexte&, const Zugangstexte&) = default;
};

class Oberflaeche {
public:
    virtual ~Oberflaeche() = default;

    // A control's new text; a label fits itself to it, its left edge staying.
    virtual void SetzeText(std::size_t steuerelement, const std::string& text) = 0;
    // Empties an edit field's text. Runs on the way out of a failed task as well, so it must not
    // throw.
    virtual void LeereText(std::size_t steuerelement) noexcept = 0;
    // A control's text, unchanged.
    virtual std::string LiesText(std::size_t steuerelement) = 0;
    virtual void Zeige(std::size_t steuerelement, bool sichtbar) = 0;
    // Whether a check box is ticked.
    virtual bool Angehakt(std::size_t steuerelement) = 0;
    // The picture area's picture changed: repaint it, decoded and drawn at the next paint.
    virtual void Neuzeichnen(std::size_t steuerelement) = 0;

    // A message box: title "Wendaro", no icon, one OK button. A desktop's returns once it is
    // closed and the focus is back where it was (Kasten{}); the browser's returns open, and the
    // handler awaits its closing.
    virtual Kasten ZeigeKasten(const std::string& text) = 0;
    // The system's default beep.
    virtual void Piep() = 0;
    // The screen-reader texts of a control changed.
    virtual void SetzeZugang(std::size_t steuerelement, const Zugangstexte& texte) = 0;
    // A new task is on show (its texts at least, even when its picture failed); `steuerelement`
    // names it in its description, as `aufgabe`. A front end announces it to a screen reader.
    virtual void KuendigeAn(std::size_t steuerelement, const std::string& aufgabe) = 0;
};

} // namespace wendaro::form
