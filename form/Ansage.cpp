#include "form/Ansage.h"

#include <utility>

namespace wendaro::form {

Ansage::Schritt Ansage::nachKasten(std::size_t kontrolle) const {
    return {true, true, kontrolle == feld_ ? feld_ : kKeines};
}

Ansage::Schritt Ansage::NeueAufgabe(std::size_t feld, bool hoerbar) {
    feld_ = feld;
    ++aufgaben_;
    if (const std::optional<std::size_t> kontrolle = std::exchange(zurueck_, std::nullopt)) {
        return nachKasten(*kontrolle);
    }
    if (hoerbar) {
        return {true, false, kKeines};
    }
    // Otherwise a box is open: the task is said when the focus is back.
    return {};
}

void Ansage::KastenZu(std::size_t kontrolle, bool schonDa) {
    if (schonDa) {
        // The handler that opened the box poses the next task, if any, before the turn is over.
        zurueck_ = kontrolle;
        return;
    }
    erwartet_ = kontrolle;
    aufgabenVorher_ = aufgaben_;
}

void Ansage::RundeVorbei() {
    zurueck_.reset();
}

Ansage::Schritt Ansage::FokusZurueck() {
    const std::optional<std::size_t> kontrolle = std::exchange(erwartet_, std::nullopt);
    if (!kontrolle || aufgaben_ == aufgabenVorher_) {
        return {};
    }
    return nachKasten(*kontrolle);
}

} // namespace wendaro::form
