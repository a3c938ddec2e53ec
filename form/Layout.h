#pragma once

// The main window as data: its title, caption, place and size, its two fonts, and its ten
// controls, each with everything a front end needs to build it: kind, name, place, size, text,
// font, visibility, tab order, what a screen reader calls it, and the handler step its event
// runs. Every front end builds its controls in one loop over kSteuerelemente. Texts are
// Windows-1252 bytes (base/Texte.h); places and sizes are pixels at 96 dpi, controls from the
// client area's top-left corner.

#include "base/Texte.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace wendaro::form {

using texte::kCaption;
using texte::kTitel;

// The window's outer top-left corner on the screen, and its client area.
inline constexpr int kLinks = 297;
inline constexpr int kOben = 107;
inline constexpr int kClientBreite = 370;
inline constexpr int kClientHoehe = 332;

// The design's fonts: the window font of the edit field, the buttons and the check box, and
// the large font of the labels, in pixels at 96 dpi (8 and 14 point).
inline constexpr const char* kSchriftart = "MS Sans Serif";
inline constexpr int kFensterschriftPixel = 11;
inline constexpr int kGrosseSchriftPixel = 19;
inline constexpr int kEntwurfsDpi = 96;
// The height of the digit "0" in the window font at that resolution, as the design measured it;
// where the font is the design's own, the scaling rule compares with this figure.
inline constexpr int kEntwurfsNullHoehe = 13;

enum class Art { Label, Bild, Edit, Button, CheckBox };
enum class Schrift { Keine, Fenster, Gross, GrossFett };

// The step of form::Ablauf that a control's event runs: a click of a button or the check box,
// or the answer field's keys (key-down and the typed character).
enum class Ereignis { Keines, GoButtonClick, NeuButtonClick, CheckBox1Click, Endkurs };

struct Rechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;

    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

struct Steuerelement {
    Art art;
    const char* name;
    // A label fits itself to its text whenever that changes, its left edge staying; the size
    // here is that of its text at creation.
    Rechteck ort;
    const char* text;
    Schrift schrift;
    bool sichtbar;
    int tabReihenfolge; // -1: never takes the focus
    // What a screen reader calls the control and what it says of it beyond that ("" for
    // nothing); {Kurs}, {Veraenderung} and {Aufgabe} stand for the task on show, and
    // form::Ablauf hands the front end the finished texts.
    const char* zugangName;
    const char* zugangBeschreibung;
    Ereignis ereignis;
};

// In creation order, which is also the tab order of the four that take the focus.
// clang-format off
inline constexpr std::array<Steuerelement, 10> kSteuerelemente{{
    {Art::Label, "Label1", {80, 8, 121, 24}, texte::kAktuellerKurs, Schrift::Gross, true, -1,
     texte::kZugangAktuellerKurs, "", Ereignis::Keines},
    {Art::Label, "AktKursLabel", {208, 8, 34, 24}, "030", Schrift::GrossFett, true, -1,
     texte::kZugangAktKurs, "", Ereignis::Keines},
    {Art::Label, "Label2", {248, 72, 117, 24}, texte::kVeraenderung, Schrift::Gross, false, -1,
     texte::kZugangVeraenderung, "", Ereignis::Keines},
    {Art::Label, "AndersKurslabel", {256, 104, 99, 24}, "90 \xB0 rechts", Schrift::GrossFett,
     false, -1, texte::kZugangAndersKurs, "", Ereignis::Keines},
    {Art::Label, "Label3", {48, 200, 75, 24}, texte::kEndkurs, Schrift::Gross, true, -1,
     texte::kZugangEndkurs, "", Ereignis::Keines},
    // Whoever cannot see the picture still hears the turn, with or without the text labels.
    {Art::Bild, "Kursbild", {88, 40, 150, 150}, "", Schrift::Keine, true, -1,
     texte::kZugangBild, "{Veraenderung}", Ereignis::Keines},
    // The focus stays in the answer field from task to task, so the field names the task.
    {Art::Edit, "EndkursEdit", {136, 200, 121, 21}, "", Schrift::Fenster, true, 0,
     texte::kZugangEndkurs, "{Aufgabe}", Ereignis::Endkurs},
    {Art::Button, "GoButton", {136, 232, 75, 25}, texte::kOk, Schrift::Fenster, true, 1,
     texte::kOk, texte::kZugangPruefen, Ereignis::GoButtonClick},
    {Art::Button, "NeuButton", {136, 264, 75, 25}, texte::kNeueAufgabe, Schrift::Fenster, true, 2,
     texte::kNeueAufgabe, "", Ereignis::NeuButtonClick},
    {Art::CheckBox, "CheckBox1", {88, 296, 217, 17}, texte::kTextform, Schrift::Fenster, true, 3,
     texte::kTextform, "", Ereignis::CheckBox1Click},
}};
// clang-format on

// A control's place in kSteuerelemente by its name; the name must exist (at compile time it is
// checked, as an unknown name makes the expression non-constant).
consteval std::size_t Index(std::string_view name) {
    for (std::size_t i = 0; i < kSteuerelemente.size(); ++i) {
        if (name == kSteuerelemente[i].name) {
            return i;
        }
    }
    throw "unknown control";
}

constexpr const Steuerelement& Element(std::size_t index) {
    return kSteuerelemente[index];
}

// The controls' places, for the few steps that name one.
namespace id {
inline constexpr std::size_t Label1 = Index("Label1");
inline constexpr std::size_t AktKursLabel = Index("AktKursLabel");
inline constexpr std::size_t Label2 = Index("Label2");
inline constexpr std::size_t AndersKurslabel = Index("AndersKurslabel");
inline constexpr std::size_t Label3 = Index("Label3");
inline constexpr std::size_t Kursbild = Index("Kursbild");
inline constexpr std::size_t EndkursEdit = Index("EndkursEdit");
inline constexpr std::size_t GoButton = Index("GoButton");
inline constexpr std::size_t NeuButton = Index("NeuButton");
inline constexpr std::size_t CheckBox1 = Index("CheckBox1");
} // namespace id

// The focusable controls come in their tab order, so a front end chains them as they come.
constexpr bool InTabFolge() {
    int naechste = 0;
    for (const Steuerelement& s : kSteuerelemente) {
        if (s.tabReihenfolge >= 0 && s.tabReihenfolge != naechste++) {
            return false;
        }
    }
    return true;
}
static_assert(InTabFolge());

// The control that has the focus as the window opens: the first in tab order.
consteval std::size_t ErsteKontrolle() {
    for (std::size_t i = 0; i < kSteuerelemente.size(); ++i) {
        if (kSteuerelemente[i].tabReihenfolge == 0) {
            return i;
        }
    }
    throw "no control takes the focus";
}

} // namespace wendaro::form
