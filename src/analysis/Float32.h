// Conversion of a 64-bit result to a 32-bit real that saturates to an infinity of its sign.
#pragma once

#include <cmath>
#include <limits>

namespace zarvel {

// Stores a 64-bit result as a 32-bit real. A value beyond the 32-bit range becomes an infinity of
// its sign (a plain conversion would be undefined); the record writer refuses non-finite results.
inline float ToFloat32(double v)
{
    constexpr double Largest = std::numeric_limits<float>::max();
    if (v > Largest) {
        return std::numeric_limits<float>::infinity();
    }
    if (v < -Largest) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(v); // NaN stays NaN
}

} // namespace zarvel
