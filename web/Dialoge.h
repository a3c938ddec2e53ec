#pragma once

// The one seam through which the program speaks to the user in the browser: the beep, the verdict
// box and the error box, each the page's (dialoge.js). Nothing may block in a page: a box returns
// open, and the handler that awaits it (form::Kasten) is resumed once the page tells that it is
// closed (KastenZu).

#include "form/Handlung.h"

#include <string>

namespace wendaro {

// The page's beep.
void Piep();

// The verdict: titled as the program, one OK button.
form::Kasten Urteil(const std::string& text);

// An error: the same with the stop icon and its sound.
form::Kasten Fehlerbox(const std::string& text);

// Box `nummer` is closed: the handler that awaits it, to be resumed (none where nobody awaits it,
// as an error box of the boundary).
form::Handlung::Griff KastenZu(int nummer);

} // namespace wendaro
