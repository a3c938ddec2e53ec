#pragma once

// The one clock of the start-up figures: the bench runner takes it before it starts a program,
// the started program at its first frame, so both readings must come from the same clock.

#include <cstdint>
#include <ctime>

namespace wendaro::bench {

inline std::int64_t MonotonNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

} // namespace wendaro::bench
