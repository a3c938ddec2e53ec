#pragma once

// The clock of the measurements from outside: the moment a program is started and the moments
// its windows are mapped and drawn are all read from it.

#include <cstdint>
#include <ctime>

namespace wendaro::bench {

inline std::int64_t MonotonNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

} // namespace wendaro::bench
