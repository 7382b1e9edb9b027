// The code check's per-lane steps on top of the shared lanes: the saturating rounding of a check
// value and the test of a resistance a usage may be divided by.
#pragma once

#include "analysis/StationLanes.h"
#include "checks/FloatValue.h"

#include <cmath>
#include <limits>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

namespace zarvel {

// ToCheckFloat per lane: saturated at the largest real of the sign, NaN as the quiet NaN.
ZARVEL_LANES FloatLanes ToCheckFloat(DoubleLanes value)
{
    const DoubleLanes largest = Broadcast(static_cast<double>(std::numeric_limits<float>::max()));
    DoubleLanes held = value > largest ? largest : value;
    held = held < -largest ? -largest : held;
    // A NaN stays a NaN through the clamps and the rounding; it leaves as the one quiet NaN.
    const FloatLanes rounded = Narrow(held);
    return rounded != rounded ? Broadcast(std::numeric_limits<float>::quiet_NaN()) : rounded;
}

// Finite and above zero: a resistance that a usage may be divided by.
ZARVEL_LANES bool IsPositive(float value) { return std::isfinite(value) && value > 0.0F; }

// IsPositive per lane: finite and above zero.
ZARVEL_LANES MaskLanes IsPositive(FloatLanes v)
{
    return (v > Broadcast(0.0F)) & (v <= Broadcast(std::numeric_limits<float>::max()));
}

} // namespace zarvel

#pragma GCC diagnostic pop
