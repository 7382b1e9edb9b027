// Clamped-span shear, moment and deflection of point, moment, uniform and trapezoidal loads, and the
// load builders that turn a group's loads into fixed-end forces and the load vector.
#pragma once

#include "model/Model.h"

#include <array>
#include <string_view>

namespace zarvel {

// Closed forms of a single load on a span of length L with both ends clamped. x is measured from the
// left support; loads are positive downwards; a moment load is positive when the moment diagram
// steps up by M from left to right. The bending moment is positive sagging and V = dM/dx.
struct ShearAndMoment {
    double V = 0.0; // kN
    double M = 0.0; // kNm
};

// Point load P (kN) at c (m). A load within 1 mm of a support is moved 1 mm into the span (c is
// written back). A station at the load takes the value right of it.
ShearAndMoment CalcPointLoadEndForces(double L, double x, double P, double& c);

// Linearly varying load q1 at a to q2 at b (kN/m), exact; a full-span uniform load is a = 0, b = L.
ShearAndMoment CalcDistributedLoadEndForces(double L, double x, double a, double b, double q1, double q2);

// The simply supported reactions and the clamping moments of a linearly varying load q1 at a to
// q2 at b on a span of length L (w = b - a; all zero when there is no load, w <= 0).
struct DistributedLoadTerms {
    double L = 0.0, a = 0.0, b = 0.0, q1 = 0.0, q2 = 0.0, w = 0.0;
    double ra = 0.0, rb = 0.0, ma = 0.0, mb = 0.0;
};

// The 20 equal strips that stand for a distributed load in the clamped-span deflection, each a
// point load at its centre, as columns: x <= centre gives f x2 (B - C x), x > centre with
// y = L - x gives f y2 (B - C y). The centres ascend.
struct DistributedLoadStrips {
    static constexpr int Count = 20;
    std::array<double, Count> centre{};
    std::array<double, Count> leftFactor{}, leftB{}, leftC{};
    std::array<double, Count> rightFactor{}, rightB{}, rightC{};
};

// A linearly varying load q1 at a to q2 at b on a span of length L, prepared once for evaluation at
// many stations: the simply supported reactions and the clamping moments (exact), and the 20
// equal strips that stand for it in the clamped-span deflection.
class DistributedLoad {
public:
    DistributedLoad(double L, double a, double b, double q1, double q2);
    ShearAndMoment EndForcesAt(double x) const;
    double SpanDeflectionEIAt(double x) const;
    // Adds SpanDeflectionEIAt(x[j]) to deflectionEI[j] for j = 1..count, four stations at a time;
    // every lane does the scalar arithmetic in the same order.
    void AddSpanDeflectionsEI(const float* x, int count, double* deflectionEI) const;

private:
    static constexpr int Strips = DistributedLoadStrips::Count;
    DistributedLoadTerms terms_;
    DistributedLoadStrips strips_;
};

// Concentrated moment M (kNm) at d (m); d within 0.1 mm of a support is moved 0.1 mm into the span
// (written back). A station at the load takes the value after the step.
ShearAndMoment CalcMomentLoadEndForces(double L, double x, double M, double& d);

// E I x deflection (kN m3, downward positive) of the clamped span at x.
double CalcPointLoadSpanDeflection(double L, double x, double P, double c);
double CalcUniformLoadSpanValues(double L, double x, double q);
// The trapezoidal load acts as 20 equal strips, each a point load at its centre.
double CalcTrapezoidalLoadSpanValues(double L, double x, double a, double b, double q1, double q2);
// d is guarded as for the forces but 0.01 mm from the right support (written back).
double CalcMomentLoadSpanValues(double L, double x, double M, double& d);

// Clamped-span effects of the loads of one group on one span at every analysis station, in the
// order point loads, moments, uniform loads (with the self weight for G), trapezoidal loads.
// A moment within 1 mm of a support acts on the support's rotation equation instead.
void CalcGroupSpanEffects(const Model& model, LoadGroup group, int span, SpanLoadEffects& effects);

// Prepares GroupLoadEffects for every group and span from the current loads and stations. The load
// builders below read these; call it once per recalculation before the load cases.
void PrepareLoadEffects(Model& model);

// Load builders: add the prepared clamped-span forces (and the moments that act on a support) of a
// group to FixedEndStationForces and LoadVector, and the clamped deflections to FixedEndDeflectionEI.
void BuildPermanentLoadVector(Model& model);
void CalcPermanentSpanResults(Model& model);
void BuildVariableLoad1Vector(Model& model, int span);
void CalcVariableLoad1SpanResults(Model& model, int span);
void BuildVariableLoad2Vector(Model& model, int span);
void CalcVariableLoad2SpanResults(Model& model, int span);

// The prepared effects of a group on a span, or nullptr when the span is not analysed or unloaded.
const SpanLoadEffects* PreparedGroupEffects(const Model& model, LoadGroup group, int span);

// Clears what BuildPermanentLoadVector records about the permanent loads (NoPermanentLoads).
void NotePermanentLoads(Model& model);

// Starts a load group of a pattern case on the spans named by the digits of `spans`, in place of
// ClearLoadCaseResults and the group's builders: zeroes the load and displacement vectors and the
// case reactions, adds the support moments of the loads to LoadVector, writes the clamped end forces
// (columns 1 to 4 of FixedEndStationForces) of every span, and gives per span the effects that
// act on it (nullptr for none). The station kernel (PostProcessGroupSpan) writes every other
// per-case value of the stations in use, so nothing else needs zeroing.
void StartLoadGroup(Model& model, LoadGroup group, std::string_view spans, SpanArray<const SpanLoadEffects*>& effects);

// Adds the equivalent nodal loads (the clamping reactions reversed) of every span to LoadVector.
void AssembleLoadVector(Model& model);

} // namespace zarvel
