#include "exercise/Laufzeit.h"

#include <windows.h>

namespace wendaro {

std::uint32_t SystemUhr::GetTickCount() {
    // The system's own tick count: milliseconds since start, wrapping after 49.7 days.
    return ::GetTickCount();
}

std::uint32_t SystemUhr::MillisekundenSeitMitternachtUtc() {
    SYSTEMTIME utc{};
    ::GetSystemTime(&utc);
    return ((std::uint32_t{utc.wHour} * 60 + utc.wMinute) * 60 + utc.wSecond) * 1000 +
           utc.wMilliseconds;
}

} // namespace wendaro
