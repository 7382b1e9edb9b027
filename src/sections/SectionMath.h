// Single-precision pi and the rounding of section values to 32-bit reals (NaN beyond the range).
#pragma once

#include <cfloat>
#include <cmath>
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

} // namespace zarvel
