/*
 * Expands a 64-bit seed into four words of state and draws every number from them through Next.
 * Results therefore depend on the seed and on the number and order of draws; an empty range
 * returns early and uses none.
 */
#include "engine/random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    for (auto& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the span from INT_MIN to INT_MAX overflows int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the distribution exactly uniform.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // With span 6 the top four 64-bit values are redrawn, so one call can use several draws.
    do r = Next(); while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive < minInclusive) return minInclusive;
    return Range(minInclusive, maxInclusive + 1);
}

// The top 53 bits fit a double exactly; the largest result is 1 - 2^-53.
double Random::Value() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return min + static_cast<float>(Value() * (static_cast<double>(max) - min));
}

}  // namespace engine
