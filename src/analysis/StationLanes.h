// Stations side by side: the vector types the station loops of the analysis and the code check work
// in, and the per-lane forms of the scalar steps they share (loading, storing, widening, narrowing,
// the magnitude). Each lane does exactly the IEEE operation the scalar code does for one station, so
// a value computed in a lane has the bits of the value computed alone.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

// Lanes of 32 bytes are passed differently with and without AVX. The station loops are built for
// both, while these helpers are built for the baseline: so that no call ever passes lanes between
// the two, every helper that takes or gives lanes is always inlined (ZARVEL_LANES), in a debug
// build too, and the note on the passing does not concern the program.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

#define ZARVEL_LANES inline __attribute__((always_inline))

namespace zarvel {

// Four stations where a lane holds a double, eight where the work is in floats only.
typedef float FloatLanes __attribute__((vector_size(16)));
typedef double DoubleLanes __attribute__((vector_size(32)));
typedef int32_t MaskLanes __attribute__((vector_size(16)));  // a compare of FloatLanes: -1 true, 0 false
typedef float FloatLanes8 __attribute__((vector_size(32)));
typedef int32_t MaskLanes8 __attribute__((vector_size(32)));

inline constexpr int LaneCount = 4;
inline constexpr int LaneCount8 = 8;

ZARVEL_LANES FloatLanes LoadLanes(const float* p)
{
    FloatLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

ZARVEL_LANES FloatLanes8 LoadLanes8(const float* p)
{
    FloatLanes8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

ZARVEL_LANES DoubleLanes LoadLanes(const double* p)
{
    DoubleLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

ZARVEL_LANES void StoreLanes(float* p, FloatLanes v) { std::memcpy(p, &v, sizeof v); }
ZARVEL_LANES void StoreLanes(float* p, FloatLanes8 v) { std::memcpy(p, &v, sizeof v); }
ZARVEL_LANES void StoreLanes(double* p, DoubleLanes v) { std::memcpy(p, &v, sizeof v); }

ZARVEL_LANES FloatLanes Broadcast(float v) { return FloatLanes{v, v, v, v}; }
ZARVEL_LANES DoubleLanes Broadcast(double v) { return DoubleLanes{v, v, v, v}; }
ZARVEL_LANES FloatLanes8 Broadcast8(float v) { return FloatLanes8{v, v, v, v, v, v, v, v}; }

// A constant for one station (D = double) or for stations side by side (D = DoubleLanes).
template <typename D>
ZARVEL_LANES D Splat(double v)
{
    if constexpr (std::is_same_v<D, double>) {
        return v;
    } else {
        return Broadcast(v);
    }
}

ZARVEL_LANES double Widen(float v) { return v; }
// Element by element: GCC turns this, unlike __builtin_convertvector, into one vcvtps2pd with AVX.
ZARVEL_LANES DoubleLanes Widen(FloatLanes v) { return DoubleLanes{v[0], v[1], v[2], v[3]}; }
ZARVEL_LANES float Narrow(double v) { return static_cast<float>(v); }
// A plain packed conversion: a value beyond the 32-bit range may round to the largest finite real,
// where the storage rules of the analysis and the check saturate; their callers take care of it.
ZARVEL_LANES FloatLanes Narrow(DoubleLanes v) { return __builtin_convertvector(v, FloatLanes); }

ZARVEL_LANES bool Any(MaskLanes m) { return (m[0] | m[1] | m[2] | m[3]) != 0; }
ZARVEL_LANES bool Any(MaskLanes8 m) { return Any(MaskLanes{m[0] | m[4], m[1] | m[5], m[2] | m[6], m[3] | m[7]}); }

// The bits of float lanes as integer lanes of the same width.
ZARVEL_LANES MaskLanes BitsOf(FloatLanes v)
{
    MaskLanes bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

ZARVEL_LANES MaskLanes8 BitsOf(FloatLanes8 v)
{
    MaskLanes8 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// |v| per lane: the sign bit cleared, as std::abs does.
template <typename F>
ZARVEL_LANES F Abs(F v)
{
    const auto bits = BitsOf(v) & 0x7fffffff;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Neither infinite nor a NaN, per lane: the exponent is not all ones.
template <typename F>
ZARVEL_LANES auto IsFinite(F v)
{
    return (BitsOf(v) & 0x7f800000) != 0x7f800000;
}

} // namespace zarvel

#pragma GCC diagnostic pop
