#pragma once

// A control's kind by the name form/Layout.h gives it, for the programs that print the layout.

#include "form/Layout.h"

namespace wendaro::pruefung {

inline const char* Artname(form::Art art) {
    switch (art) {
    case form::Art::Label:
        return "Label";
    case form::Art::Bild:
        return "Bild";
    case form::Art::Edit:
        return "Edit";
    case form::Art::Button:
        return "Button";
    case form::Art::CheckBox:
        return "CheckBox";
    }
    return "?";
}

} // namespace wendaro::pruefung
