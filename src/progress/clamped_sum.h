// Counters and balances add in 64 bits and stop at the ends of the 32-bit range instead of overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int ClampedSum(int64_t a, int64_t b) {
    return static_cast<int>(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
