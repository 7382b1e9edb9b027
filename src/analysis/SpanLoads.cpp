// Clamped-span fixed-end forces and deflections of uniform, trapezoidal, point and moment loads, and
// of the self weight, prepared once per recalculation for every group and span.
#include "analysis/SpanLoads.h"

#include "analysis/SimdClones.h"
#include "analysis/StationLanes.h"
#include "analysis/Supports.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zarvel {
namespace {

constexpr double SupportZone = 0.001;         // m: a load this close to a support is on the support
constexpr double MomentForceGuard = 0.0001;   // m
constexpr double MomentDeflectionRightGuard = 0.00001; // m
constexpr double StationTolerance = 0.00001;  // m: a station at a load counts as right of it

// A load position closer than `guard` to a support, moved `guard` into the span.
double MovedIntoSpan(double L, double position, double guard)
{
    if (position < guard) {
        return guard;
    }
    if (std::fabs(L - position) < guard) {
        return L - guard;
    }
    return position;
}

const LoadGroupTable& GroupTable(const LoadTables& loads, LoadGroup group)
{
    switch (group) {
    case LoadGroup::G:
        return loads.G;
    case LoadGroup::Q1:
        return loads.Q1;
    case LoadGroup::Q2:
        break;
    }
    return loads.Q2;
}

// Calls act(k) for every line k of a load list (count, span numbers) that lies on the span.
template <std::size_t Bound, typename Act>
void ForEachLineOnSpan(int16_t count, const std::array<int16_t, Bound>& spans, int span, Act&& act)
{
    const int lines = std::clamp<int>(count, 0, static_cast<int>(Bound) - 1);
    for (int k = 1; k <= lines; ++k) {
        if (spans[static_cast<std::size_t>(k)] == span) {
            act(static_cast<std::size_t>(k));
        }
    }
}

// ---- Four stations at a time -----------------------------------------------------------------------
// Every lane does one station's scalar arithmetic, in the order of the closed forms above and below;
// a branch between two forms becomes a choice per lane after both are worked out. The lanes past the
// last station repeat its position and are never written back.

// The helpers below pass four-lane vectors by value; they are always inlined, so the calling
// convention the compiler warns about never applies.
#pragma GCC diagnostic ignored "-Wpsabi"
// On the lambdas of the station loops too, so that a debug build never calls one out of line from
// an AVX2 clone (which would pass lanes where the baseline code expects them in memory).
#define ZARVEL_LANES_INLINE __attribute__((always_inline))
using V4 = DoubleLanes;
using F4 = FloatLanes;
constexpr int Lanes = 4;
constexpr int PaddedStations = (MaxStations + Lanes - 1) / Lanes * Lanes;
constexpr int Strips = DistributedLoadStrips::Count;

// ToFloat32(sum + add) for four 32-bit sums: beyond the 32-bit range an infinity of the sign.
[[gnu::always_inline]] inline void AddToFloat32(float* sum, V4 add)
{
    constexpr double Largest = std::numeric_limits<float>::max();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const V4 v = Widen(LoadLanes(sum)) + add;
    V4 saturated = v > Broadcast(Largest) ? Broadcast(Infinity) : v;
    saturated = v < Broadcast(-Largest) ? Broadcast(-Infinity) : saturated;
    StoreLanes(sum, Narrow(saturated));
}

// The stations of a span as lanes (station j in lane j - 1) and the group's sums there.
struct SpanStations {
    int count = 0;
    int lanes = 0;          // count rounded up to whole groups of four
    int orderedFrom = 0;    // from this lane (a multiple of four) on no lane lies left of the one before
    alignas(32) std::array<double, PaddedStations> x;
    alignas(32) std::array<double, PaddedStations> xOverL; // x / L as DistributedLoad::EndForcesAt divides
};

struct SpanSums {
    alignas(32) std::array<float, PaddedStations> shear;
    alignas(32) std::array<float, PaddedStations> moment;
    alignas(32) std::array<double, PaddedStations> deflection;
};

ZARVEL_STATION_LOOP void LoadStations(const float* x, int count, double length, SpanStations& st)
{
    st.count = count;
    st.lanes = (count + Lanes - 1) / Lanes * Lanes;
    for (int j = 0; j < count; ++j) {
        st.x[static_cast<std::size_t>(j)] = x[j];
    }
    for (int j = count; j < st.lanes; ++j) {
        st.x[static_cast<std::size_t>(j)] = x[count - 1];
    }
    // The analysis stations hold the span's ends first and the interior stations after them in
    // ascending order. A NaN fails the comparison with either neighbour and so lies before orderedFrom.
    int from = st.lanes;
    while (from > 1 && st.x[static_cast<std::size_t>(from - 2)] <= st.x[static_cast<std::size_t>(from - 1)]) {
        --from;
    }
    st.orderedFrom = from <= 1 ? 0 : (from - 1 + Lanes - 1) / Lanes * Lanes;
    const V4 L = Broadcast(length);
    for (int k = 0; k < st.lanes; k += Lanes) {
        StoreLanes(&st.xOverL[static_cast<std::size_t>(k)], LoadLanes(&st.x[static_cast<std::size_t>(k)]) / L);
    }
}

// The first lane from st.orderedFrom on for which before(x) does not hold; before holds for a first
// run of the ascending lanes and for none after it.
template <typename Before>
int LanesBefore(const SpanStations& st, Before&& before)
{
    const double* x = st.x.data();
    return static_cast<int>(std::partition_point(x + st.orderedFrom, x + st.lanes, before) - x);
}

// Runs across(k) for the groups of four lanes from k before orderedFrom (in any order), and from
// there on before(k), across(k) and after(k) for the groups that lie wholly before a threshold,
// across the thresholds, and wholly after them: lanes up to nBefore are before the first
// threshold, lanes up to nNotAfter not yet after the last one.
template <typename Before, typename Across, typename After>
[[gnu::always_inline]] inline void ForEachBlock(int lanes, int orderedFrom, int nBefore, int nNotAfter,
                                                Before&& before, Across&& across, After&& after)
{
    const int wholeBefore = std::max(orderedFrom, nBefore / Lanes * Lanes);
    const int acrossEnd = std::max(wholeBefore, (nNotAfter + Lanes - 1) / Lanes * Lanes);
    int k = 0;
    for (; k < orderedFrom; k += Lanes) {
        across(static_cast<std::size_t>(k));
    }
    for (; k < wholeBefore; k += Lanes) {
        before(static_cast<std::size_t>(k));
    }
    for (; k < acrossEnd; k += Lanes) {
        across(static_cast<std::size_t>(k));
    }
    for (; k < lanes; k += Lanes) {
        after(static_cast<std::size_t>(k));
    }
}

// Adds leftOfLoad(x) to the deflection at the stations x <= at and rightOfLoad(x) at the others.
template <typename Left, typename Right>
[[gnu::always_inline]] inline void AddDeflectionEitherSide(const SpanStations& st, SpanSums& sums, double at,
                                                           Left&& leftOfLoad, Right&& rightOfLoad)
{
    const V4 load = Broadcast(at);
    const auto add = [&](std::size_t k, V4 delta) ZARVEL_LANES_INLINE { StoreLanes(&sums.deflection[k], LoadLanes(&sums.deflection[k]) + delta); };
    const int n = LanesBefore(st, [at](double x) ZARVEL_LANES_INLINE { return x <= at; });
    ForEachBlock(
        st.lanes, st.orderedFrom, n, n, [&](std::size_t k) ZARVEL_LANES_INLINE { add(k, leftOfLoad(LoadLanes(&st.x[k]))); },
        [&](std::size_t k) ZARVEL_LANES_INLINE {
            const V4 x = LoadLanes(&st.x[k]);
            add(k, x <= load ? leftOfLoad(x) : rightOfLoad(x));
        },
        [&](std::size_t k) ZARVEL_LANES_INLINE { add(k, rightOfLoad(LoadLanes(&st.x[k]))); });
}

// What a point load P at c contributes at every station, prepared once.
struct PointLoadTerms {
    double L = 0.0;
    double c = 0.0; // guarded as CalcPointLoadEndForces does
    double shearLeft = 0.0, shearRight = 0.0, minusM1 = 0.0, m2MinusM1 = 0.0, pb = 0.0, pc = 0.0;
    bool deflects = false; // CalcPointLoadSpanDeflection is zero for a load on a support
    double cd = 0.0;       // the position as given
    double pbb = 0.0, pcc = 0.0, leftB = 0.0, leftC = 0.0, rightB = 0.0, rightC = 0.0, l3x6 = 0.0;
};

PointLoadTerms MakePointLoadTerms(double L, double P, double c)
{
    PointLoadTerms t;
    t.L = L;
    const double g = MovedIntoSpan(L, c, SupportZone);
    const double b = L - g;
    const double m1 = P * g * b * b / (L * L);
    const double m2 = P * g * g * b / (L * L);
    t.c = g;
    t.shearLeft = P * b / L + (m1 - m2) / L;
    t.shearRight = -P * g / L + (m1 - m2) / L;
    t.minusM1 = -m1;
    t.m2MinusM1 = m2 - m1;
    t.pb = P * b;
    t.pc = P * g;

    t.deflects = !(c < SupportZone || L - c < SupportZone);
    const double bd = L - c;
    t.cd = c;
    t.pbb = P * bd * bd;
    t.pcc = P * c * c;
    t.leftB = 3.0 * c * L;
    t.leftC = 3.0 * c + bd;
    t.rightB = 3.0 * bd * L;
    t.rightC = 3.0 * bd + c;
    t.l3x6 = 6.0 * L * L * L;
    return t;
}

// CalcPointLoadEndForces and CalcPointLoadSpanDeflection at every station, added to the sums.
ZARVEL_STATION_LOOP void AddPointLoad(const PointLoadTerms& t, const SpanStations& st, SpanSums& sums)
{
    const V4 L = Broadcast(t.L);
    const V4 c = Broadcast(t.c);
    const V4 minusTolerance = Broadcast(-StationTolerance);
    const V4 shearLeft = Broadcast(t.shearLeft);
    const V4 shearRight = Broadcast(t.shearRight);
    const V4 minusM1 = Broadcast(t.minusM1);
    const V4 m2MinusM1 = Broadcast(t.m2MinusM1);
    const V4 pb = Broadcast(t.pb);
    const V4 pc = Broadcast(t.pc);
    const auto momentLeft = [&](V4 x) ZARVEL_LANES_INLINE { return minusM1 - m2MinusM1 * x / L + pb * x / L; };
    const auto momentRight = [&](V4 x) ZARVEL_LANES_INLINE { return minusM1 - m2MinusM1 * x / L + pc * (L - x) / L; };
    const int n = LanesBefore(st, [&](double x) ZARVEL_LANES_INLINE { return x - t.c < -StationTolerance; });
    ForEachBlock(
        st.lanes, st.orderedFrom, n, n,
        [&](std::size_t k) ZARVEL_LANES_INLINE {
            AddToFloat32(&sums.shear[k], shearLeft);
            AddToFloat32(&sums.moment[k], momentLeft(LoadLanes(&st.x[k])));
        },
        [&](std::size_t k) ZARVEL_LANES_INLINE {
            const V4 x = LoadLanes(&st.x[k]);
            const auto left = x - c < minusTolerance;
            AddToFloat32(&sums.shear[k], left ? shearLeft : shearRight);
            AddToFloat32(&sums.moment[k], left ? momentLeft(x) : momentRight(x));
        },
        [&](std::size_t k) ZARVEL_LANES_INLINE {
            AddToFloat32(&sums.shear[k], shearRight);
            AddToFloat32(&sums.moment[k], momentRight(LoadLanes(&st.x[k])));
        });

    if (!t.deflects) {
        for (int k = 0; k < st.lanes; k += Lanes) {
            const auto i = static_cast<std::size_t>(k);
            StoreLanes(&sums.deflection[i], LoadLanes(&sums.deflection[i]) + Broadcast(0.0));
        }
        return;
    }
    const V4 pbb = Broadcast(t.pbb);
    const V4 pcc = Broadcast(t.pcc);
    const V4 leftB = Broadcast(t.leftB);
    const V4 leftC = Broadcast(t.leftC);
    const V4 rightB = Broadcast(t.rightB);
    const V4 rightC = Broadcast(t.rightC);
    const V4 l3x6 = Broadcast(t.l3x6);
    const auto leftOfLoad = [&](V4 x) ZARVEL_LANES_INLINE { return pbb * x * x * (leftB - leftC * x) / l3x6; };
    const auto rightOfLoad = [&](V4 x) ZARVEL_LANES_INLINE {
        const V4 y = L - x;
        return pcc * y * y * (rightB - rightC * y) / l3x6;
    };
    AddDeflectionEitherSide(st, sums, t.cd, leftOfLoad, rightOfLoad);
}

// What a concentrated moment M at d contributes at every station, prepared once.
struct MomentLoadTerms {
    bool forces = false; // a moment on a support acts on its rotation equation instead
    double L = 0.0, M = 0.0;
    double d = 0.0, v = 0.0, m0 = 0.0;                                    // guarded for the forces
    double dd = 0.0, mb = 0.0, lMinus3d = 0.0, bd = 0.0, minusMd = 0.0, l2x2 = 0.0; // for the deflection
};

MomentLoadTerms MakeMomentLoadTerms(double L, double M, double d, bool forces)
{
    MomentLoadTerms t;
    t.forces = forces;
    t.L = L;
    t.M = M;
    const double g = MovedIntoSpan(L, d, MomentForceGuard);
    const double b = L - g;
    t.d = g;
    t.v = -6.0 * M * g * b / (L * L * L);
    t.m0 = M * b * (2.0 * g - b) / (L * L);

    double gd = d;
    if (gd < SupportZone) {
        gd = 0.0001;
    } else if (std::fabs(L - gd) < SupportZone) {
        gd = L - MomentDeflectionRightGuard;
    }
    t.dd = gd;
    t.bd = L - gd;
    t.mb = M * t.bd;
    t.lMinus3d = L - 3.0 * gd;
    t.minusMd = -M * gd;
    t.l2x2 = 2.0 * L * L;
    return t;
}

// CalcMomentLoadEndForces (unless on a support) and CalcMomentLoadSpanValues at every station.
ZARVEL_STATION_LOOP void AddMomentLoad(const MomentLoadTerms& t, const SpanStations& st, SpanSums& sums)
{
    const V4 L = Broadcast(t.L);
    if (t.forces) {
        const V4 M = Broadcast(t.M);
        const V4 d = Broadcast(t.d);
        const V4 v = Broadcast(t.v);
        const V4 m0 = Broadcast(t.m0);
        const V4 minusTolerance = Broadcast(-StationTolerance);
        // Lanes before the load lack the step M.
        const int n = LanesBefore(st, [&](double x) ZARVEL_LANES_INLINE { return !(x - t.d >= -StationTolerance); });
        ForEachBlock(
            st.lanes, st.orderedFrom, n, n,
            [&](std::size_t k) ZARVEL_LANES_INLINE {
                AddToFloat32(&sums.shear[k], v);
                AddToFloat32(&sums.moment[k], m0 + v * LoadLanes(&st.x[k]));
            },
            [&](std::size_t k) ZARVEL_LANES_INLINE {
                const V4 x = LoadLanes(&st.x[k]);
                const V4 m = m0 + v * x;
                AddToFloat32(&sums.shear[k], v);
                AddToFloat32(&sums.moment[k], x - d >= minusTolerance ? m + M : m);
            },
            [&](std::size_t k) ZARVEL_LANES_INLINE {
                AddToFloat32(&sums.shear[k], v);
                AddToFloat32(&sums.moment[k], m0 + v * LoadLanes(&st.x[k]) + M);
            });
    }
    const V4 dd = Broadcast(t.dd);
    const V4 bd = Broadcast(t.bd);
    const V4 mb = Broadcast(t.mb);
    const V4 lMinus3d = Broadcast(t.lMinus3d);
    const V4 minusMd = Broadcast(t.minusMd);
    const V4 l2x2 = Broadcast(t.l2x2);
    const V4 two = Broadcast(2.0);
    const auto leftOfLoad = [&](V4 x) ZARVEL_LANES_INLINE { return mb * x * x * (lMinus3d + two * x * dd / L) / l2x2; };
    const auto rightOfLoad = [&](V4 x) ZARVEL_LANES_INLINE {
        const V4 y = L - x;
        return minusMd * y * y * (dd - two * x * bd / L) / l2x2;
    };
    AddDeflectionEitherSide(st, sums, t.dd, leftOfLoad, rightOfLoad);
}

// DistributedLoad::EndForcesAt at every station, added to the sums.
ZARVEL_STATION_LOOP void AddDistributedForces(const DistributedLoadTerms& t, const SpanStations& st, SpanSums& sums)
{
    if (t.w <= 0.0) {
        for (int k = 0; k < st.lanes; k += Lanes) {
            AddToFloat32(&sums.shear[static_cast<std::size_t>(k)], Broadcast(0.0));
            AddToFloat32(&sums.moment[static_cast<std::size_t>(k)], Broadcast(0.0));
        }
        return;
    }
    const V4 L = Broadcast(t.L);
    const V4 a = Broadcast(t.a);
    const V4 b = Broadcast(t.b);
    const V4 q1 = Broadcast(t.q1);
    const V4 dq = Broadcast(t.q2 - t.q1);
    const V4 w2 = Broadcast(2.0 * t.w);
    const V4 w6 = Broadcast(6.0 * t.w);
    const V4 ra = Broadcast(t.ra);
    const V4 rb = Broadcast(t.rb);
    const V4 ma = Broadcast(t.ma);
    const V4 mb = Broadcast(t.mb);
    const V4 shearOffset = Broadcast((t.mb - t.ma) / t.L);
    const V4 one = Broadcast(1.0);
    const V4 two = Broadcast(2.0);
    // The simply supported values plus the clamping moments' line; x / L is the same for every load.
    const auto add = [&](std::size_t k, V4 x, V4 vs, V4 ms) ZARVEL_LANES_INLINE {
        AddToFloat32(&sums.shear[k], vs + shearOffset);
        AddToFloat32(&sums.moment[k], ms + ma * (one - LoadLanes(&st.xOverL[k])) + mb * x / L);
    };
    const auto before = [&](std::size_t k) ZARVEL_LANES_INLINE {
        const V4 x = LoadLanes(&st.x[k]);
        add(k, x, ra, ra * x);
    };
    const auto after = [&](std::size_t k) ZARVEL_LANES_INLINE {
        const V4 x = LoadLanes(&st.x[k]);
        add(k, x, -rb, rb * (L - x));
    };
    const int nBefore = LanesBefore(st, [&](double x) ZARVEL_LANES_INLINE { return x <= t.a; });
    const int nNotAfter = LanesBefore(st, [&](double x) ZARVEL_LANES_INLINE { return x < t.b; });
    // A load of one intensity, q2 - q1 = +0 exactly: at a station within it s = x - a is positive and
    // finite (a and b are), so the terms in q2 - q1 are +0 and taking them away changes no bit.
    const double slope = t.q2 - t.q1;
    if (slope == 0.0 && !std::signbit(slope) && std::isfinite(t.w)) {
        ForEachBlock(st.lanes, st.orderedFrom, nBefore, nNotAfter, before,
                     [&](std::size_t k) ZARVEL_LANES_INLINE {
                         const V4 x = LoadLanes(&st.x[k]);
                         const V4 s = x - a;
                         const auto left = x <= a;
                         const auto within = x < b;
                         add(k, x, left ? ra : within ? ra - q1 * s : -rb,
                             left ? ra * x : within ? ra * x - q1 * s * s / two : rb * (L - x));
                     },
                     after);
        return;
    }
    ForEachBlock(st.lanes, st.orderedFrom, nBefore, nNotAfter, before,
                 [&](std::size_t k) ZARVEL_LANES_INLINE {
                     const V4 x = LoadLanes(&st.x[k]);
                     const V4 s = x - a;
                     const V4 vsLoaded = ra - q1 * s - dq * s * s / w2;
                     const V4 msLoaded = ra * x - q1 * s * s / two - dq * s * s * s / w6;
                     const auto left = x <= a;
                     const auto within = x < b;
                     add(k, x, left ? ra : within ? vsLoaded : -rb, left ? ra * x : within ? msLoaded : rb * (L - x));
                 },
                 after);
}

// CalcUniformLoadSpanValues at every station.
ZARVEL_STATION_LOOP void AddUniformDeflection(double length, double load, const SpanStations& st, SpanSums& sums)
{
    const V4 L = Broadcast(length);
    const V4 q = Broadcast(load);
    const V4 divisor = Broadcast(24.0);
    for (int k = 0; k < st.lanes; k += Lanes) {
        const auto i = static_cast<std::size_t>(k);
        const V4 x = LoadLanes(&st.x[i]);
        StoreLanes(&sums.deflection[i], LoadLanes(&sums.deflection[i]) + q * x * x * (L - x) * (L - x) / divisor);
    }
}

// DistributedLoad::SpanDeflectionEIAt at `lanes` stations x (whole groups of four), strip after strip:
// the sum of every station still takes the strips in their order, and the stations of a strip do
// not wait for one another. A station takes the right-hand form of the strips left of it
// (x > centre), which are the first ones, the centres ascending (they are all NaN for a load that
// starts at an infinity, and then none is left of a station, as one station at a time finds too).
// From lane orderedFrom on the stations ascend, and for each strip the lanes up to its centre take
// the left-hand form, those after it the right-hand form (the first lane past the centre never
// moves back from one strip to the next); the lanes before orderedFrom choose lane by lane.
ZARVEL_STATION_LOOP void AddStripDeflectionsByStrip(const DistributedLoadTerms& t, const DistributedLoadStrips& strips,
                                                    const double* x, int lanes, int orderedFrom, double* deflection)
{
    alignas(32) std::array<double, PaddedStations> delta;
    alignas(32) std::array<double, PaddedStations> y;
    const V4 L = Broadcast(t.L);
    for (int k = 0; k < lanes; k += Lanes) {
        const auto i = static_cast<std::size_t>(k);
        StoreLanes(&delta[i], Broadcast(0.0));
        StoreLanes(&y[i], L - LoadLanes(x + k));
    }
    int n = orderedFrom; // the first ordered lane with x > centre
    for (std::size_t i = 0; i < static_cast<std::size_t>(Strips); ++i) {
        const double centre = strips.centre[i];
        while (n < lanes && !(x[n] > centre)) {
            ++n;
        }
        const V4 c = Broadcast(centre);
        const V4 lf = Broadcast(strips.leftFactor[i]);
        const V4 lb = Broadcast(strips.leftB[i]);
        const V4 lc = Broadcast(strips.leftC[i]);
        const V4 rf = Broadcast(strips.rightFactor[i]);
        const V4 rb = Broadcast(strips.rightB[i]);
        const V4 rc = Broadcast(strips.rightC[i]);
        const auto leftTerm = [&](std::size_t k) ZARVEL_LANES_INLINE {
            const V4 xs = LoadLanes(x + k);
            return lf * xs * xs * (lb - lc * xs);
        };
        const auto rightTerm = [&](std::size_t k) ZARVEL_LANES_INLINE {
            const V4 ys = LoadLanes(&y[k]);
            return rf * ys * ys * (rb - rc * ys);
        };
        ForEachBlock(
            lanes, orderedFrom, n, n, [&](std::size_t k) ZARVEL_LANES_INLINE { StoreLanes(&delta[k], LoadLanes(&delta[k]) + leftTerm(k)); },
            [&](std::size_t k) ZARVEL_LANES_INLINE {
                const V4 term = LoadLanes(x + k) > c ? rightTerm(k) : leftTerm(k);
                StoreLanes(&delta[k], LoadLanes(&delta[k]) + term);
            },
            [&](std::size_t k) ZARVEL_LANES_INLINE { StoreLanes(&delta[k], LoadLanes(&delta[k]) + rightTerm(k)); });
    }
    for (int k = 0; k < lanes; k += Lanes) {
        StoreLanes(deflection + k, LoadLanes(deflection + k) + LoadLanes(&delta[static_cast<std::size_t>(k)]));
    }
}

// DistributedLoad::SpanDeflectionEIAt at `lanes` stations x, added to the sums.
void AddStripDeflections(const DistributedLoadTerms& t, const DistributedLoadStrips& strips, const double* x,
                         int lanes, int orderedFrom, double* deflection)
{
    if (t.w <= 0.0) {
        for (int k = 0; k < lanes; ++k) {
            deflection[k] += 0.0;
        }
        return;
    }
    AddStripDeflectionsByStrip(t, strips, x, lanes, orderedFrom, deflection);
}

DistributedLoadTerms MakeDistributedTerms(double L, double a, double b, double q1, double q2)
{
    DistributedLoadTerms t;
    t.L = L;
    t.a = a;
    t.b = b;
    t.q1 = q1;
    t.q2 = q2;
    const double w = b - a;
    if (!(w > 0.0) || !(L > 0.0)) {
        return t;
    }
    t.w = w;
    // Simply supported reactions.
    t.ra = w * (q1 * (3.0 * L - 2.0 * a - b) + q2 * (3.0 * L - a - 2.0 * b)) / (6.0 * L);
    t.rb = w * (q1 * (2.0 * a + b) + q2 * (a + 2.0 * b)) / (6.0 * L);
    // Clamping moments MA = -(1/L2) int q xi (L - xi)^2 and MB = -(1/L2) int q xi^2 (L - xi) over a..b,
    // with q(xi) = alpha + beta xi integrated exactly as polynomials; p(k) = int xi^(k-1) = (b^k - a^k)/k.
    const double beta = (q2 - q1) / w;
    const double alpha = q1 - beta * a;
    const double a2 = a * a;
    const double b2 = b * b;
    const double p2 = (b2 - a2) / 2.0;
    const double p3 = (b2 * b - a2 * a) / 3.0;
    const double p4 = (b2 * b2 - a2 * a2) / 4.0;
    const double p5 = (b2 * b2 * b - a2 * a2 * a) / 5.0;
    const double intA = alpha * L * L * p2 + (beta * L * L - 2.0 * alpha * L) * p3 + (alpha - 2.0 * beta * L) * p4 +
                        beta * p5;
    const double intB = alpha * L * p3 + (beta * L - alpha) * p4 - beta * p5;
    t.ma = -intA / (L * L);
    t.mb = -intB / (L * L);
    return t;
}

// Strip i (1..20) of width h at its centre, intensity q there, as a point load h q; four strips at a time.
ZARVEL_STATION_LOOP void MakeStrips(const DistributedLoadTerms& t, DistributedLoadStrips& strips)
{
    const double h = t.w / Strips;
    const V4 L = Broadcast(t.L);
    const V4 a = Broadcast(t.a);
    const V4 hs = Broadcast(h);
    const V4 q1 = Broadcast(t.q1);
    const V4 dq = Broadcast(t.q2 - t.q1);
    const V4 count = Broadcast(static_cast<double>(Strips));
    const V4 half = Broadcast(0.5);
    const V4 three = Broadcast(3.0);
    const V4 l3x6 = Broadcast(6.0 * t.L * t.L * t.L);
    for (int k = 0; k < Strips; k += Lanes) {
        const auto n = static_cast<std::size_t>(k);
        const V4 i = V4{1.0, 2.0, 3.0, 4.0} + Broadcast(static_cast<double>(k));
        const V4 c = a + (i - half) * hs;
        const V4 p = hs * (q1 + (i - half) * dq / count);
        const V4 bb = L - c;
        StoreLanes(&strips.centre[n], c);
        StoreLanes(&strips.leftFactor[n], p * bb * bb / l3x6);
        StoreLanes(&strips.leftB[n], three * c * L);
        StoreLanes(&strips.leftC[n], three * c + bb);
        StoreLanes(&strips.rightFactor[n], p * c * c / l3x6);
        StoreLanes(&strips.rightB[n], three * bb * L);
        StoreLanes(&strips.rightC[n], three * bb + c);
    }
}

void AddUniform(double L, double q, const SpanStations& st, SpanSums& sums)
{
    AddDistributedForces(MakeDistributedTerms(L, 0.0, L, q, q), st, sums);
    AddUniformDeflection(L, q, st, sums);
}

void AddPreparedForces(Model& model, LoadGroup group, int span)
{
    const SpanLoadEffects* prepared = PreparedGroupEffects(model, group, span);
    if (prepared == nullptr) {
        return;
    }
    const SpanLoadEffects& e = *prepared;
    AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    const int columns = 2 * std::clamp<int>(r.StationCount[s], 0, MaxStations);
    auto& row = r.FixedEndStationForces[s];
    for (int c = 1; c <= columns; ++c) {
        row[static_cast<std::size_t>(c)] += e.Forces[static_cast<std::size_t>(c)];
    }
    r.LoadVector[2 * s] += e.StartNodeMoment;
    r.LoadVector[2 * s + 2] += e.EndNodeMoment;
}

void AddPreparedDeflections(Model& model, LoadGroup group, int span)
{
    const SpanLoadEffects* prepared = PreparedGroupEffects(model, group, span);
    if (prepared == nullptr) {
        return;
    }
    const SpanLoadEffects& e = *prepared;
    AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    auto& row = r.FixedEndDeflectionEI[s];
    for (int j = 1; j <= count; ++j) {
        row[static_cast<std::size_t>(j)] += e.DeflectionEI[static_cast<std::size_t>(j)];
    }
}

} // namespace

const SpanLoadEffects* PreparedGroupEffects(const Model& model, LoadGroup group, int span)
{
    if (!IsSpanIndex(span) || span > AnalysedSpanCount(model.structureModel)) {
        return nullptr;
    }
    const SpanLoadEffects& e =
        model.analysisResults.GroupLoadEffects[static_cast<std::size_t>(group)][static_cast<std::size_t>(span)];
    return e.Loaded ? &e : nullptr;
}

ShearAndMoment CalcPointLoadEndForces(double L, double x, double P, double& c)
{
    c = MovedIntoSpan(L, c, SupportZone);
    const double b = L - c;
    const double m1 = P * c * b * b / (L * L);
    const double m2 = P * c * c * b / (L * L);
    ShearAndMoment r;
    if (x - c < -StationTolerance) {
        r.M = -m1 - (m2 - m1) * x / L + P * b * x / L;
        r.V = P * b / L + (m1 - m2) / L;
    } else {
        r.M = -m1 - (m2 - m1) * x / L + P * c * (L - x) / L;
        r.V = -P * c / L + (m1 - m2) / L;
    }
    return r;
}

DistributedLoad::DistributedLoad(double L, double a, double b, double q1, double q2)
    : terms_(MakeDistributedTerms(L, a, b, q1, q2))
{
    if (terms_.w > 0.0) {
        MakeStrips(terms_, strips_);
    }
}

ShearAndMoment DistributedLoad::EndForcesAt(double x) const
{
    const DistributedLoadTerms& t = terms_;
    if (t.w <= 0.0) {
        return {};
    }
    double vs = 0.0;
    double ms = 0.0;
    if (x <= t.a) {
        vs = t.ra;
        ms = t.ra * x;
    } else if (x < t.b) {
        const double s = x - t.a;
        vs = t.ra - t.q1 * s - (t.q2 - t.q1) * s * s / (2.0 * t.w);
        ms = t.ra * x - t.q1 * s * s / 2.0 - (t.q2 - t.q1) * s * s * s / (6.0 * t.w);
    } else {
        vs = -t.rb;
        ms = t.rb * (t.L - x);
    }
    return {vs + (t.mb - t.ma) / t.L, ms + t.ma * (1.0 - x / t.L) + t.mb * x / t.L};
}

double DistributedLoad::SpanDeflectionEIAt(double x) const
{
    if (terms_.w <= 0.0) {
        return 0.0;
    }
    // The strips lie in ascending order: those left of the station use the right-hand branch.
    std::size_t right = 0;
    while (right < Strips && x > strips_.centre[right]) {
        ++right;
    }
    const double y = terms_.L - x;
    double delta = 0.0;
    for (std::size_t i = 0; i < right; ++i) {
        delta += strips_.rightFactor[i] * y * y * (strips_.rightB[i] - strips_.rightC[i] * y);
    }
    for (std::size_t i = right; i < Strips; ++i) {
        delta += strips_.leftFactor[i] * x * x * (strips_.leftB[i] - strips_.leftC[i] * x);
    }
    return delta;
}

void DistributedLoad::AddSpanDeflectionsEI(const float* x, int count, double* deflectionEI) const
{
    // In runs of at most MaxStations stations, as lanes.
    SpanStations st;
    alignas(32) std::array<double, PaddedStations> sums;
    for (int first = 1; first <= count; first += MaxStations) {
        const int n = std::min(MaxStations, count - first + 1);
        LoadStations(x + first, n, terms_.L, st);
        std::copy(deflectionEI + first, deflectionEI + first + n, sums.begin());
        AddStripDeflections(terms_, strips_, st.x.data(), st.lanes, st.orderedFrom, sums.data());
        std::copy(sums.begin(), sums.begin() + n, deflectionEI + first);
    }
}

ShearAndMoment CalcDistributedLoadEndForces(double L, double x, double a, double b, double q1, double q2)
{
    return DistributedLoad(L, a, b, q1, q2).EndForcesAt(x);
}

ShearAndMoment CalcMomentLoadEndForces(double L, double x, double M, double& d)
{
    d = MovedIntoSpan(L, d, MomentForceGuard);
    const double b = L - d;
    const double v = -6.0 * M * d * b / (L * L * L);
    const double m0 = M * b * (2.0 * d - b) / (L * L);
    double m = m0 + v * x;
    if (x - d >= -StationTolerance) {
        m += M;
    }
    return {v, m};
}

double CalcPointLoadSpanDeflection(double L, double x, double P, double c)
{
    if (c < SupportZone || L - c < SupportZone) {
        return 0.0;
    }
    const double b = L - c;
    if (x <= c) {
        return P * b * b * x * x * (3.0 * c * L - (3.0 * c + b) * x) / (6.0 * L * L * L);
    }
    const double y = L - x;
    return P * c * c * y * y * (3.0 * b * L - (3.0 * b + c) * y) / (6.0 * L * L * L);
}

double CalcUniformLoadSpanValues(double L, double x, double q)
{
    return q * x * x * (L - x) * (L - x) / 24.0;
}

double CalcTrapezoidalLoadSpanValues(double L, double x, double a, double b, double q1, double q2)
{
    return DistributedLoad(L, a, b, q1, q2).SpanDeflectionEIAt(x);
}

double CalcMomentLoadSpanValues(double L, double x, double M, double& d)
{
    if (d < SupportZone) {
        d = 0.0001;
    } else if (std::fabs(L - d) < SupportZone) {
        d = L - MomentDeflectionRightGuard;
    }
    const double b = L - d;
    if (x <= d) {
        return M * b * x * x * (L - 3.0 * d + 2.0 * x * d / L) / (2.0 * L * L);
    }
    return -M * d * (L - x) * (L - x) * (d - 2.0 * x * b / L) / (2.0 * L * L);
}

namespace {

// The span's length when its effects are worked out (an analysed span of positive length), else 0.
double AnalysedLength(const Model& model, int span)
{
    if (!IsSpanIndex(span) || span > AnalysedSpanCount(model.structureModel)) {
        return 0.0;
    }
    const double L = model.structureModel.SpanLength[static_cast<std::size_t>(span)];
    return L > 0.0 ? L : 0.0;
}

void LoadSpanStations(const Model& model, int span, double L, SpanStations& st)
{
    const AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    LoadStations(r.StationX[s].data() + 1, std::clamp<int>(r.StationCount[s], 0, MaxStations), L, st);
}

void ClearEffects(SpanLoadEffects& e)
{
    e.Forces.fill(0.0F);
    e.DeflectionEI.fill(0.0);
    e.StartNodeMoment = 0.0;
    e.EndNodeMoment = 0.0;
    e.Loaded = false;
}

// The sums into a row of FixedEndStationForces (shear and moment of a station side by side) and
// of FixedEndDeflectionEI; zero past the last station.
ZARVEL_STATION_LOOP void StoreEffects(const SpanSums& sums, int count, SpanLoadEffects& e)
{
    e.Forces[0] = 0.0F;
    int k = 0;
    for (; k + Lanes <= count; k += Lanes) {
        const auto i = static_cast<std::size_t>(k);
        const F4 shear = LoadLanes(&sums.shear[i]);
        const F4 moment = LoadLanes(&sums.moment[i]);
        StoreLanes(&e.Forces[2 * i + 1], __builtin_shufflevector(shear, moment, 0, 4, 1, 5));
        StoreLanes(&e.Forces[2 * i + 5], __builtin_shufflevector(shear, moment, 2, 6, 3, 7));
    }
    for (; k < count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        e.Forces[2 * i + 1] = sums.shear[i];
        e.Forces[2 * i + 2] = sums.moment[i];
    }
    std::fill(e.Forces.begin() + 2 * count + 1, e.Forces.end(), 0.0F);
    e.DeflectionEI[0] = 0.0;
    std::copy_n(sums.deflection.begin(), count, e.DeflectionEI.begin() + 1);
    std::fill(e.DeflectionEI.begin() + count + 1, e.DeflectionEI.end(), 0.0);
}

// CalcGroupSpanEffects on an analysed span of length L > 0 whose stations are in st.
void CalcSpanEffects(const Model& model, LoadGroup group, int span, double L, const SpanStations& st,
                     SpanLoadEffects& e)
{
    e.StartNodeMoment = 0.0;
    e.EndNodeMoment = 0.0;
    e.Loaded = false;
    const AnalysisResults& r = model.analysisResults;
    const LoadGroupTable& t = GroupTable(model.loadTables, group);
    const auto s = static_cast<std::size_t>(span);
    const float lengthF = model.structureModel.SpanLength[s];

    // Every load adds its values at all stations before the next load: the sums at a station take
    // the loads in the same order as one station at a time would.
    SpanSums sums;
    std::fill_n(sums.shear.begin(), st.lanes, 0.0F);
    std::fill_n(sums.moment.begin(), st.lanes, 0.0F);
    std::fill_n(sums.deflection.begin(), st.lanes, 0.0);

    ForEachLineOnSpan(t.PointCount, t.PointSpan, span, [&](std::size_t ki) {
        e.Loaded = true;
        AddPointLoad(MakePointLoadTerms(L, t.PointLoad[ki], t.PointPos[ki]), st, sums);
    });

    ForEachLineOnSpan(t.MomentCount, t.MomentSpan, span, [&](std::size_t ki) {
        e.Loaded = true;
        const double M = t.MomentLoad[ki];
        const float dF = t.MomentPos[ki];
        const bool onLeftSupport = dF < 0.001F;
        const bool onRightSupport = !onLeftSupport && dF > lengthF - 0.001F;
        // Two moments of a group at the same support add up.
        if (onLeftSupport) {
            e.StartNodeMoment += -M;
        } else if (onRightSupport) {
            e.EndNodeMoment += -M;
        }
        AddMomentLoad(MakeMomentLoadTerms(L, M, dF, !onLeftSupport && !onRightSupport), st, sums);
    });

    ForEachLineOnSpan(t.UniformCount, t.UniformSpan, span, [&](std::size_t ki) {
        e.Loaded = true;
        AddUniform(L, t.UniformLoad[ki], st, sums);
    });
    if (group == LoadGroup::G && model.structureModel.IncludeSelfWeight) {
        e.Loaded = true;
        AddUniform(L, r.SpanSelfWeight[s], st, sums);
    }

    DistributedLoadStrips strips; // written whole by MakeStrips before every use
    ForEachLineOnSpan(t.TrapezoidCount, t.TrapezoidSpan, span, [&](std::size_t ki) {
        e.Loaded = true;
        const DistributedLoadTerms terms = MakeDistributedTerms(L, t.TrapezoidStart[ki], t.TrapezoidEnd[ki],
                                                                t.TrapezoidLoadStart[ki], t.TrapezoidLoadEnd[ki]);
        AddDistributedForces(terms, st, sums);
        if (terms.w > 0.0) {
            MakeStrips(terms, strips);
        }
        AddStripDeflections(terms, strips, st.x.data(), st.lanes, st.orderedFrom, sums.deflection.data());
    });

    StoreEffects(sums, st.count, e);
}

} // namespace

void CalcGroupSpanEffects(const Model& model, LoadGroup group, int span, SpanLoadEffects& e)
{
    const double L = AnalysedLength(model, span);
    if (L == 0.0) {
        ClearEffects(e);
        return;
    }
    SpanStations st;
    LoadSpanStations(model, span, L, st);
    CalcSpanEffects(model, group, span, L, st, e);
}

void PrepareLoadEffects(Model& model)
{
    // The stations of a span once for the three groups.
    SpanStations st;
    for (int span = 1; span <= MaxSpans; ++span) {
        const double L = AnalysedLength(model, span);
        if (L > 0.0) {
            LoadSpanStations(model, span, L, st);
        }
        for (int g = 0; g < LoadGroupCount; ++g) {
            SpanLoadEffects& e =
                model.analysisResults.GroupLoadEffects[static_cast<std::size_t>(g)][static_cast<std::size_t>(span)];
            if (L > 0.0) {
                CalcSpanEffects(model, static_cast<LoadGroup>(g), span, L, st, e);
            } else {
                ClearEffects(e);
            }
        }
    }
}

void BuildPermanentLoadVector(Model& model)
{
    for (int span = 1; span <= AnalysedSpanCount(model.structureModel); ++span) {
        AddPreparedForces(model, LoadGroup::G, span);
    }
    NotePermanentLoads(model);
}

void NotePermanentLoads(Model& model)
{
    if (model.loadTables.G.UniformCount > 0 || model.structureModel.IncludeSelfWeight) {
        model.loadTables.NoPermanentLoads = false;
    }
}

void StartLoadGroup(Model& model, LoadGroup group, std::string_view spans, SpanArray<const SpanLoadEffects*>& effects)
{
    AnalysisResults& r = model.analysisResults;
    r.LoadVector.fill(0.0);
    r.NodeDisplacement.fill(0.0);
    r.CaseSupportForce.fill(0.0F);
    r.CaseSupportMoment.fill(0.0F);
    effects.fill(nullptr);
    for (char digit : spans) {
        const int span = digit - '0';
        const SpanLoadEffects* e = PreparedGroupEffects(model, group, span);
        if (e == nullptr) {
            continue;
        }
        const auto s = static_cast<std::size_t>(span);
        effects[s] = e;
        r.LoadVector[2 * s] += e->StartNodeMoment;
        r.LoadVector[2 * s + 2] += e->EndNodeMoment;
    }
    // The span ends' clamped forces, which the load vector needs; the station kernel writes the rest.
    for (int span = 1; span <= AnalysedSpanCount(model.structureModel); ++span) {
        const auto s = static_cast<std::size_t>(span);
        auto& row = r.FixedEndStationForces[s];
        for (std::size_t c = 1; c <= 4; ++c) {
            row[c] = effects[s] != nullptr ? 0.0F + effects[s]->Forces[c] : 0.0F;
        }
    }
}

void CalcPermanentSpanResults(Model& model)
{
    for (int span = 1; span <= AnalysedSpanCount(model.structureModel); ++span) {
        AddPreparedDeflections(model, LoadGroup::G, span);
    }
}

void BuildVariableLoad1Vector(Model& model, int span) { AddPreparedForces(model, LoadGroup::Q1, span); }
void CalcVariableLoad1SpanResults(Model& model, int span) { AddPreparedDeflections(model, LoadGroup::Q1, span); }
void BuildVariableLoad2Vector(Model& model, int span) { AddPreparedForces(model, LoadGroup::Q2, span); }
void CalcVariableLoad2SpanResults(Model& model, int span) { AddPreparedDeflections(model, LoadGroup::Q2, span); }

void AssembleLoadVector(Model& model)
{
    AnalysisResults& r = model.analysisResults;
    for (int e = 1; e <= AnalysedSpanCount(model.structureModel); ++e) {
        const auto s = static_cast<std::size_t>(e);
        const int ns = r.ElementStartNode[s];
        const int ne = r.ElementEndNode[s];
        if (ns < 1 || ne < 1 || ns > MaxSupports || ne > MaxSupports) {
            continue;
        }
        const auto& f = r.FixedEndStationForces[s];
        r.LoadVector[static_cast<std::size_t>(2 * ns - 1)] -= f[1];
        r.LoadVector[static_cast<std::size_t>(2 * ns)] += f[2];
        r.LoadVector[static_cast<std::size_t>(2 * ne - 1)] += f[3];
        r.LoadVector[static_cast<std::size_t>(2 * ne)] -= f[4];
    }
}

} // namespace zarvel

