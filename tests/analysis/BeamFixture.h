// Test fixture: a beam model with E I = 21000 kNm2, helpers to add loads, build the stations and
// solve one load group.
#pragma once

#include "analysis/SpanLoads.h"
#include "analysis/StationResults.h"
#include "analysis/Stations.h"
#include "analysis/StiffnessSolver.h"
#include "analysis/Supports.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace zarvel::testing {

// E = 210000 N/mm2 and Iy = 100e6 mm4 give E I = 21000 kNm2.
inline constexpr double TestEModulus = 210000.0;
inline constexpr double TestSectionIy = 100.0e6;
// Written out by hand, so it must change together with the two constants above: 210000 x 100e6 =
// 2.1e13 Nmm2, and 1 kNm2 is 1e9 Nmm2.
inline constexpr double TestEI = 21000.0;

// A beam model on the heap (the result arrays are large) with helpers to add loads, build the
// analysis stations as the load reader does, and solve one load group.
struct Beam {
    std::unique_ptr<Model> owner = std::make_unique<Model>();
    // Bound to what owner points at, so owner has to stay declared before it.
    Model& m = *owner;
    RecordingMessageBox messages;

    // Lengths are in metres. Inner supports become rollers and only the two ends take the given
    // codes.
    Beam(std::initializer_list<float> spans, const std::string& start, const std::string& end)
    {
        auto& s = m.structureModel;
        s.SpanCount = static_cast<int16_t>(spans.size());
        s.SupportCount = static_cast<int16_t>(s.SpanCount + 1);
        int i = 1;
        for (float length : spans) {
            // Spans and supports count from 1; {2, 6} fills SpanLength[1] and SpanLength[2] and
            // leaves slot 0 alone.
            s.SpanLength[static_cast<std::size_t>(i++)] = length;
        }
        for (int k = 1; k <= s.SupportCount; ++k) {
            s.SupportCode[static_cast<std::size_t>(k)] = "R";
        }
        s.StartSupportCode = start;
        s.EndSupportCode = end;
        s.SupportCode[1] = start;
        // With an empty span list SupportCount is 1, so this overwrites the start code just
        // stored; such a caller has to fill in spans and supports itself.
        s.SupportCode[static_cast<std::size_t>(s.SupportCount)] = end;
        SetStiffnessInputs(m, TestEModulus, TestSectionIy);
    }

    static LoadGroupTable& Group(Model& model, LoadGroup g)
    {
        return g == LoadGroup::G ? model.loadTables.G : g == LoadGroup::Q1 ? model.loadTables.Q1 : model.loadTables.Q2;
    }

    void Uniform(LoadGroup g, int span, float q)
    {
        auto& t = Group(m, g);
        // The raised count is itself the index of the new entry, so the first load lands in slot
        // 1.
        const auto k = static_cast<std::size_t>(++t.UniformCount);
        t.UniformSpan[k] = static_cast<int16_t>(span);
        t.UniformLoad[k] = q;
    }

    // c is measured in metres from the left end of the span, not of the beam.
    void Point(LoadGroup g, int span, float p, float c)
    {
        auto& t = Group(m, g);
        const auto k = static_cast<std::size_t>(++t.PointCount);
        t.PointSpan[k] = static_cast<int16_t>(span);
        t.PointLoad[k] = p;
        t.PointPos[k] = c;
    }

    // A positive moment acts clockwise, and the moment diagram steps up by it at d.
    void Moment(LoadGroup g, int span, float moment, float d)
    {
        auto& t = Group(m, g);
        const auto k = static_cast<std::size_t>(++t.MomentCount);
        t.MomentSpan[k] = static_cast<int16_t>(span);
        t.MomentLoad[k] = moment;
        t.MomentPos[k] = d;
    }

    // The intensity runs linearly from q1 at a to q2 at b. Unlike point loads and moments, a
    // trapezoid adds no stations at its ends.
    void Trapezoid(LoadGroup g, int span, float q1, float q2, float a, float b)
    {
        auto& t = Group(m, g);
        const auto k = static_cast<std::size_t>(++t.TrapezoidCount);
        t.TrapezoidSpan[k] = static_cast<int16_t>(span);
        t.TrapezoidLoadStart[k] = q1;
        t.TrapezoidLoadEnd[k] = q2;
        t.TrapezoidStart[k] = a;
        t.TrapezoidEnd[k] = b;
    }

    // The analysis stations: 50 divisions plus two stations at every point load and moment.
    void BuildStations()
    {
        auto& l = m.loadTables;
        auto& r = m.analysisResults;
        // The counts restart at zero so that a repeated call depends on the group tables alone.
        l.GPointCountPerSpan.fill(0);
        l.Q1PointCountPerSpan.fill(0);
        l.Q2PointCountPerSpan.fill(0);
        l.GMomentCountPerSpan.fill(0);
        l.Q1MomentCountPerSpan.fill(0);
        l.Q2MomentCountPerSpan.fill(0);
        for (int k = 1; k <= l.G.PointCount; ++k) {
            AddLoadPositionToSpan(l.GPointPosPerSpan, l.GPointCountPerSpan, l.G.PointSpan, l.G.PointPos, k);
        }
        for (int k = 1; k <= l.Q1.PointCount; ++k) {
            AddLoadPositionToSpan(l.Q1PointPosPerSpan, l.Q1PointCountPerSpan, l.Q1.PointSpan, l.Q1.PointPos, k);
        }
        for (int k = 1; k <= l.Q2.PointCount; ++k) {
            AddLoadPositionToSpan(l.Q2PointPosPerSpan, l.Q2PointCountPerSpan, l.Q2.PointSpan, l.Q2.PointPos, k);
        }
        for (int k = 1; k <= l.G.MomentCount; ++k) {
            AddLoadPositionToSpan(l.GMomentPosPerSpan, l.GMomentCountPerSpan, l.G.MomentSpan, l.G.MomentPos, k);
        }
        for (int k = 1; k <= l.Q1.MomentCount; ++k) {
            AddLoadPositionToSpan(l.Q1MomentPosPerSpan, l.Q1MomentCountPerSpan, l.Q1.MomentSpan, l.Q1.MomentPos, k);
        }
        for (int k = 1; k <= l.Q2.MomentCount; ++k) {
            AddLoadPositionToSpan(l.Q2MomentPosPerSpan, l.Q2MomentCountPerSpan, l.Q2.MomentSpan, l.Q2.MomentPos, k);
        }
        // The even division comes first, then the load positions, then the merge; both calls must
        // be given the same 50. A span without point loads or moments ends up with 51 stations.
        DivideSpans(m.structureModel, r.StationCount, 50, r.StationX);
        AddConcentratedLoadStations(m.structureModel, l, r.StationCount, r.StationX);
        MergeStations(m.structureModel, r.StationCount, 50, r.StationX);
    }

    // Solves group G alone on every span and post-processes every span.
    bool SolvePermanent()
    {
        // Loads have to be in the tables by now, since their positions decide the stations. Q1 and
        // Q2 positions add stations too, although only G is solved below.
        BuildStations();
        if (!BuildAndFactorStiffness(m, messages)) {
            return false;
        }
        ClearLoadCaseResults(m.analysisResults);
        PrepareLoadEffects(m);
        BuildPermanentLoadVector(m);
        CalcPermanentSpanResults(m);
        AssembleLoadVector(m);
        SolveDisplacements(m);
        for (int e = 1; e <= m.structureModel.SpanCount; ++e) {
            PostProcessTotalCase(m, e);
        }
        return true;
    }

    // Station of span s at x (m); fails the test when there is none.
    int StationAt(int span, float x) const
    {
        const auto& r = m.analysisResults;
        for (int j = 1; j <= r.StationCount[static_cast<std::size_t>(span)]; ++j) {
            // The 0.1 mm tolerance absorbs float rounding yet keeps apart the stations 1 mm from
            // each other beside a moment load, such as 2.999 and 3.
            if (std::abs(r.StationX[static_cast<std::size_t>(span)][static_cast<std::size_t>(j)] - x) < 1e-4F) {
                return j;
            }
        }
        ADD_FAILURE() << "no station at " << x << " on span " << span;
        // A valid index lets the test run on after the recorded failure.
        return 1;
    }

    // Stations are not numbered by x: 1 is the left end of the span and 2 the right end, so inner
    // points are looked up with StationAt. Shear and moment alternate in one row; station 3 has
    // its shear in slot 5 and its moment in slot 6.
    double Shear(int span, int j) const
    {
        return m.analysisResults.CaseStationForces[static_cast<std::size_t>(span)][static_cast<std::size_t>(2 * j - 1)];
    }
    double MomentAt(int span, int j) const
    {
        return m.analysisResults.CaseStationForces[static_cast<std::size_t>(span)][static_cast<std::size_t>(2 * j)];
    }
    // In millimetres, negative downwards.
    double Deflection(int span, int j) const
    {
        return m.analysisResults.CaseDeflection[static_cast<std::size_t>(span)][static_cast<std::size_t>(j)];
    }
    // r counts the supports that give a reaction, not the nodes: with a free start, Reaction(1)
    // belongs to node 2. Upward is positive.
    double Reaction(int r) const { return m.analysisResults.CaseSupportForce[static_cast<std::size_t>(r)]; }
    // Anticlockwise on the beam is positive, so a clamped left end under downward load gives a
    // positive value; a roller gives exactly 0.
    double ReactionMoment(int r) const { return m.analysisResults.CaseSupportMoment[static_cast<std::size_t>(r)]; }
};

} // namespace zarvel::testing
