#include "exercise/Laufzeit.h"

#include <cmath>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

namespace wendaro {

std::uint32_t SystemUhr::GetTickCount() {
    // The page's performance.now(): milliseconds since the page began, which never jumps with
    // the system time, in whole milliseconds, wrapping modulo 2^32.
    const double ms = std::floor(emscripten_get_now());
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

std::uint32_t SystemUhr::MillisekundenSeitMitternachtUtc() {
    // Date.now(): the time of day in universal time.
    const double ms = std::floor(emscripten_date_now());
    return static_cast<std::uint32_t>(std::fmod(ms, 86'400'000.0));
}

} // namespace wendaro
