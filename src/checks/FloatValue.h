// Rounding of a computed check value to a 32-bit real, held at the largest real instead of infinity.
#pragma once

#include <cmath>
#include <limits>

namespace zarvel {

// Rounds a computed value to a 32-bit real the way the checks store it; a value beyond the 32-bit
// range is held at the largest real of its sign instead of becoming infinite.
inline float ToCheckFloat(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (value > largest) {
        return std::numeric_limits<float>::max();
    }
    if (value < -largest) {
        return std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(value);
}

} // namespace zarvel
