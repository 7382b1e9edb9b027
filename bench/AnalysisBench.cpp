// Benchmark of the complete beam analysis at its largest: five spans, every load table full,
// pattern loading with 17 combinations, up to the written records.
#include "analysis/LoadCaseDrivers.h"
#include "analysis/LoadFactors.h"
#include "analysis/Stations.h"
#include "analysis/StiffnessSolver.h"
#include "model/Model.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zarvel;

// Builds one beam model directly in its tables and times AnalyseBeam on it. FillGroup writes the
// load lines of G, Q1 and Q2, AddPositions derives the per-span position lists from them, and
// LargestCase then lays out the stations and sets the stiffness. The timed loop analyses that one
// model again and again, so the setup is not part of the measured time. The message box displays
// nothing and only counts, and a count above zero after the loop marks the run as failed.
class SilentMessageBox : public MessageBox {
public:
    void Show(const std::string&, const std::string&, MessageIcon) override { ++count; }
    int count = 0;
};

// Fills every load table of a group: 5 uniform lines, 10 trapezoids, 10 point loads, 6 moments,
// spread over the five spans.
void FillGroup(LoadGroupTable& t, float scale, float shift)
{
    t.UniformCount = MaxUniformLoads;
    // The load tables count from 1, so entry 0 is left alone.
    for (int k = 1; k <= MaxUniformLoads; ++k) {
        t.UniformSpan[static_cast<std::size_t>(k)] = static_cast<int16_t>(k);
        t.UniformLoad[static_cast<std::size_t>(k)] = 5.0F * scale;
    }
    t.TrapezoidCount = MaxTrapezoidLoads;
    t.PointCount = MaxPointLoads;
    // One loop fills trapezoids and point loads together, which relies on their two limits being
    // equal.
    for (int k = 1; k <= MaxTrapezoidLoads; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const auto span = static_cast<int16_t>((k - 1) % MaxSpans + 1);
        const float start = k <= MaxSpans ? 0.5F : 3.0F;
        t.TrapezoidSpan[i] = span;
        t.TrapezoidStart[i] = start;
        t.TrapezoidEnd[i] = start + 2.0F;
        t.TrapezoidLoadStart[i] = 2.0F * scale;
        t.TrapezoidLoadEnd[i] = 6.0F * scale;
        t.PointSpan[i] = span;
        // The shift differs per group, so the first point load of span 1 lies at 1.37 in G, 1.58
        // in Q1 and 1.80 in Q2 instead of falling on one position.
        t.PointPos[i] = (k <= MaxSpans ? 1.37F : 4.11F) + shift;
        t.PointLoad[i] = 12.0F * scale;
    }
    t.MomentCount = MaxMomentLoads;
    for (int k = 1; k <= MaxMomentLoads; ++k) {
        const auto i = static_cast<std::size_t>(k);
        t.MomentSpan[i] = static_cast<int16_t>((k - 1) % MaxSpans + 1);
        t.MomentPos[i] = (k <= MaxSpans ? 2.23F : 5.03F) + shift;
        t.MomentLoad[i] = 4.0F * scale;
    }
}

template <std::size_t E, std::size_t L>
void AddPositions(SpanArray<std::array<float, E>>& list, SpanArray<int16_t>& counts,
                  const std::array<int16_t, L>& spans, const std::array<float, L>& positions, int n)
{
    counts.fill(0);
    for (int k = 1; k <= n; ++k) {
        AddLoadPositionToSpan(list, counts, spans, positions, k);
    }
}

std::unique_ptr<Model> LargestCase()
{
    auto model = std::make_unique<Model>();
    Model& m = *model;
    auto& s = m.structureModel;
    s.SpanCount = 5;
    s.SupportCount = 6;
    for (int k = 1; k <= 6; ++k) {
        s.SupportCode[static_cast<std::size_t>(k)] = "R";
        // Pass 6 sets only a support. The lengths run from 6.5 to 8.5, so even the furthest load,
        // a moment at 5.46, stays inside its span.
        if (k <= 5) {
            s.SpanLength[static_cast<std::size_t>(k)] = 6.0F + 0.5F * static_cast<float>(k);
        }
    }
    s.StartSupportCode = s.EndSupportCode = "R";
    s.LoadCombinationMode = 2;
    s.IncludeSelfWeight = true;
    m.designSettings.AnnexCode = "Euc";
    m.designSettings.Psi0Q1Index = 5;
    m.designSettings.Psi0Q2Index = 5;
    m.designSettings.YieldStrength = 355.0F;
    CalcLoadFactors(m);
    SetMaterialFactors(m);

    auto& l = m.loadTables;
    FillGroup(l.G, 1.0F, 0.0F);
    FillGroup(l.Q1, 2.0F, 0.21F);
    FillGroup(l.Q2, 1.5F, 0.43F);
    AddPositions(l.GPointPosPerSpan, l.GPointCountPerSpan, l.G.PointSpan, l.G.PointPos, l.G.PointCount);
    AddPositions(l.Q1PointPosPerSpan, l.Q1PointCountPerSpan, l.Q1.PointSpan, l.Q1.PointPos, l.Q1.PointCount);
    AddPositions(l.Q2PointPosPerSpan, l.Q2PointCountPerSpan, l.Q2.PointSpan, l.Q2.PointPos, l.Q2.PointCount);
    AddPositions(l.GMomentPosPerSpan, l.GMomentCountPerSpan, l.G.MomentSpan, l.G.MomentPos, l.G.MomentCount);
    AddPositions(l.Q1MomentPosPerSpan, l.Q1MomentCountPerSpan, l.Q1.MomentSpan, l.Q1.MomentPos, l.Q1.MomentCount);
    AddPositions(l.Q2MomentPosPerSpan, l.Q2MomentCountPerSpan, l.Q2.MomentSpan, l.Q2.MomentPos, l.Q2.MomentCount);
    auto& r = m.analysisResults;
    // The three steps work in turn on the same counts and positions: even division, stations at
    // the loads, then merging. Span lengths and per-span load positions must be filled before
    // them.
    DivideSpans(s, r.StationCount, 50, r.StationX);
    AddConcentratedLoadStations(s, l, r.StationCount, r.StationX);
    MergeStations(s, r.StationCount, 50, r.StationX);
    for (int k = 1; k <= 5; ++k) {
        // No section is chosen in this model, so self-weight and stiffness are given as plain
        // values.
        r.SpanSelfWeight[static_cast<std::size_t>(k)] = 0.9F;
    }
    SetStiffnessInputs(m, 210000.0, 83.56e6);
    return model;
}

// The complete beam analysis of the largest case: 5 spans, every load table of G, Q1 and Q2 full,
// pattern loading (17 combinations, 50 solutions), from the model to the written records.
void BM_PatternAnalysisFiveSpansAllTablesFull(benchmark::State& state)
{
    auto model = LargestCase();
    SilentMessageBox messages;
    for (auto _ : state) {
        const bool ok = AnalyseBeam(*model, messages);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(model->analysisResults.MomentMin[3][20]);
    }
    if (messages.count != 0) {
        state.SkipWithError("the analysis reported a failure");
    }
}
// The nine repetitions are reported only as statistics such as mean and median.
BENCHMARK(BM_PatternAnalysisFiveSpansAllTablesFull)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
