#pragma once

// The turns of the drill, in degrees: the engine draws one of them, and each has a picture to
// the right and to the left. 450 is drawn and pictured as 450, and judged as 90.

#include <array>
#include <cstdint>

namespace wendaro {

inline constexpr std::array<std::int32_t, 7> kWendungen{60, 90, 120, 150, 180, 270, 450};

} // namespace wendaro
