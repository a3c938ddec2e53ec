#pragma once

// The one seam through which the program speaks to the user in the browser: the beep, the verdict
// box and the error box, each the page's (dialoge.js). A box waits as the desktop's do: the
// handler that opens it is suspended until the user has closed it and the focus is back.

#include <functional>
#include <string>

namespace wendaro {

class Seite;

// What happens as a box has opened (the window delivers the key's character it holds back); the
// window sets it while it exists and clears it with an empty function.
void SetzeBeimOeffnen(std::function<void()> beimOeffnen);

// The page's beep.
void Piep(Seite& seite);

// The verdict: titled as the program, one OK button; returns when it is closed.
void Urteil(Seite& seite, const std::string& text);

// An error: the same with the stop icon and its sound.
void Fehlerbox(Seite& seite, const std::string& text);

} // namespace wendaro
