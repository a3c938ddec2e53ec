#pragma once

// The engine's two outside sources: the tick count and the run's random generator. Both can be
// replaced, so tests can steer time and draws without another code path in the engine.

#include <cstdint>
#include <functional>

namespace wendaro {

// Milliseconds since system start, suspend included, wrapping modulo 2^32.
std::uint32_t GetTickCount();

// Universal time of day in milliseconds since midnight, 0 to 86,399,999: the seed of a run.
std::uint32_t MillisekundenSeitMitternachtUtc();

// Seeds the run's one generator.
void Randomize(std::uint32_t seed);

// A uniform random integer from 0 up to but excluding bereich (bereich > 0).
std::int32_t Random(std::int32_t bereich);

using TickQuelle = std::function<std::uint32_t()>;
using ZufallsQuelle = std::function<std::int32_t(std::int32_t bereich)>;

// Replace the tick count or the generator; an empty function restores the system's.
// Each returns the source that was in place.
TickQuelle SetzeTickQuelle(TickQuelle quelle);
ZufallsQuelle SetzeZufallsQuelle(ZufallsQuelle quelle);

} // namespace wendaro
