#include "win32/Schriften.h"

#include "base/Windows1252.h"
#include "form/Skalierung.h"

namespace wendaro {

namespace {

HFONT Schrift(int pixel, bool fett) {
    // A negative height asks for the character height, as the layout gives it.
    return CreateFontW(-pixel, 0, 0, 0, fett ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Breit(form::kSchriftart).c_str());
}

// Runs `messen` with the font selected into a context of the screen.
template <class F> auto MitSchrift(HFONT schrift, F&& messen) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ alt = SelectObject(dc, schrift);
    const auto ergebnis = messen(dc);
    SelectObject(dc, alt);
    ReleaseDC(nullptr, dc);
    return ergebnis;
}

// The height of the digit "0" in the font, which the scaling rule compares.
int NullHoehe(HFONT schrift) {
    return MitSchrift(schrift, [](HDC dc) {
        SIZE groesse{};
        GetTextExtentPoint32W(dc, L"0", 1, &groesse);
        return int(groesse.cy);
    });
}

} // namespace

Schriften::Schriften() {
    // The font is the design's own, so the design's figure holds: measuring the design's size
    // here would not do, as Windows picks a bitmap font's sizes by the screen's resolution.
    HDC bildschirm = GetDC(nullptr);
    const int dpi = GetDeviceCaps(bildschirm, LOGPIXELSY);
    ReleaseDC(nullptr, bildschirm);
    fenster_ = Schrift(form::Fensterschriftpixel(dpi), false);
    skalierung_ = form::Skalierungsfaktor(form::kEntwurfsNullHoehe, NullHoehe(fenster_));
    const int gross = form::Skaliert(form::kGrosseSchriftPixel, skalierung_);
    gross_ = Schrift(gross, false);
    grossFett_ = Schrift(gross, true);
}

Schriften::~Schriften() {
    for (HFONT schrift : {fenster_, gross_, grossFett_}) {
        DeleteObject(schrift);
    }
}

HFONT Schriften::Zu(form::Schrift schrift) const {
    switch (schrift) {
    case form::Schrift::Fenster:
        return fenster_;
    case form::Schrift::Gross:
        return gross_;
    case form::Schrift::GrossFett:
        return grossFett_;
    case form::Schrift::Keine:
        break;
    }
    return nullptr;
}

int Schriften::Zeilenhoehe() const {
    return MitSchrift(fenster_, [](HDC dc) {
        TEXTMETRICW metrik{};
        GetTextMetricsW(dc, &metrik);
        return int(metrik.tmHeight);
    });
}

} // namespace wendaro
