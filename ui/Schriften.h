#pragma once

// The window's two fonts. The design's bitmap sans serif is not on Linux; Liberation Sans keeps
// its text widths at the same pixel heights (11 for the window, 19 for the large labels).

#include <QFont>

namespace wendaro {

QFont Fensterschrift(int pixel);
QFont GrosseSchrift(int pixel, bool fett);

// Height in pixels of the digit "0" in the font.
int NullHoehe(const QFont& schrift);

} // namespace wendaro
