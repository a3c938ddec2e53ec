#pragma once

// Which file holds the picture of a turn.

#include <cstdint>
#include <string>

namespace wendaro {

// "img/<turn>-<direction>.jpg" for the fourteen pairs; empty for any other pair.
std::string KursbildDatei(std::int32_t grad, const std::string& richtung);

} // namespace wendaro
