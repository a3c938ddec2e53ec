#pragma once

// The one boundary at which errors of our handlers and paints are caught, before they could reach
// a toolkit's frames (Qt's, a window procedure's, JavaScript's), and handed to the error box,
// whose text every front end takes from form::Fehlertext. Each front end defines the two ways to
// its error box.

#include "form/Handlung.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace wendaro {

// Shows the error box for the error now.
void ZeigeFehler(std::exception_ptr fehler) noexcept;
// The same for an error of a paint: the paint completes, and the box comes after it.
void ZeigeFehlerNachDemZeichnen(std::exception_ptr fehler) noexcept;

// Runs a handler of ours; an error that escapes it ends it there and goes to the error box. A
// handler that waits for a box (the browser's) is let go: whoever resumes it catches what ends
// it, under this boundary again.
template <class F> void Sicher(F&& handler) noexcept {
    try {
        if constexpr (std::is_same_v<std::invoke_result_t<F>, form::Handlung>) {
            form::Handlung handlung = std::forward<F>(handler)();
            if (handlung.Fertig()) {
                handlung.Ende();
            }
        } else {
            std::forward<F>(handler)();
        }
    } catch (...) {
        ZeigeFehler(std::current_exception());
    }
}

// As Sicher, for paint code.
template <class F> void SicherImZeichnen(F&& zeichnen) noexcept {
    try {
        std::forward<F>(zeichnen)();
    } catch (...) {
        ZeigeFehlerNachDemZeichnen(std::current_exception());
    }
}

} // namespace wendaro
