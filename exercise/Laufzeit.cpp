#include "Laufzeit.h"

#include <chrono>
#include <ctime>
#include <random>
#include <utility>

namespace wendaro {

namespace {

std::uint32_t systemTicks() {
    // CLOCK_BOOTTIME keeps counting while the machine sleeps, like a tick count since start.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms); // modulo 2^32
}

std::mt19937& generator() {
    static std::mt19937 gen;
    return gen;
}

std::int32_t systemZufall(std::int32_t bereich) {
    std::uniform_int_distribution<std::int32_t> verteilung(0, bereich - 1);
    return verteilung(generator());
}

TickQuelle& tickQuelle() {
    static TickQuelle quelle;
    return quelle;
}

ZufallsQuelle& zufallsQuelle() {
    static ZufallsQuelle quelle;
    return quelle;
}

} // namespace

std::uint32_t GetTickCount() {
    auto& quelle = tickQuelle();
    return quelle ? quelle() : systemTicks();
}

std::uint32_t MillisekundenSeitMitternachtUtc() {
    using namespace std::chrono;
    const auto jetzt = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(jetzt.count() % 86'400'000);
}

void Randomize(std::uint32_t seed) {
    generator().seed(seed);
}

std::int32_t Random(std::int32_t bereich) {
    auto& quelle = zufallsQuelle();
    return quelle ? quelle(bereich) : systemZufall(bereich);
}

TickQuelle SetzeTickQuelle(TickQuelle quelle) {
    return std::exchange(tickQuelle(), std::move(quelle));
}

ZufallsQuelle SetzeZufallsQuelle(ZufallsQuelle quelle) {
    return std::exchange(zufallsQuelle(), std::move(quelle));
}

} // namespace wendaro
