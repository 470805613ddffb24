// Counters and balances add in 64 bits and stop at the ends of the 32-bit range instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int ClampedSum(int64_t a, int64_t b) {
    constexpr int64_t kLow = std::numeric_limits<int>::min();
    constexpr int64_t kHigh = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<int64_t>(a + b, kLow, kHigh));
}
