// Stations side by side: the vector types the station loop of the code check works in, and the
// per-lane forms of the scalar steps it needs (widening, narrowing, the saturating rounding of a
// check value). Each lane does exactly the IEEE operation the scalar code does for one station, so a
// value computed in a lane has the bits of the value computed alone.
#pragma once

#include "checks/FloatValue.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

// The lanes of doubles are 32 bytes wide; no function of them is called across a library boundary,
// so the note that their passing differs with and without AVX does not concern this program.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

namespace zarvel {

// Four stations where a lane holds a double, eight where the work is in floats only.
typedef float FloatLanes __attribute__((vector_size(16)));
typedef double DoubleLanes __attribute__((vector_size(32)));
typedef int32_t MaskLanes __attribute__((vector_size(16)));  // a compare of FloatLanes: -1 true, 0 false
typedef float FloatLanes8 __attribute__((vector_size(32)));
typedef int32_t MaskLanes8 __attribute__((vector_size(32)));

inline constexpr int LaneCount = 4;
inline constexpr int LaneCount8 = 8;

inline FloatLanes LoadLanes(const float* p)
{
    FloatLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline FloatLanes8 LoadLanes8(const float* p)
{
    FloatLanes8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void StoreLanes(float* p, FloatLanes v) { std::memcpy(p, &v, sizeof v); }
inline void StoreLanes(float* p, FloatLanes8 v) { std::memcpy(p, &v, sizeof v); }

inline FloatLanes Broadcast(float v) { return FloatLanes{v, v, v, v}; }
inline DoubleLanes Broadcast(double v) { return DoubleLanes{v, v, v, v}; }
inline FloatLanes8 Broadcast8(float v) { return FloatLanes8{v, v, v, v, v, v, v, v}; }

// A constant for one station (D = double) or for stations side by side (D = DoubleLanes).
template <typename D>
D Splat(double v)
{
    if constexpr (std::is_same_v<D, double>) {
        return v;
    } else {
        return Broadcast(v);
    }
}

inline double Widen(float v) { return v; }
// Element by element: GCC turns this, unlike __builtin_convertvector, into one vcvtps2pd with AVX.
inline DoubleLanes Widen(FloatLanes v) { return DoubleLanes{v[0], v[1], v[2], v[3]}; }
inline float Narrow(double v) { return static_cast<float>(v); }
inline FloatLanes Narrow(DoubleLanes v) { return __builtin_convertvector(v, FloatLanes); }

inline bool Any(MaskLanes m) { return (m[0] | m[1] | m[2] | m[3]) != 0; }
inline bool Any(MaskLanes8 m) { return Any(MaskLanes{m[0] | m[4], m[1] | m[5], m[2] | m[6], m[3] | m[7]}); }

// The bits of float lanes as integer lanes of the same width.
inline MaskLanes BitsOf(FloatLanes v)
{
    MaskLanes bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline MaskLanes8 BitsOf(FloatLanes8 v)
{
    MaskLanes8 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// |v| per lane: the sign bit cleared, as std::abs does.
template <typename F>
F Abs(F v)
{
    const auto bits = BitsOf(v) & 0x7fffffff;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// ToCheckFloat per lane: saturated at the largest real of the sign, NaN as the quiet NaN.
inline FloatLanes ToCheckFloat(DoubleLanes value)
{
    const DoubleLanes largest = Broadcast(static_cast<double>(std::numeric_limits<float>::max()));
    DoubleLanes held = value > largest ? largest : value;
    held = held < -largest ? -largest : held;
    // A NaN stays a NaN through the clamps and the rounding; it leaves as the one quiet NaN.
    const FloatLanes rounded = Narrow(held);
    return rounded != rounded ? Broadcast(std::numeric_limits<float>::quiet_NaN()) : rounded;
}

// Finite and above zero: a resistance that a usage may be divided by.
inline bool IsPositive(float value) { return std::isfinite(value) && value > 0.0F; }

// Neither infinite nor a NaN, per lane: the exponent is not all ones.
template <typename F>
auto IsFinite(F v)
{
    return (BitsOf(v) & 0x7f800000) != 0x7f800000;
}

// IsPositive per lane: finite and above zero.
inline MaskLanes IsPositive(FloatLanes v)
{
    return (v > Broadcast(0.0F)) & (v <= Broadcast(std::numeric_limits<float>::max()));
}

} // namespace zarvel

#pragma GCC diagnostic pop
