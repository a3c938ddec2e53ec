#pragma once

// Qt's side of the one error boundary (form/Fehlergrenze.h): the error box, and its way out of a
// paint, where a box opened on the spot would make Qt repaint recursively.

#include "form/Fehlergrenze.h"

#include <exception>

namespace wendaro {

// The error box from the event loop rather than now, for an error that escaped while Qt delivered
// an event (TApplication::notify), maybe inside a paint. A paint's error of ours
// (ZeigeFehlerNachDemZeichnen) goes the same way.
void ZeigeFehlerSpaeter(std::exception_ptr fehler) noexcept;

} // namespace wendaro
