#include "exercise/Laufzeit.h"

namespace wendaro {

void SystemZufall::Randomize(std::uint32_t seed) {
    generator_.seed(seed);
}

std::int32_t SystemZufall::Random(std::int32_t bereich) {
    std::uniform_int_distribution<std::int32_t> verteilung(0, bereich - 1);
    return verteilung(generator_);
}

} // namespace wendaro
