// Shear, moment and deflection at the stations and the support reactions from the solved end
// displacements of each span, and the zeroing of the result arrays.
#include "analysis/StationResults.h"

#include "analysis/Float32.h"
#include "analysis/StiffnessSolver.h"
#include "analysis/Supports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace zarvel {
namespace {

struct SpanEnds {
    int ns = 0;
    int ne = 0;
    std::array<double, 4> d{}; // w1, theta1, w2, theta2
    std::array<double, 4> f{}; // element end forces k d
};

bool ReadSpanEnds(const Model& model, int span, SpanEnds& ends)
{
    if (!IsSpanIndex(span) || span > AnalysedSpanCount(model.structureModel)) {
        return false;
    }
    const AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    ends.ns = r.ElementStartNode[s];
    ends.ne = r.ElementEndNode[s];
    if (ends.ns < 1 || ends.ne < 1 || ends.ns > MaxSupports || ends.ne > MaxSupports) {
        return false;
    }
    const auto& u = r.NodeDisplacement;
    ends.d = {u[static_cast<std::size_t>(2 * ends.ns - 1)], u[static_cast<std::size_t>(2 * ends.ns)],
              u[static_cast<std::size_t>(2 * ends.ne - 1)], u[static_cast<std::size_t>(2 * ends.ne)]};
    ElementStiffness k{};
    CalcElementStiffness(span, model.structureModel.SpanLength[s], r.SpanInertia, r.AnalysisEModulus, k);
    const auto f = MultiplyElementStiffness(k, ends.d);
    for (std::size_t i = 0; i < 4; ++i) {
        ends.f[i] = static_cast<double>(ToFloat32(f[i])); // end forces are kept as 32-bit reals
    }
    return true;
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


void AddReactions(Model& model, int span, const SpanEnds& ends)
{
    AnalysisResults& r = model.analysisResults;
    const auto& fixed = r.FixedEndStationForces[static_cast<std::size_t>(span)];
    const int supports = std::clamp<int>(model.structureModel.ReactionSupportCount, 0, MaxSupports);
    for (int q = 1; q <= supports; ++q) {
        const auto qi = static_cast<std::size_t>(q);
        const int node = r.RestrainedNode[qi];
        // Only a support that holds the rotation carries a reaction moment; over a roller the end
        // moments of the adjacent spans (and a moment load on the support) are in equilibrium.
        const bool fixed_end = IsRestrained(r, node, 2);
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
// strictly beyond it (written as selects so that the station loop stays branch-free).
inline void RunningEnvelope(float v, float& max, float& min)
{
    const bool nonPositive = v <= 0.0F;
    min = nonPositive && std::fabs(v) > std::fabs(min) ? v : min;
    max = !nonPositive && v > max ? v : max;
}

// One station of PostProcessGroupSpan: combines the per-case shear, moment and deflection into the
// combination and updates the envelopes.
template <bool Add, bool Serviceability>
inline void CombineStation(AnalysisResults& r, std::size_t s, std::size_t j, const GroupFactors& f,
                           const CombinationBase* base, float caseShear, float caseMoment, double caseDeflection)
{
    const double v = f.ultimate * static_cast<double>(caseShear);
    const double m = f.ultimate * static_cast<double>(caseMoment);
    float shear;
    float moment;
    if constexpr (Add) {
        shear = ToFloat32(static_cast<double>((*base->shear)[s][j]) + v);
        moment = ToFloat32(static_cast<double>((*base->moment)[s][j]) - m);
    } else {
        shear = ToFloat32(v);
        moment = ToFloat32(-m);
    }
    r.CombinedShear[s][j] = shear;
    r.CombinedMoment[s][j] = moment;
    float deflection = r.CombinedDeflection[s][j];
    if constexpr (Serviceability) {
        if constexpr (Add) {
            deflection = ToFloat32(static_cast<double>((*base->deflection)[s][j]) + f.serviceability * caseDeflection);
        } else {
            deflection = ToFloat32(f.serviceability * caseDeflection);
        }
        r.CombinedDeflection[s][j] = deflection;
    }
    RunningEnvelope(shear, r.ShearMax[s][j], r.ShearMin[s][j]);
    RunningEnvelope(moment, r.MomentMax[s][j], r.MomentMin[s][j]);
    RunningEnvelope(deflection, r.DeflectionMax[s][j], r.DeflectionMin[s][j]);
}

template <bool Add, bool Serviceability>
void GroupSpanKernel(Model& model, int span, const SpanEnds& ends, const GroupFactors& f,
                     const SpanLoadEffects* effects, const CombinationBase* base)
{
    AnalysisResults& r = model.analysisResults;
    const auto s = static_cast<std::size_t>(span);
    static const SpanLoadEffects Unloaded{};
    const SpanLoadEffects& e = effects != nullptr ? *effects : Unloaded;
    const double L = model.structureModel.SpanLength[s];
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    auto& fixed = r.FixedEndStationForces[s];
    auto& nodal = r.NodalStationForces[s];
    auto& cased = r.CaseStationForces[s];
    auto& fixedEi = r.FixedEndDeflectionEI[s];
    auto& nodalDeflection = r.NodalDeflection[s];
    auto& caseDeflection = r.CaseDeflection[s];
    const auto& x = r.StationX[s];

    // Forces: the clamped-span value plus the end displacements' part, constant shear and linear
    // moment (CalcStationForces). Ends' forces are kept as 32-bit reals.
    const float v0 = static_cast<float>(ends.f[0]);
    const float m0 = static_cast<float>(-ends.f[1]);
    const float vl = static_cast<float>(-ends.f[2]);
    const float ml = static_cast<float>(ends.f[3]);
    const double slope = (static_cast<double>(ml) - static_cast<double>(m0)) / L;
    // Deflections: the cubic interpolation of the end displacements less the clamped deflection
    // (AddNodalDeflections).
    const auto [w1, t1, w2, t2] = ends.d;
    const double ei = r.AnalysisEModulus * r.SpanInertia[s];
    const double inverseEi = ei > 0.0 ? 1.0 / ei : 0.0;
    const double inverseL = 1.0 / L;
    const double inverseL2 = inverseL * inverseL;
    const bool freeStart = !IsRestrained(r, ends.ns, 1) && span == 1;
    const bool freeEnd = !IsRestrained(r, ends.ne, 1) && span == AnalysedSpanCount(model.structureModel);

    // Stations 1 and 2, the span ends.
    const std::array<float, 2> endShear{v0, vl};
    const std::array<float, 2> endMoment{m0, ml};
    const std::array<double, 2> endDeflection{freeStart ? w1 * 1000.0 : 0.0, freeEnd ? w2 * 1000.0 : 0.0};
    for (std::size_t j = 1; j <= 2 && j <= static_cast<std::size_t>(count); ++j) {
        const std::size_t v = 2 * j - 1;
        const std::size_t m = 2 * j;
        fixed[v] = 0.0F + e.Forces[v];
        fixed[m] = 0.0F + e.Forces[m];
        nodal[v] = endShear[j - 1];
        nodal[m] = endMoment[j - 1];
        cased[v] = Sum(fixed[v], nodal[v]);
        cased[m] = Sum(fixed[m], nodal[m]);
        fixedEi[j] = 0.0 + e.DeflectionEI[j];
        nodalDeflection[j] = 0.0;
        caseDeflection[j] = endDeflection[j - 1];
        CombineStation<Add, Serviceability>(r, s, j, f, base, cased[v], cased[m], caseDeflection[j]);
    }
    for (std::size_t j = 3; j <= static_cast<std::size_t>(count); ++j) {
        const std::size_t v = 2 * j - 1;
        const std::size_t m = 2 * j;
        const double xj = x[j];
        const float fixedShear = 0.0F + e.Forces[v];
        const float fixedMoment = 0.0F + e.Forces[m];
        const float nodalMoment = ToFloat32(static_cast<double>(m0) + slope * xj);
        const float shear = Sum(fixedShear, v0);
        const float moment = Sum(fixedMoment, nodalMoment);
        fixed[v] = fixedShear;
        fixed[m] = fixedMoment;
        nodal[v] = v0;
        nodal[m] = nodalMoment;
        cased[v] = shear;
        cased[m] = moment;

        const double xi = xj * inverseL;
        const double x2 = xj * xj;
        const double x3L2 = x2 * xj * inverseL2;
        const double nodalW = w1 + (w2 - w1) * xi * xi * (3.0 - 2.0 * xi) + t1 * (x3L2 - 2.0 * x2 * inverseL + xj) +
                              t2 * (x3L2 - x2 * inverseL);
        const double clamped = 0.0 + e.DeflectionEI[j];
        const double deflection = (nodalW - clamped * inverseEi) * 1000.0;
        fixedEi[j] = clamped;
        nodalDeflection[j] = nodalW;
        caseDeflection[j] = deflection;
        CombineStation<Add, Serviceability>(r, s, j, f, base, shear, moment, deflection);
    }
}

} // namespace

void PostProcessGroupSpan(Model& model, int span, const GroupFactors& factors, const SpanLoadEffects* effects,
                          const CombinationBase* base)
{
    SpanEnds ends;
    if (!ReadSpanEnds(model, span, ends)) {
        return;
    }
    AddReactions(model, span, ends);
    const bool add = base != nullptr;
    if (add && factors.combineServiceability) {
        GroupSpanKernel<true, true>(model, span, ends, factors, effects, base);
    } else if (add) {
        GroupSpanKernel<true, false>(model, span, ends, factors, effects, base);
    } else if (factors.combineServiceability) {
        GroupSpanKernel<false, true>(model, span, ends, factors, effects, base);
    } else {
        GroupSpanKernel<false, false>(model, span, ends, factors, effects, base);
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

void ClearCombinationResultsInUse(Model& model)
{
    AnalysisResults& r = model.analysisResults;
    const int spans = AnalysedSpanCount(model.structureModel);
    const int stations = MaxStationCountInUse(model);
    ZeroRows(r.CombinedShear, spans, stations);
    ZeroRows(r.CombinedMoment, spans, stations);
    ZeroRows(r.CombinedDeflection, spans, stations);
    r.CombinedSupportForce.fill(0.0F);
    r.CombinedSupportMoment.fill(0.0F);
}

} // namespace zarvel
