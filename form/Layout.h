#pragma once

// The main window as data: its title, caption, place and size, its two fonts, and its ten
// controls with kind, name, place, size, text, font, visibility and tab order, in creation
// order. Both front ends build the window from this. Texts are Windows-1252 bytes; places and
// sizes are pixels at 96 dpi, controls from the client area's top-left corner.

#include <array>

namespace wendaro::form {

// Shown on the taskbar entry and as the title of every box.
inline constexpr const char* kTitel = "Wendaro";
// The caption bar: the title and a credit line (0x96 is the en dash, 0xFC "ü").
inline constexpr const char* kCaption =
    "Wendaro \x96 Kurstraining f\xFCr Piloten, vom Wendaro-Team";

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
    Rechteck ort;
    const char* text;
    Schrift schrift;
    bool sichtbar;
    int tabReihenfolge; // -1: never takes the focus
};

// A label fits itself to its text whenever that changes, its left edge staying; the sizes here
// are those of the texts at creation.
inline constexpr Steuerelement kLabel1{
    Art::Label, "Label1", {80, 8, 121, 24}, "Aktueller Kurs:", Schrift::Gross, true, -1};
inline constexpr Steuerelement kAktKursLabel{
    Art::Label, "AktKursLabel", {208, 8, 34, 24}, "030", Schrift::GrossFett, true, -1};
inline constexpr Steuerelement kLabel2{
    Art::Label, "Label2", {248, 72, 117, 24}, "Ver\xE4nderung:", Schrift::Gross, false, -1};
inline constexpr Steuerelement kAndersKurslabel{
    Art::Label, "AndersKurslabel", {256, 104, 99, 24}, "90 \xB0 rechts", Schrift::GrossFett, false,
    -1};
inline constexpr Steuerelement kLabel3{
    Art::Label, "Label3", {48, 200, 75, 24}, "Endkurs:", Schrift::Gross, true, -1};
inline constexpr Steuerelement kKursbild{
    Art::Bild, "Kursbild", {88, 40, 150, 150}, "", Schrift::Keine, true, -1};
inline constexpr Steuerelement kEndkursEdit{
    Art::Edit, "EndkursEdit", {136, 200, 121, 21}, "", Schrift::Fenster, true, 0};
inline constexpr Steuerelement kGoButton{
    Art::Button, "GoButton", {136, 232, 75, 25}, "OK", Schrift::Fenster, true, 1};
inline constexpr Steuerelement kNeuButton{
    Art::Button, "NeuButton", {136, 264, 75, 25}, "Neue Aufgabe", Schrift::Fenster, true, 2};
inline constexpr Steuerelement kCheckBox1{Art::CheckBox,
                                          "CheckBox1",
                                          {88, 296, 217, 17},
                                          "Ver\xE4nderung auch in Textform anzeigen",
                                          Schrift::Fenster,
                                          true,
                                          3};

// In creation order. The four that take the focus come in their tab order.
inline constexpr std::array<const Steuerelement*, 10> kSteuerelemente{
    &kLabel1,   &kAktKursLabel, &kLabel2,   &kAndersKurslabel, &kLabel3,
    &kKursbild, &kEndkursEdit,  &kGoButton, &kNeuButton,       &kCheckBox1,
};

} // namespace wendaro::form
