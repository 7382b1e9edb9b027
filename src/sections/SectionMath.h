// Single-precision pi and the rounding of section values to 32-bit reals (NaN beyond the range).
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zarvel {

// Single-precision pi of the surface and fillet formulas.
inline constexpr double PiSingle = 3.1415927;

// Stores a double as a 32-bit real; a value outside the float range or not finite becomes NaN,
// which the section calculation refuses afterwards.
inline float ToFloat(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(value);
}

// Width-to-thickness ratios and class limits are compared as 32-bit reals.
inline float AsSingle(double value) { return ToFloat(value); }

// Class 1 to 4 of a width-to-thickness ratio under strict limits: a ratio equal to a limit falls
// into the next class.
inline int16_t ClassOfRatio(float ratio, float limit1, float limit2, float limit3)
{
    if (ratio < limit1) return 1;
    if (ratio < limit2) return 2;
    if (ratio < limit3) return 3;
    return 4;
}

} // namespace zarvel
