// Shear, moment and deflection at the stations and the support reactions from the solved end
// displacements of each span, the packed station kernel of the pattern cases with its plans, and
// the zeroing of the result arrays.
#include "analysis/StationResults.h"

#include "analysis/Float32.h"
#include "analysis/SimdClones.h"
#include "analysis/StationLanes.h"
#include "analysis/StiffnessSolver.h"
#include "analysis/Supports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace zarvel {
namespace {

struct SpanEnds {
    int ns = 0;
    int ne = 0;
    std::array<double, 4> d{}; // w1, theta1, w2, theta2
    std::array<double, 4> f{}; // element end forces k d
};

// The end displacements and forces of the solved group from the span's planned ends.
bool ReadSpanEnds(const Model& model, const SpanEndsPlan& plan, SpanEnds& ends)
{
    if (!plan.valid) {
        return false;
    }
    ends.ns = plan.startNode;
    ends.ne = plan.endNode;
    const auto& u = model.analysisResults.NodeDisplacement;
    ends.d = {u[static_cast<std::size_t>(2 * ends.ns - 1)], u[static_cast<std::size_t>(2 * ends.ns)],
              u[static_cast<std::size_t>(2 * ends.ne - 1)], u[static_cast<std::size_t>(2 * ends.ne)]};
    const auto f = MultiplyElementStiffness(plan.stiffness, ends.d);
    for (std::size_t i = 0; i < 4; ++i) {
        ends.f[i] = static_cast<double>(ToFloat32(f[i])); // end forces are kept as 32-bit reals
    }
    return true;
}

bool ReadSpanEnds(const Model& model, int span, SpanEnds& ends)
{
    SpanEndsPlan plan;
    MakeSpanEndsPlan(model, span, plan);
    return ReadSpanEnds(model, plan, ends);
}

float Sum(float a, float b)
{
    return ToFloat32(static_cast<double>(a) + static_cast<double>(b));
}

template <typename Table>
void ZeroRows(Table& table, int spans, int columns)
{
    for (int s = 1; s <= spans; ++s) {
        auto& row = table[static_cast<std::size_t>(s)];
        std::fill(row.begin() + 1, row.begin() + 1 + columns, typename Table::value_type::value_type{});
    }
}

template <typename Table>
void ZeroAll(Table& table)
{
    for (auto& row : table) {
        row.fill(typename Table::value_type::value_type{});
    }
}

int MaxStationCountInUse(const Model& model)
{
    int most = 0;
    for (int s = 1; s <= AnalysedSpanCount(model.structureModel); ++s) {
        most = std::max<int>(most, model.analysisResults.StationCount[static_cast<std::size_t>(s)]);
    }
    return std::clamp(most, 0, MaxStations);
}

// Zeroes the per-load-case arrays: force tables by column pairs, deflection tables by station.
template <typename ZeroForces, typename ZeroDeflections>
void ClearLoadCaseArrays(AnalysisResults& r, ZeroForces&& zeroForces, ZeroDeflections&& zeroDeflections)
{
    zeroForces(r.FixedEndStationForces);
    zeroForces(r.CaseStationForces);
    zeroForces(r.NodalStationForces);
    zeroDeflections(r.CaseDeflection);
    zeroDeflections(r.FixedEndDeflectionEI);
    zeroDeflections(r.NodalDeflection);
    r.LoadVector.fill(0.0);
    r.NodeDisplacement.fill(0.0);
    r.CaseSupportForce.fill(0.0F);
    r.CaseSupportMoment.fill(0.0F);
}


// `holdsRotation` by reaction support, or nullptr to look it up.
void AddReactions(Model& model, int span, const SpanEnds& ends, const SupportArray<bool>* holdsRotation = nullptr)
{
    AnalysisResults& r = model.analysisResults;
    const auto& fixed = r.FixedEndStationForces[static_cast<std::size_t>(span)];
    const int supports = std::clamp<int>(model.structureModel.ReactionSupportCount, 0, MaxSupports);
    for (int q = 1; q <= supports; ++q) {
        const auto qi = static_cast<std::size_t>(q);
        const int node = r.RestrainedNode[qi];
        // Only a support that holds the rotation carries a reaction moment; over a roller the end
        // moments of the adjacent spans (and a moment load on the support) are in equilibrium.
        const bool fixed_end = holdsRotation != nullptr ? (*holdsRotation)[qi] : IsRestrained(r, node, 2);
        if (node == ends.ns) {
            r.CaseSupportForce[qi] = Sum(r.CaseSupportForce[qi], ToFloat32(ends.f[0] + fixed[1]));
            if (fixed_end) {
                r.CaseSupportMoment[qi] = Sum(r.CaseSupportMoment[qi], ToFloat32(ends.f[1] - fixed[2]));
            }
        }
        if (node == ends.ne) {
            r.CaseSupportForce[qi] = Sum(r.CaseSupportForce[qi], ToFloat32(ends.f[2] - fixed[3]));
            if (fixed_end) {
                r.CaseSupportMoment[qi] = Sum(r.CaseSupportMoment[qi], ToFloat32(ends.f[3] + fixed[4]));
            }
        }
    }
}

// The running envelope update: a value enters only the envelope of its own sign, when it is
// strictly beyond it.
inline void RunningEnvelope(float v, float& max, float& min)
{
    const bool nonPositive = v <= 0.0F;
    min = nonPositive && std::fabs(v) > std::fabs(min) ? v : min;
    max = !nonPositive && v > max ? v : max;
}

// ---- The station kernel of the pattern method ----
//
// Every group of a pattern case combines its span results into the running combination and the
// envelopes. The interior stations go four at a time through packed arithmetic: each lane does the
// scalar operations of one station in the scalar order, so the values are the same to the last bit.

// The packed helpers are always inlined, so passing 32-byte vectors by value changes no calling
// convention across the baseline and AVX2 clones.
#pragma GCC diagnostic ignored "-Wpsabi"

// The largest magnitude so far, ignoring NaN (a NaN converts the same way in both forms).
[[gnu::always_inline]] inline FloatLanes Larger(FloatLanes magnitude, FloatLanes so_far) { return magnitude > so_far ? magnitude : so_far; }

// True when any lane may differ from ToFloat32: a converted value whose magnitude reached the
// largest finite real (ToFloat32 saturates everything beyond it to an infinity).
[[gnu::always_inline]] inline bool Saturates(FloatLanes largest)
{
    const auto beyond = largest >= std::numeric_limits<float>::max();
#if defined(__SSE__)
    return __builtin_ia32_movmskps(reinterpret_cast<FloatLanes>(beyond)) != 0;
#else
    return (beyond[0] | beyond[1] | beyond[2] | beyond[3]) != 0;
#endif
}

// Everything the kernel reads and writes on one span for one group (no default values: filling
// a zeroed copy of it for every span and group would cost more than the end stations).
struct SpanKernel {
    // End values: forces kept as 32-bit reals, displacements of the solved group.
    float v0, m0;
    std::array<float, 2> endShear, endMoment;
    std::array<double, 2> endDeflection;
    double slope;
    double w1, t1, w2, t2;
    double inverseEi, inverseL, inverseL2;
    double ultimate, serviceability;
    int count;
    const float* x;
    const StationGeometryPlan* geometry;
    const ClampedSpanPlan* clamped;
    const float* forces;      // clamped-span forces, columns as FixedEndStationForces
    const double* deflectionEI; // clamped-span E I deflections, by station
    const float* baseShear;   // the combination the group adds to (Add only)
    const float* baseMoment;
    const float* baseDeflection;
    float* shear; // CombinedShear, CombinedMoment, CombinedDeflection rows
    float* moment;
    float* deflection;
    float* shearMax;
    float* shearMin;
    float* momentMax;
    float* momentMin;
    float* deflectionMax;
    float* deflectionMin;
    // Per-case rows, written only when the group's per-case values are kept.
    float* fixed;
    float* nodal;
    float* cased;
    double* fixedEi;
    double* nodalDeflection;
    double* caseDeflection;
};

// The variants of the kernel: Add (Q1 and Q2 add to a combination; G replaces it and is the first
// group of the analysis, so it starts the envelopes from zero), Serviceability (the deflection is
// combined and enveloped), KeepCase (the per-case rows are written) and Checked (a value may leave
// the 32-bit range, so the packed conversions are tested).
template <bool Add, bool Serviceability, bool KeepCase, bool Checked>
struct Variant {};

// The envelope update of one station; the first group (G) starts the envelopes from zero.
template <bool Add>
[[gnu::always_inline]] inline void ScalarEnvelope(float v, float& max, float& min)
{
    if constexpr (!Add) {
        max = 0.0F;
        min = 0.0F;
    }
    RunningEnvelope(v, max, min);
}

// One station, scalar: the per-case values, the combination and the envelopes.
template <bool Add, bool Serviceability, bool KeepCase>
[[gnu::always_inline]] inline void ScalarStation(const SpanKernel& k, std::size_t j, float fixedShear, float fixedMoment,
                                                 float nodalShear, float nodalMoment, double clamped, double nodalW,
                                                 double caseDeflection)
{
    const float caseShear = Sum(fixedShear, nodalShear);
    const float caseMoment = Sum(fixedMoment, nodalMoment);
    if constexpr (KeepCase) {
        k.fixed[2 * j - 1] = fixedShear;
        k.fixed[2 * j] = fixedMoment;
        k.nodal[2 * j - 1] = nodalShear;
        k.nodal[2 * j] = nodalMoment;
        k.cased[2 * j - 1] = caseShear;
        k.cased[2 * j] = caseMoment;
        k.fixedEi[j] = clamped;
        k.nodalDeflection[j] = nodalW;
        k.caseDeflection[j] = caseDeflection;
    }
    const double v = k.ultimate * static_cast<double>(caseShear);
    const double m = k.ultimate * static_cast<double>(caseMoment);
    float shear;
    float moment;
    if constexpr (Add) {
        shear = ToFloat32(static_cast<double>(k.baseShear[j]) + v);
        moment = ToFloat32(static_cast<double>(k.baseMoment[j]) - m);
    } else {
        shear = ToFloat32(v);
        moment = ToFloat32(-m);
    }
    k.shear[j] = shear;
    k.moment[j] = moment;
    ScalarEnvelope<Add>(shear, k.shearMax[j], k.shearMin[j]);
    ScalarEnvelope<Add>(moment, k.momentMax[j], k.momentMin[j]);
    if constexpr (Serviceability) {
        float deflection;
        if constexpr (Add) {
            deflection = ToFloat32(static_cast<double>(k.baseDeflection[j]) + k.serviceability * caseDeflection);
        } else {
            deflection = ToFloat32(k.serviceability * caseDeflection);
        }
        k.deflection[j] = deflection;
        ScalarEnvelope<Add>(deflection, k.deflectionMax[j], k.deflectionMin[j]);
    }
}

// Cubic (Hermite) interpolation of the end deflections and rotations at x.
[[gnu::always_inline]] inline double NodalDeflectionAt(const SpanKernel& k, double x)
{
    const double xi = x * k.inverseL;
    const double x2 = x * x;
    const double x3L2 = x2 * x * k.inverseL2;
    return k.w1 + (k.w2 - k.w1) * xi * xi * (3.0 - 2.0 * xi) + k.t1 * (x3L2 - 2.0 * x2 * k.inverseL + x) +
           k.t2 * (x3L2 - x2 * k.inverseL);
}

template <bool Add, bool Serviceability, bool KeepCase>
[[gnu::always_inline]] inline void ScalarInterior(const SpanKernel& k, std::size_t j)
{
    const double x = k.x[j];
    const float fixedShear = 0.0F + k.forces[2 * j - 1];
    const float fixedMoment = 0.0F + k.forces[2 * j];
    const float nodalMoment = ToFloat32(static_cast<double>(k.m0) + k.slope * x);
    double clamped = 0.0;
    double nodalW = 0.0;
    double deflection = 0.0;
    if constexpr (Serviceability || KeepCase) {
        clamped = 0.0 + k.deflectionEI[j];
        nodalW = NodalDeflectionAt(k, x);
        deflection = (nodalW - clamped * k.inverseEi) * 1000.0;
    }
    ScalarStation<Add, Serviceability, KeepCase>(k, j, fixedShear, fixedMoment, k.v0, nodalMoment, clamped, nodalW,
                                                 deflection);
}

// The packed envelope update. The running envelopes hold Max >= 0 and Min <= 0 and never a NaN
// (they start from zero and only take values beyond them), so "v <= 0 and |v| > |Min|" is v < Min
// and "v > 0 and v > Max" is v > Max.
template <bool Add>
[[gnu::always_inline]] inline void PackedEnvelope(FloatLanes v, float* maxRow, float* minRow, std::size_t j)
{
    if constexpr (Add) {
        const FloatLanes max = LoadLanes(maxRow + j);
        const FloatLanes min = LoadLanes(minRow + j);
        StoreLanes(maxRow + j, v > max ? v : max);
        StoreLanes(minRow + j, v < min ? v : min);
    } else {
        const FloatLanes zero{};
        StoreLanes(maxRow + j, v > zero ? v : zero);
        StoreLanes(minRow + j, v < zero ? v : zero);
    }
}

// Stations j..j+3 (all interior) packed. Returns false, having written nothing, when a value
// saturates; the caller then takes the four stations through the scalar path.
template <bool Add, bool Serviceability, bool KeepCase, bool Checked>
[[gnu::always_inline]] inline bool PackedInterior(const SpanKernel& k, std::size_t j)
{
    const DoubleLanes x = LoadLanes(k.geometry->x.data() + j);
    const FloatLanes zero{};
    const DoubleLanes fixedShear = LoadLanes(k.clamped->shear.data() + j);
    const DoubleLanes fixedMoment = LoadLanes(k.clamped->moment.data() + j);
    const FloatLanes nodalMoment = Narrow(static_cast<double>(k.m0) + k.slope * x);
    const FloatLanes caseShear = Narrow(fixedShear + static_cast<double>(k.v0));
    const FloatLanes caseMoment = Narrow(fixedMoment + Widen(nodalMoment));
    FloatLanes largest = Larger(Abs(nodalMoment), zero);
    largest = Larger(Abs(caseShear), largest);
    largest = Larger(Abs(caseMoment), largest);

    const DoubleLanes v = k.ultimate * Widen(caseShear);
    const DoubleLanes m = k.ultimate * Widen(caseMoment);
    FloatLanes shear;
    FloatLanes moment;
    if constexpr (Add) {
        shear = Narrow(Widen(LoadLanes(k.baseShear + j)) + v);
        moment = Narrow(Widen(LoadLanes(k.baseMoment + j)) - m);
    } else {
        shear = Narrow(v);
        moment = Narrow(-m);
    }
    largest = Larger(Abs(shear), largest);
    largest = Larger(Abs(moment), largest);

    DoubleLanes clamped{};
    DoubleLanes nodalW{};
    DoubleLanes caseDeflection{};
    FloatLanes deflection{};
    if constexpr (Serviceability || KeepCase) {
        const StationGeometryPlan& g = *k.geometry;
        const DoubleLanes xi = LoadLanes(g.xi.data() + j);
        nodalW = k.w1 + (k.w2 - k.w1) * xi * xi * LoadLanes(g.ends.data() + j) + k.t1 * LoadLanes(g.start.data() + j) +
                 k.t2 * LoadLanes(g.end.data() + j);
        caseDeflection = (nodalW - LoadLanes(k.clamped->deflection.data() + j)) * 1000.0;
        if constexpr (KeepCase) {
            clamped = 0.0 + LoadLanes(k.deflectionEI + j);
        }
    }
    if constexpr (Serviceability) {
        if constexpr (Add) {
            deflection = Narrow(Widen(LoadLanes(k.baseDeflection + j)) + k.serviceability * caseDeflection);
        } else {
            deflection = Narrow(k.serviceability * caseDeflection);
        }
        largest = Larger(Abs(deflection), largest);
    }
    if (Checked && Saturates(largest)) {
        return false;
    }

    if constexpr (KeepCase) {
        const FloatLanes nodalShear{k.v0, k.v0, k.v0, k.v0};
        StoreLanes(k.fixed + 2 * j - 1,
              __builtin_shufflevector(Narrow(fixedShear), Narrow(fixedMoment), 0, 4, 1, 5, 2, 6, 3, 7)); // exact
        StoreLanes(k.nodal + 2 * j - 1, __builtin_shufflevector(nodalShear, nodalMoment, 0, 4, 1, 5, 2, 6, 3, 7));
        StoreLanes(k.cased + 2 * j - 1, __builtin_shufflevector(caseShear, caseMoment, 0, 4, 1, 5, 2, 6, 3, 7));
        StoreLanes(k.fixedEi + j, clamped);
        StoreLanes(k.nodalDeflection + j, nodalW);
        StoreLanes(k.caseDeflection + j, caseDeflection);
    }
    StoreLanes(k.shear + j, shear);
    StoreLanes(k.moment + j, moment);
    PackedEnvelope<Add>(shear, k.shearMax, k.shearMin, j);
    PackedEnvelope<Add>(moment, k.momentMax, k.momentMin, j);
    if constexpr (Serviceability) {
        StoreLanes(k.deflection + j, deflection);
        PackedEnvelope<Add>(deflection, k.deflectionMax, k.deflectionMin, j);
    }
    return true;
}

template <bool Add, bool Serviceability, bool KeepCase, bool Checked>
[[gnu::always_inline]] inline void SpanStations(const SpanKernel& kernel, Variant<Add, Serviceability, KeepCase, Checked>)
{
    // A local copy: the stores through the row pointers cannot change it, so its values stay in
    // registers over the loop.
    const SpanKernel k = kernel;
    const auto count = static_cast<std::size_t>(k.count);
    // Stations 1 and 2, the span ends.
    for (std::size_t j = 1; j <= 2 && j <= count; ++j) {
        ScalarStation<Add, Serviceability, KeepCase>(k, j, 0.0F + k.forces[2 * j - 1], 0.0F + k.forces[2 * j],
                                                     k.endShear[j - 1], k.endMoment[j - 1], 0.0 + k.deflectionEI[j],
                                                     0.0, k.endDeflection[j - 1]);
    }
    std::size_t j = 3;
    for (; j + 3 <= count; j += 4) {
        if (!PackedInterior<Add, Serviceability, KeepCase, Checked>(k, j)) {
            for (std::size_t i = j; i < j + 4; ++i) {
                ScalarInterior<Add, Serviceability, KeepCase>(k, i);
            }
        }
    }
    for (; j <= count; ++j) {
        ScalarInterior<Add, Serviceability, KeepCase>(k, j);
    }
}

template <bool Add, bool Serviceability>
[[gnu::always_inline]] inline void SpanStationsOf(const SpanKernel& k, bool keepCase, bool checked)
{
    // The per-case rows are written once per analysis: that variant is always checked.
    if (keepCase) {
        SpanStations(k, Variant<Add, Serviceability, true, true>{});
    } else if (checked) {
        SpanStations(k, Variant<Add, Serviceability, false, true>{});
    } else {
        SpanStations(k, Variant<Add, Serviceability, false, false>{});
    }
}

ZARVEL_STATION_LOOP void RunSpanKernel(const SpanKernel& k, bool add, bool serviceability, bool keepCase, bool checked)
{
    if (add) {
        serviceability ? SpanStationsOf<true, true>(k, keepCase, checked)
                       : SpanStationsOf<true, false>(k, keepCase, checked);
    } else {
        serviceability ? SpanStationsOf<false, true>(k, keepCase, checked)
                       : SpanStationsOf<false, false>(k, keepCase, checked);
    }
}

// The largest magnitude of values[from..count] so far (NaN left out), four at a time.
template <typename T>
[[gnu::always_inline]] inline double Largest(const T* values, int from, int count, double so_far = 0.0)
{
    typedef T V __attribute__((vector_size(4 * sizeof(T))));
    V largest{};
    int j = from;
    for (; j + 3 <= count; j += 4) {
        const V a = LoadLanes(values + j);
        const V magnitude = a < 0 ? -a : a;
        largest = magnitude > largest ? magnitude : largest;
    }
    for (; j <= count; ++j) {
        const double a = std::fabs(static_cast<double>(values[j]));
        so_far = a > so_far ? a : so_far;
    }
    for (int lane = 0; lane < 4; ++lane) {
        const double a = static_cast<double>(largest[lane]);
        so_far = a > so_far ? a : so_far;
    }
    return so_far;
}

ZARVEL_STATION_LOOP void FillGeometryPlan(const float* stationX, int count, double inverseL, double inverseL2,
                                          StationGeometryPlan& plan)
{
    for (int j = 3; j <= count; ++j) {
        const auto ji = static_cast<std::size_t>(j);
        const double x = stationX[ji];
        const double xi = x * inverseL;
        const double x2 = x * x;
        const double x3L2 = x2 * x * inverseL2;
        plan.x[ji] = x;
        plan.xi[ji] = xi;
        plan.ends[ji] = 3.0 - 2.0 * xi;
        plan.start[ji] = x3L2 - 2.0 * x2 * inverseL + x;
        plan.end[ji] = x3L2 - x2 * inverseL;
    }
    plan.largestX = Largest(stationX, 3, count);
    plan.largestXi = Largest(plan.xi.data(), 3, count);
    plan.largestEnds = Largest(plan.ends.data(), 3, count);
    plan.largestStart = Largest(plan.start.data(), 3, count);
    plan.largestEnd = Largest(plan.end.data(), 3, count);
}

ZARVEL_STATION_LOOP void FillClampedSpanPlan(const SpanLoadEffects& e, int count, double inverseEi,
                                             ClampedSpanPlan& plan)
{
    int j = 3;
    const FloatLanes zero{};
    for (; j + 3 <= count; j += 4) {
        const auto ji = static_cast<std::size_t>(j);
        const FloatLanes8 forces = LoadLanes8(e.Forces.data() + 2 * ji - 1);
        StoreLanes(plan.shear.data() + ji, Widen(zero + __builtin_shufflevector(forces, forces, 0, 2, 4, 6)));
        StoreLanes(plan.moment.data() + ji, Widen(zero + __builtin_shufflevector(forces, forces, 1, 3, 5, 7)));
        StoreLanes(plan.deflection.data() + ji, (0.0 + LoadLanes(e.DeflectionEI.data() + ji)) * inverseEi);
    }
    for (; j <= count; ++j) {
        const auto ji = static_cast<std::size_t>(j);
        plan.shear[ji] = static_cast<double>(0.0F + e.Forces[2 * ji - 1]);
        plan.moment[ji] = static_cast<double>(0.0F + e.Forces[2 * ji]);
        plan.deflection[ji] = (0.0 + e.DeflectionEI[ji]) * inverseEi;
    }
    plan.largestShear = Largest(plan.shear.data(), 3, count);
    plan.largestMoment = Largest(plan.moment.data(), 3, count);
    plan.largestDeflection = Largest(plan.deflection.data(), 3, count);
}

// A bound of the magnitude of every value the packed stations of a group compute, from the plans'
// largest magnitudes and the group's end values: each step adds or multiplies the bounds of its
// operands, so the bound holds to within a few roundings, far inside the margin of 8 below the
// largest 32-bit real. False when a value might come near the range's end (or a bound is not a
// number): the packed conversions are then tested.
bool StaysInFloatRange(const SpanKernel& k, double baseLargest, bool serviceability)
{
    constexpr double Limit = std::numeric_limits<float>::max() / 8.0;
    const StationGeometryPlan& g = *k.geometry;
    const ClampedSpanPlan& c = *k.clamped;
    const double nodalMoment = std::fabs(static_cast<double>(k.m0)) + std::fabs(k.slope) * g.largestX;
    const double caseShear = c.largestShear + std::fabs(static_cast<double>(k.v0));
    const double caseMoment = c.largestMoment + nodalMoment;
    const double shear = baseLargest + std::fabs(k.ultimate) * caseShear;
    const double moment = baseLargest + std::fabs(k.ultimate) * caseMoment;
    bool fits = nodalMoment < Limit && caseShear < Limit && caseMoment < Limit && shear < Limit && moment < Limit;
    if (serviceability) {
        const double nodalW = std::fabs(k.w1) + std::fabs(k.w2 - k.w1) * g.largestXi * g.largestXi * g.largestEnds +
                              std::fabs(k.t1) * g.largestStart + std::fabs(k.t2) * g.largestEnd;
        const double deflection = baseLargest + std::fabs(k.serviceability) * (nodalW + c.largestDeflection) * 1000.0;
        fits = fits && deflection < Limit;
    }
    return fits;
}

void RunPlannedKernel(const SpanKernel& k, bool add, bool serviceability, bool keepCase, double baseLargest)
{
    const bool checked = !StaysInFloatRange(k, baseLargest, serviceability);
    RunSpanKernel(k, add, serviceability, keepCase, checked);
}

// Without the plans of an analysis: plans for this one call (kept out of the caller's frame).
[[gnu::noinline]] void RunWithOwnPlans(const Model& model, int span, const SpanLoadEffects* effects, SpanKernel k,
                                       bool add, bool serviceability, bool keepCase, double baseLargest)
{
    StationGeometryPlan geometry;
    ClampedSpanPlan clamped;
    MakeGeometryPlan(model, span, geometry);
    MakeClampedSpanPlan(model, span, effects, clamped);
    k.geometry = &geometry;
    k.clamped = &clamped;
    RunPlannedKernel(k, add, serviceability, keepCase, baseLargest);
}

// The rows of span s that the kernel fills.
SpanKernel KernelRows(AnalysisResults& r, std::size_t s, const CombinationBase* base)
{
    SpanKernel k;
    k.count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    k.x = r.StationX[s].data();
    k.baseShear = base != nullptr ? (*base->shear)[s].data() : nullptr;
    k.baseMoment = base != nullptr ? (*base->moment)[s].data() : nullptr;
    k.baseDeflection = base != nullptr ? (*base->deflection)[s].data() : nullptr;
    k.shear = r.CombinedShear[s].data();
    k.moment = r.CombinedMoment[s].data();
    k.deflection = r.CombinedDeflection[s].data();
    k.shearMax = r.ShearMax[s].data();
    k.shearMin = r.ShearMin[s].data();
    k.momentMax = r.MomentMax[s].data();
    k.momentMin = r.MomentMin[s].data();
    k.deflectionMax = r.DeflectionMax[s].data();
    k.deflectionMin = r.DeflectionMin[s].data();
    k.fixed = r.FixedEndStationForces[s].data();
    k.nodal = r.NodalStationForces[s].data();
    k.cased = r.CaseStationForces[s].data();
    k.fixedEi = r.FixedEndDeflectionEI[s].data();
    k.nodalDeflection = r.NodalDeflection[s].data();
    k.caseDeflection = r.CaseDeflection[s].data();
    return k;
}

template <typename Table>
void ZeroRow(Table& table, std::size_t s)
{
    table[s].fill(typename Table::value_type::value_type{});
}

// A span whose ends cannot be read keeps zeros in every row the kernel would fill.
void ZeroSpanRows(AnalysisResults& r, std::size_t s)
{
    for (auto* table : {&r.FixedEndStationForces, &r.NodalStationForces, &r.CaseStationForces}) {
        ZeroRow(*table, s);
    }
    for (auto* table : {&r.FixedEndDeflectionEI, &r.NodalDeflection, &r.CaseDeflection}) {
        ZeroRow(*table, s);
    }
    for (auto* table : {&r.CombinedShear, &r.CombinedMoment, &r.CombinedDeflection, &r.ShearMax, &r.ShearMin,
                        &r.MomentMax, &r.MomentMin, &r.DeflectionMax, &r.DeflectionMin}) {
        ZeroRow(*table, s);
    }
}

// Zeroes every element of a station table outside the stations in use: element 0, the columns
// past a span's stations and the rows of the spans not analysed. The deflection tables have as many
// columns as the force tables, but nothing ever writes past station MaxStations: those stay zero.
template <typename Table>
void ZeroOutsideStations(Table& table, const Model& model, std::size_t columnsPerStation)
{
    const std::size_t columns = std::min<std::size_t>(table[0].size(), columnsPerStation * MaxStations + 1);
    const auto spans = static_cast<std::size_t>(AnalysedSpanCount(model.structureModel));
    for (std::size_t s = 0; s < table.size(); ++s) {
        auto& row = table[s];
        std::size_t used = 0;
        if (s >= 1 && s <= spans) {
            used = columnsPerStation *
                   static_cast<std::size_t>(std::clamp<int>(model.analysisResults.StationCount[s], 0, MaxStations));
        }
        row[0] = {};
        std::fill(row.begin() + 1 + static_cast<std::ptrdiff_t>(used), row.begin() + static_cast<std::ptrdiff_t>(columns),
                  typename Table::value_type::value_type{});
    }
}

} // namespace

void PostProcessGroupSpan(Model& model, int span, const GroupFactors& factors, const SpanLoadEffects* effects,
                          const CombinationBase* base, CaseValues caseValues, LoadGroup group,
                          PatternStationPlans* plans)
{
    AnalysisResults& r = model.analysisResults;
    SpanEndsPlan ownEnds;
    if (plans == nullptr) {
        MakeSpanEndsPlan(model, span, ownEnds);
    }
    const SpanEndsPlan& planned = plans != nullptr ? plans->Geometry(span).spanEnds : ownEnds;
    SpanEnds ends;
    if (!ReadSpanEnds(model, planned, ends)) {
        if (IsSpanIndex(span)) {
            ZeroSpanRows(r, static_cast<std::size_t>(span));
        }
        return;
    }
    AddReactions(model, span, ends, &planned.holdsRotation);
    const auto s = static_cast<std::size_t>(span);
    static const SpanLoadEffects Unloaded{};
    const SpanLoadEffects& e = effects != nullptr ? *effects : Unloaded;
    SpanKernel k = KernelRows(r, s, base);
    k.forces = e.Forces.data();
    k.deflectionEI = e.DeflectionEI.data();
    k.ultimate = factors.ultimate;
    k.serviceability = factors.serviceability;

    // Forces: the clamped-span value plus the end displacements' part, constant shear and linear
    // moment. Ends' forces are kept as 32-bit reals.
    const double L = model.structureModel.SpanLength[s];
    k.v0 = static_cast<float>(ends.f[0]);
    k.m0 = static_cast<float>(-ends.f[1]);
    const float vl = static_cast<float>(-ends.f[2]);
    const float ml = static_cast<float>(ends.f[3]);
    k.endShear = {k.v0, vl};
    k.endMoment = {k.m0, ml};
    k.slope = (static_cast<double>(ml) - static_cast<double>(k.m0)) / L;
    // Deflections: the cubic interpolation of the end displacements less the clamped deflection;
    // a free end shows its solved deflection, a supported end keeps 0.
    k.w1 = ends.d[0];
    k.t1 = ends.d[1];
    k.w2 = ends.d[2];
    k.t2 = ends.d[3];
    k.inverseEi = planned.inverseEi;
    k.inverseL = planned.inverseL;
    k.inverseL2 = planned.inverseL2;
    k.endDeflection = {planned.freeStart ? k.w1 * 1000.0 : 0.0, planned.freeEnd ? k.w2 * 1000.0 : 0.0};

    double baseLargest = 0.0;
    if (base != nullptr) {
        baseLargest = base->largest != nullptr ? (*base->largest)[s] : std::numeric_limits<double>::infinity();
    }
    const bool keepCase = caseValues == CaseValues::Keep;
    if (plans != nullptr) {
        k.geometry = &plans->Geometry(span);
        k.clamped = &plans->Clamped(model, group, span, effects);
        RunPlannedKernel(k, base != nullptr, factors.combineServiceability, keepCase, baseLargest);
    } else {
        RunWithOwnPlans(model, span, effects, k, base != nullptr, factors.combineServiceability, keepCase, baseLargest);
    }
}

void MakeSpanEndsPlan(const Model& model, int span, SpanEndsPlan& plan)
{
    plan = SpanEndsPlan{};
    if (!IsSpanIndex(span) || span > AnalysedSpanCount(model.structureModel)) {
        return;
    }
    const AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    plan.startNode = r.ElementStartNode[s];
    plan.endNode = r.ElementEndNode[s];
    if (plan.startNode < 1 || plan.endNode < 1 || plan.startNode > MaxSupports || plan.endNode > MaxSupports) {
        return;
    }
    plan.valid = true;
    CalcElementStiffness(span, model.structureModel.SpanLength[s], r.SpanInertia, r.AnalysisEModulus, plan.stiffness);
    const double L = model.structureModel.SpanLength[s];
    const double ei = r.AnalysisEModulus * r.SpanInertia[s];
    plan.inverseEi = ei > 0.0 ? 1.0 / ei : 0.0;
    plan.inverseL = 1.0 / L;
    plan.inverseL2 = plan.inverseL * plan.inverseL;
    // A free end shows its solved deflection; a supported end keeps 0.
    plan.freeStart = !IsRestrained(r, plan.startNode, 1) && span == 1;
    plan.freeEnd = !IsRestrained(r, plan.endNode, 1) && span == AnalysedSpanCount(model.structureModel);
    const int supports = std::clamp<int>(model.structureModel.ReactionSupportCount, 0, MaxSupports);
    for (int q = 1; q <= supports; ++q) {
        const auto qi = static_cast<std::size_t>(q);
        plan.holdsRotation[qi] = IsRestrained(r, r.RestrainedNode[qi], 2);
    }
}

void MakeGeometryPlan(const Model& model, int span, StationGeometryPlan& plan)
{
    MakeSpanEndsPlan(model, span, plan.spanEnds);
    const AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    const double L = model.structureModel.SpanLength[s];
    const double inverseL = 1.0 / L;
    FillGeometryPlan(r.StationX[s].data(), count, inverseL, inverseL * inverseL, plan);
}

void MakeClampedSpanPlan(const Model& model, int span, const SpanLoadEffects* effects, ClampedSpanPlan& plan)
{
    const AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    static const SpanLoadEffects Unloaded{};
    const SpanLoadEffects& e = effects != nullptr ? *effects : Unloaded;
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    const double ei = r.AnalysisEModulus * r.SpanInertia[s];
    FillClampedSpanPlan(e, count, ei > 0.0 ? 1.0 / ei : 0.0, plan);
}

PatternStationPlans::PatternStationPlans(const Model& model)
{
    for (int span = 1; span <= AnalysedSpanCount(model.structureModel); ++span) {
        MakeGeometryPlan(model, span, geometry_[static_cast<std::size_t>(span)]);
    }
    for (auto& made : made_) {
        made.fill(false);
    }
}

const ClampedSpanPlan& PatternStationPlans::Clamped(const Model& model, LoadGroup group, int span,
                                                    const SpanLoadEffects* effects)
{
    const auto g = static_cast<std::size_t>(effects != nullptr ? static_cast<int>(group) : LoadGroupCount);
    const auto s = static_cast<std::size_t>(span);
    if (!made_[g][s] || madeFrom_[g][s] != effects) {
        MakeClampedSpanPlan(model, span, effects, clamped_[g][s]);
        made_[g][s] = true;
        madeFrom_[g][s] = effects;
    }
    return clamped_[g][s];
}

SpanArray<double> LargestMagnitudes(const Model& model, const StationValueTable& shear, const StationValueTable& moment,
                                    const StationValueTable& deflection)
{
    SpanArray<double> largest{};
    for (int span = 1; span <= AnalysedSpanCount(model.structureModel); ++span) {
        const auto s = static_cast<std::size_t>(span);
        const int count = std::clamp<int>(model.analysisResults.StationCount[s], 0, MaxStations);
        largest[s] = Largest(shear[s].data(), 1, count, Largest(moment[s].data(), 1, count,
                                                                Largest(deflection[s].data(), 1, count)));
    }
    return largest;
}

void PrepareTablesForPatternCases(Model& model)
{
    AnalysisResults& r = model.analysisResults;
    for (auto* table : {&r.FixedEndStationForces, &r.NodalStationForces, &r.CaseStationForces}) {
        ZeroOutsideStations(*table, model, 2);
    }
    for (auto* table : {&r.FixedEndDeflectionEI, &r.NodalDeflection, &r.CaseDeflection}) {
        ZeroOutsideStations(*table, model, 1);
    }
    for (auto* table : {&r.CombinedShear, &r.CombinedMoment, &r.CombinedDeflection, &r.ShearMax, &r.ShearMin,
                        &r.MomentMax, &r.MomentMin, &r.DeflectionMax, &r.DeflectionMin}) {
        ZeroOutsideStations(*table, model, 1);
    }
    // Without the characteristic combination the deflections are neither combined nor enveloped.
    if (!FactorsOfGroup(model, LoadGroup::G).combineServiceability) {
        ZeroAll(r.CombinedDeflection);
        ZeroAll(r.DeflectionMax);
        ZeroAll(r.DeflectionMin);
    }
    r.LoadVector.fill(0.0);
    r.NodeDisplacement.fill(0.0);
    for (auto* supports : {&r.CaseSupportForce, &r.CaseSupportMoment, &r.CombinedSupportForce,
                           &r.CombinedSupportMoment, &r.SupportForceMax, &r.SupportForceMin, &r.SupportMomentMax,
                           &r.SupportMomentMin}) {
        supports->fill(0.0F);
    }
}

void CalcEndForcesAndReactions(Model& model, int span)
{
    SpanEnds ends;
    if (ReadSpanEnds(model, span, ends)) {
        AddReactions(model, span, ends);
    }
}

void CalcStationForces(Model& model, int span)
{
    SpanEnds ends;
    if (!ReadSpanEnds(model, span, ends)) {
        return;
    }
    AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    const double L = model.structureModel.SpanLength[s];
    auto& nodal = r.NodalStationForces[s];
    auto& fixed = r.FixedEndStationForces[s];
    auto& cased = r.CaseStationForces[s];
    const auto v0 = ToFloat32(ends.f[0]);
    const auto m0 = ToFloat32(-ends.f[1]);
    const auto vl = ToFloat32(-ends.f[2]);
    const auto ml = ToFloat32(ends.f[3]);
    nodal[1] = v0;
    nodal[2] = m0;
    nodal[3] = vl;
    nodal[4] = ml;
    for (std::size_t c = 1; c <= 4; ++c) {
        cased[c] = Sum(fixed[c], nodal[c]);
    }
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    const double slope = (static_cast<double>(ml) - static_cast<double>(m0)) / L;
    for (int j = 3; j <= count; ++j) {
        const auto v = static_cast<std::size_t>(2 * j - 1);
        const auto m = static_cast<std::size_t>(2 * j);
        const double x = r.StationX[s][static_cast<std::size_t>(j)];
        nodal[v] = v0;
        nodal[m] = ToFloat32(static_cast<double>(m0) + slope * x);
        cased[v] = Sum(fixed[v], nodal[v]);
        cased[m] = Sum(fixed[m], nodal[m]);
    }
}

void AddNodalDeflections(Model& model, int span)
{
    SpanEnds ends;
    if (!ReadSpanEnds(model, span, ends)) {
        return;
    }
    AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    const double L = model.structureModel.SpanLength[s];
    const auto [w1, t1, w2, t2] = ends.d;
    // A free end shows its solved deflection; a supported end keeps 0.
    if (!IsRestrained(r, ends.ns, 1) && span == 1) {
        r.CaseDeflection[s][1] = w1 * 1000.0;
    }
    if (!IsRestrained(r, ends.ne, 1) && span == AnalysedSpanCount(model.structureModel)) {
        r.CaseDeflection[s][2] = w2 * 1000.0;
    }
    const double ei = r.AnalysisEModulus * r.SpanInertia[s];
    const double inverseEi = ei > 0.0 ? 1.0 / ei : 0.0;
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    const double inverseL = 1.0 / L;
    const double inverseL2 = inverseL * inverseL;
    for (int j = 3; j <= count; ++j) {
        const auto ji = static_cast<std::size_t>(j);
        const double x = r.StationX[s][ji];
        const double xi = x * inverseL;
        const double x2 = x * x;
        const double x3L2 = x2 * x * inverseL2;
        // Cubic (Hermite) interpolation of the end deflections and rotations.
        const double nodal = w1 + (w2 - w1) * xi * xi * (3.0 - 2.0 * xi) + t1 * (x3L2 - 2.0 * x2 * inverseL + x) +
                             t2 * (x3L2 - x2 * inverseL);
        r.NodalDeflection[s][ji] = nodal;
        r.CaseDeflection[s][ji] = (nodal - r.FixedEndDeflectionEI[s][ji] * inverseEi) * 1000.0;
    }
}

void PostProcessTotalCase(Model& model, int span)
{
    CalcEndForcesAndReactions(model, span);
    CalcStationForces(model, span);
    AddNodalDeflections(model, span);
}

void ClearLoadCaseResults(AnalysisResults& r)
{
    ClearLoadCaseArrays(r, [](auto& table) { ZeroAll(table); }, [](auto& table) { ZeroAll(table); });
}

void ClearCombinationResults(AnalysisResults& r)
{
    ZeroAll(r.CombinedShear);
    ZeroAll(r.CombinedMoment);
    ZeroAll(r.CombinedDeflection);
    r.CombinedSupportForce.fill(0.0F);
    r.CombinedSupportMoment.fill(0.0F);
}

void ClearEnvelopeResults(AnalysisResults& r)
{
    ZeroAll(r.ShearMax);
    ZeroAll(r.ShearMin);
    ZeroAll(r.MomentMax);
    ZeroAll(r.MomentMin);
    ZeroAll(r.DeflectionMax);
    ZeroAll(r.DeflectionMin);
    r.SupportForceMax.fill(0.0F);
    r.SupportForceMin.fill(0.0F);
    r.SupportMomentMax.fill(0.0F);
    r.SupportMomentMin.fill(0.0F);
}

void ClearLoadCaseResultsInUse(Model& model)
{
    const int spans = AnalysedSpanCount(model.structureModel);
    const int stations = MaxStationCountInUse(model);
    ClearLoadCaseArrays(
        model.analysisResults, [&](auto& table) { ZeroRows(table, spans, 2 * stations); },
        [&](auto& table) { ZeroRows(table, spans, stations); });
}

} // namespace zarvel
