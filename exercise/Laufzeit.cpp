#include "exercise/Laufzeit.h"

namespace wendaro {

void SystemZufall::Randomize(std::uint32_t seed) {
    generator_.seed(seed);
}

std::int32_t SystemZufall::Random(std::int32_t bereich) {
    // The generator's numbers are the same on every platform, but how
    // std::uniform_int_distribution scales them is each C++ library's own: libstdc++ and libc++
    // (the browser build's) draw different tasks from the same seed. So the scaling is written
    // out, the very method libstdc++ uses for a 32-bit generator (Lemire, "Fast Random Integer
    // Generation in an Interval", 2019): multiply into 64 bits, keep the high half, draw again
    // in the rare case that would favour some values.
    const auto n = static_cast<std::uint32_t>(bereich);
    std::uint64_t produkt = std::uint64_t{generator_()} * n;
    auto rest = static_cast<std::uint32_t>(produkt);
    if (rest < n) {
        const std::uint32_t schwelle = (0u - n) % n;
        while (rest < schwelle) {
            produkt = std::uint64_t{generator_()} * n;
            rest = static_cast<std::uint32_t>(produkt);
        }
    }
    return static_cast<std::int32_t>(produkt >> 32);
}

} // namespace wendaro
