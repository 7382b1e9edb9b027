// Clamped-span fixed-end forces and deflections of uniform, trapezoidal, point and moment loads, and
// of the self weight, prepared once per recalculation for every group and span.
#include "analysis/SpanLoads.h"

#include "analysis/Float32.h"
#include "analysis/Supports.h"

#include <algorithm>
#include <cmath>

namespace zarvel {
namespace {

constexpr double SupportZone = 0.001;         // m: a load this close to a support is on the support
constexpr double MomentForceGuard = 0.0001;   // m
constexpr double MomentDeflectionRightGuard = 0.00001; // m
constexpr double StationTolerance = 0.00001;  // m: a station at a load counts as right of it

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

template <typename Evaluate>
void AtEveryStation(const AnalysisResults& r, int span, Evaluate&& evaluate)
{
    const auto s = static_cast<std::size_t>(span);
    const int count = std::clamp<int>(r.StationCount[s], 0, MaxStations);
    for (int j = 1; j <= count; ++j) {
        evaluate(j, static_cast<double>(r.StationX[s][static_cast<std::size_t>(j)]));
    }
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

void AddForces(SpanLoadEffects& e, int j, ShearAndMoment vm)
{
    auto& shear = e.Forces[static_cast<std::size_t>(2 * j - 1)];
    auto& moment = e.Forces[static_cast<std::size_t>(2 * j)];
    shear = ToFloat32(static_cast<double>(shear) + vm.V);
    moment = ToFloat32(static_cast<double>(moment) + vm.M);
}

void AddUniform(const AnalysisResults& r, int span, double L, double q, SpanLoadEffects& e)
{
    const DistributedLoad load(L, 0.0, L, q, q);
    AtEveryStation(r, span, [&](int j, double x) {
        AddForces(e, j, load.EndForcesAt(x));
        e.DeflectionEI[static_cast<std::size_t>(j)] += CalcUniformLoadSpanValues(L, x, q);
    });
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
    if (c < SupportZone) {
        c = SupportZone;
    } else if (std::fabs(L - c) < SupportZone) {
        c = L - SupportZone;
    }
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
    : L_(L), a_(a), b_(b), q1_(q1), q2_(q2)
{
    const double w = b - a;
    if (!(w > 0.0) || !(L > 0.0)) {
        return;
    }
    w_ = w;
    // Simply supported reactions.
    ra_ = w * (q1 * (3.0 * L - 2.0 * a - b) + q2 * (3.0 * L - a - 2.0 * b)) / (6.0 * L);
    rb_ = w * (q1 * (2.0 * a + b) + q2 * (a + 2.0 * b)) / (6.0 * L);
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
    ma_ = -intA / (L * L);
    mb_ = -intB / (L * L);
    // Strip i (1..20) of width h at its centre, intensity q there, as a point load h q.
    const double h = w / Strips;
    const double l3x6 = 6.0 * L * L * L;
    for (int i = 1; i <= Strips; ++i) {
        const double c = a + (i - 0.5) * h;
        const double p = h * (q1 + (i - 0.5) * (q2 - q1) / Strips);
        const double bb = L - c;
        strips_[static_cast<std::size_t>(i - 1)] = {c, p * bb * bb / l3x6, 3.0 * c * L, 3.0 * c + bb,
                                                    p * c * c / l3x6, 3.0 * bb * L, 3.0 * bb + c};
    }
}

ShearAndMoment DistributedLoad::EndForcesAt(double x) const
{
    if (w_ <= 0.0) {
        return {};
    }
    double vs = 0.0;
    double ms = 0.0;
    if (x <= a_) {
        vs = ra_;
        ms = ra_ * x;
    } else if (x < b_) {
        const double s = x - a_;
        vs = ra_ - q1_ * s - (q2_ - q1_) * s * s / (2.0 * w_);
        ms = ra_ * x - q1_ * s * s / 2.0 - (q2_ - q1_) * s * s * s / (6.0 * w_);
    } else {
        vs = -rb_;
        ms = rb_ * (L_ - x);
    }
    return {vs + (mb_ - ma_) / L_, ms + ma_ * (1.0 - x / L_) + mb_ * x / L_};
}

double DistributedLoad::SpanDeflectionEIAt(double x) const
{
    if (w_ <= 0.0) {
        return 0.0;
    }
    // The strips lie in ascending order: those left of the station use the right-hand branch.
    std::size_t right = 0;
    while (right < strips_.size() && x > strips_[right].centre) {
        ++right;
    }
    const double y = L_ - x;
    double delta = 0.0;
    for (std::size_t i = 0; i < right; ++i) {
        const Strip& strip = strips_[i];
        delta += strip.rightFactor * y * y * (strip.rightB - strip.rightC * y);
    }
    for (std::size_t i = right; i < strips_.size(); ++i) {
        const Strip& strip = strips_[i];
        delta += strip.leftFactor * x * x * (strip.leftB - strip.leftC * x);
    }
    return delta;
}

ShearAndMoment CalcDistributedLoadEndForces(double L, double x, double a, double b, double q1, double q2)
{
    return DistributedLoad(L, a, b, q1, q2).EndForcesAt(x);
}

ShearAndMoment CalcMomentLoadEndForces(double L, double x, double M, double& d)
{
    if (d < MomentForceGuard) {
        d = MomentForceGuard;
    } else if (std::fabs(L - d) < MomentForceGuard) {
        d = L - MomentForceGuard;
    }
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

void CalcGroupSpanEffects(const Model& model, LoadGroup group, int span, SpanLoadEffects& e)
{
    e.Forces.fill(0.0F);
    e.DeflectionEI.fill(0.0);
    e.StartNodeMoment = 0.0;
    e.EndNodeMoment = 0.0;
    e.Loaded = false;
    if (!IsSpanIndex(span) || span > AnalysedSpanCount(model.structureModel)) {
        return;
    }
    const AnalysisResults& r = model.analysisResults;
    const LoadGroupTable& t = GroupTable(model.loadTables, group);
    const auto s = static_cast<std::size_t>(span);
    const float lengthF = model.structureModel.SpanLength[s];
    const double L = lengthF;
    if (!(L > 0.0)) {
        return;
    }

    ForEachLineOnSpan(t.PointCount, t.PointSpan, span, [&](std::size_t ki) {
        e.Loaded = true;
        const double P = t.PointLoad[ki];
        const double c = t.PointPos[ki];
        AtEveryStation(r, span, [&](int j, double x) {
            double guarded = c;
            AddForces(e, j, CalcPointLoadEndForces(L, x, P, guarded));
            e.DeflectionEI[static_cast<std::size_t>(j)] += CalcPointLoadSpanDeflection(L, x, P, c);
        });
    });

    ForEachLineOnSpan(t.MomentCount, t.MomentSpan, span, [&](std::size_t ki) {
        e.Loaded = true;
        const double M = t.MomentLoad[ki];
        const float dF = t.MomentPos[ki];
        const double d = dF;
        const bool onLeftSupport = dF < 0.001F;
        const bool onRightSupport = !onLeftSupport && dF > lengthF - 0.001F;
        // Two moments of a group at the same support add up.
        if (onLeftSupport) {
            e.StartNodeMoment += -M;
        } else if (onRightSupport) {
            e.EndNodeMoment += -M;
        }
        AtEveryStation(r, span, [&](int j, double x) {
            if (!onLeftSupport && !onRightSupport) {
                double guarded = d;
                AddForces(e, j, CalcMomentLoadEndForces(L, x, M, guarded));
            }
            double guarded = d;
            e.DeflectionEI[static_cast<std::size_t>(j)] += CalcMomentLoadSpanValues(L, x, M, guarded);
        });
    });

    ForEachLineOnSpan(t.UniformCount, t.UniformSpan, span, [&](std::size_t ki) {
        e.Loaded = true;
        AddUniform(r, span, L, t.UniformLoad[ki], e);
    });
    if (group == LoadGroup::G && model.structureModel.IncludeSelfWeight) {
        e.Loaded = true;
        AddUniform(r, span, L, r.SpanSelfWeight[s], e);
    }

    ForEachLineOnSpan(t.TrapezoidCount, t.TrapezoidSpan, span, [&](std::size_t ki) {
        e.Loaded = true;
        const double a = t.TrapezoidStart[ki];
        const double b = t.TrapezoidEnd[ki];
        const double q1 = t.TrapezoidLoadStart[ki];
        const double q2 = t.TrapezoidLoadEnd[ki];
        const DistributedLoad load(L, a, b, q1, q2);
        AtEveryStation(r, span, [&](int j, double x) {
            AddForces(e, j, load.EndForcesAt(x));
            e.DeflectionEI[static_cast<std::size_t>(j)] += load.SpanDeflectionEIAt(x);
        });
    });
}

void PrepareLoadEffects(Model& model)
{
    for (int g = 0; g < LoadGroupCount; ++g) {
        for (int span = 1; span <= MaxSpans; ++span) {
            CalcGroupSpanEffects(model, static_cast<LoadGroup>(g), span,
                                 model.analysisResults.GroupLoadEffects[static_cast<std::size_t>(g)]
                                                                       [static_cast<std::size_t>(span)]);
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

