// The most compressing moment over a run of stations, four stations at a time.
#pragma once

#include "analysis/StationLanes.h"

#include <cmath>

namespace zarvel {

// The result of `m = 0; for i in first..last: if (Top ? M[i] < m : M[i] > m) m = M[i];`: the
// smallest moment below zero (Top) or the largest above zero, else +0. That result does not
// depend on the order in which the stations are taken (no NaN is ever taken, and the only value
// two different stations can share is the same float), so four running extremes over every
// fourth station, joined at the end by the same rule, give it to the bit.
template <bool Top>
float MostCompressingMoment(const float* M, int first, int last)
{
    float m = 0;
    const auto take = [&m](float mi) {
        if (Top ? mi < m : mi > m) {
            m = mi;
        }
    };
    int i = first;
    if (last - first + 1 >= 8) {
        FloatLanes a = {0, 0, 0, 0};
        FloatLanes b = {0, 0, 0, 0};
        for (; i + 7 <= last; i += 8) {
            const FloatLanes u = LoadLanes(M + i);
            const FloatLanes v = LoadLanes(M + i + 4);
            if constexpr (Top) {
                a = u < a ? u : a;
                b = v < b ? v : b;
            } else {
                a = u > a ? u : a;
                b = v > b ? v : b;
            }
        }
        for (int lane = 0; lane < 4; ++lane) {
            take(a[lane]);
            take(b[lane]);
        }
    }
    for (; i <= last; ++i) {
        take(M[i]);
    }
    return m;
}

// The result of `m = 0; for i in first..last: if (|M[i]| > m) m = |M[i]|;`, four stations at a
// time: as above, the largest magnitude does not depend on the order of the stations.
inline float LargestMagnitude(const float* M, int first, int last)
{
    float m = 0;
    int i = first;
    if (last - first + 1 >= 4) {
        FloatLanes hi = {0, 0, 0, 0};
        for (; i + 3 <= last; i += 4) {
            const FloatLanes u = Abs(LoadLanes(M + i));
            hi = u > hi ? u : hi;
        }
        for (int lane = 0; lane < 4; ++lane) {
            if (hi[lane] > m) {
                m = hi[lane];
            }
        }
    }
    for (; i <= last; ++i) {
        const float a = std::fabs(M[i]);
        if (a > m) {
            m = a;
        }
    }
    return m;
}

// Both of MostCompressingMoment's results over the same stations in one pass: the smallest
// moment below zero and the largest above zero, each +0 when there is none.
struct CompressingMoments {
    float lowest = 0;
    float highest = 0;
};
inline CompressingMoments FindCompressingMoments(const float* M, int first, int last)
{
    CompressingMoments r;
    int i = first;
    if (last - first + 1 >= 4) {
        FloatLanes lo = {0, 0, 0, 0};
        FloatLanes hi = {0, 0, 0, 0};
        for (; i + 3 <= last; i += 4) {
            const FloatLanes u = LoadLanes(M + i);
            lo = u < lo ? u : lo;
            hi = u > hi ? u : hi;
        }
        for (int lane = 0; lane < 4; ++lane) {
            if (lo[lane] < r.lowest) {
                r.lowest = lo[lane];
            }
            if (hi[lane] > r.highest) {
                r.highest = hi[lane];
            }
        }
    }
    for (; i <= last; ++i) {
        if (M[i] < r.lowest) {
            r.lowest = M[i];
        }
        if (M[i] > r.highest) {
            r.highest = M[i];
        }
    }
    return r;
}

} // namespace zarvel
