#pragma once

// The control kinds the main window is made of, as Windows' own controls: a label that fits its
// text (STATIC), the answer field (EDIT), the buttons and the check box (BUTTON), and the picture
// area, a window of ours that draws its holder's bitmap. A control whose record names an event is
// bound to that step of form::Ablauf: a click of a button or the check box, by mouse, Space or
// (form::EnterKlickt) Enter; the answer field's key-down and typed characters.

#include "form/Ablauf.h"
#include "pictures/Bildhalter.h"
#include "win32/Schriften.h"

#include <cstddef>
#include <string>

#include <windows.h>

namespace wendaro {

// Makes control `index` of form::kSteuerelemente in the window, scaled and in its font; the
// picture area draws `bildhalter`. A label fits its text.
HWND ErzeugeSteuerelement(HWND fenster, std::size_t index, const Schriften& schriften,
                          Bildhalter& bildhalter);

// Binds the events of control `index` to the step of `ablauf` its record names; a control that
// names none is left as it is.
void BindeEreignis(HWND steuerelement, std::size_t index, form::Ablauf& ablauf);

// The window's answer to a control's click (BN_CLICKED): the step the control is bound to, whose
// error the caller's boundary (Sicher) shows.
form::Handlung Geklickt(HWND steuerelement);

// A control's new text; a label fits it, its left edge staying.
void SetzeText(HWND steuerelement, const std::string& text);

// A control's text as Windows-1252 bytes.
std::string Text(HWND steuerelement);

// The display's colour depth in bits per pixel, which the pictures are decoded for.
int Bildschirmtiefe();

} // namespace wendaro
