#pragma once

// The engine's two outside sources, the clock and the random generator, as objects handed to it:
// the program passes the system's, tests pass ones they steer.

#include <cstdint>
#include <random>

namespace wendaro {

class Uhr {
public:
    virtual ~Uhr() = default;
    // Milliseconds since system start, suspend included, wrapping modulo 2^32.
    virtual std::uint32_t GetTickCount() = 0;
    // Universal time of day in milliseconds since midnight, 0 to 86,399,999: the seed of a run.
    virtual std::uint32_t MillisekundenSeitMitternachtUtc() = 0;
};

class Zufall {
public:
    virtual ~Zufall() = default;
    virtual void Randomize(std::uint32_t seed) = 0;
    // A uniform random integer from 0 up to but excluding bereich (bereich > 0).
    virtual std::int32_t Random(std::int32_t bereich) = 0;
};

// The system's clock, from each platform's own calls (Uhr_posix.cpp, Uhr_windows.cpp).
class SystemUhr : public Uhr {
public:
    std::uint32_t GetTickCount() override;
    std::uint32_t MillisekundenSeitMitternachtUtc() override;
};

// The run's one generator.
class SystemZufall : public Zufall {
public:
    void Randomize(std::uint32_t seed) override;
    std::int32_t Random(std::int32_t bereich) override;

private:
    std::mt19937 generator_;
};

} // namespace wendaro
