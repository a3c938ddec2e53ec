#include "exercise/Laufzeit.h"

#include <chrono>
#include <ctime>

namespace wendaro {

std::uint32_t SystemUhr::GetTickCount() {
    // CLOCK_BOOTTIME keeps counting while the machine sleeps, like a tick count since start.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                    static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms); // modulo 2^32
}

std::uint32_t SystemUhr::MillisekundenSeitMitternachtUtc() {
    using namespace std::chrono;
    const auto jetzt = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(jetzt.count() % 86'400'000);
}

} // namespace wendaro
