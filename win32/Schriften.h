#pragma once

// The window's fonts on this screen: the window font keeps its points; where its "0" is then not
// as high as in the design, the layout grows or shrinks by the ratio (form/Skalierung.h), the
// large labels' font with it.

#include "form/Layout.h"

#include <windows.h>

namespace wendaro {

class Schriften {
public:
    // Measures the screen and makes the three fonts.
    Schriften();
    ~Schriften();
    Schriften(const Schriften&) = delete;
    Schriften& operator=(const Schriften&) = delete;

    // The font of the layout's kind; none for a control without text.
    HFONT Zu(form::Schrift schrift) const;
    // The factor the layout is scaled by (1 at 96 dpi).
    double Skalierung() const { return skalierung_; }
    // The height of a line of the window font.
    int Zeilenhoehe() const;

private:
    HFONT fenster_ = nullptr;
    HFONT gross_ = nullptr;
    HFONT grossFett_ = nullptr;
    double skalierung_ = 1.0;
};

} // namespace wendaro
