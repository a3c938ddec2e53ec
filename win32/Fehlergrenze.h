#pragma once

// The Windows side of the one error boundary (form/Fehlergrenze.h): no C++ exception may leave a
// window procedure. An error of a paint (ZeigeFehlerNachDemZeichnen) is noted and posted to the
// window as kFehlerNachDemZeichnen: the box then opens from the message loop, after the paint,
// never inside it.

#include "form/Fehlergrenze.h"

#include <windows.h>

namespace wendaro {

// The window the error box belongs to once it shows, and which takes the errors of a paint
// (kFehlerNachDemZeichnen).
void SetzeFehlerfenster(HWND fenster);

// The window's answer to kFehlerNachDemZeichnen: shows the noted errors, one box each.
void ZeigeNachgereichteFehler() noexcept;
inline constexpr UINT kFehlerNachDemZeichnen = WM_APP + 1;

} // namespace wendaro
