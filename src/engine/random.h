// Seeded random numbers. The engine holds two: one for the game's rules (every draw a rule makes goes
// through it, so a seed replays a game) and one for purely visual effects.
#pragma once

#include <cstdint>

namespace engine {

// xoshiro256** seeded by splitmix64: the same sequence on every platform and compiler, unlike the
// standard distributions.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint64_t Next();
    // Uniform integer in [minInclusive, maxInclusive]; returns minInclusive when the range is empty.
    int RangeInclusive(int minInclusive, int maxInclusive);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max] (both ends reachable up to rounding).
    float Range(float min, float max);
    // Uniform in [0, 1).
    double Value();
    bool Chance(double probability) { return Value() < probability; }

private:
    uint64_t s_[4];
};

}  // namespace engine
