// Benchmark of the lateral-torsional buckling step at its largest: five loaded spans, 211 stations,
// 50 combinations.
#include "buckling/LateralTorsionalBuckling.h"

#include <benchmark/benchmark.h>

namespace zarvel {
namespace {

// The buckling step of one recalculation at its largest: five loaded spans of 6 m, 211 stations
// each, 50 combinations, both flanges compressed somewhere in every span.
void BM_BucklingCheckFiveSpansFiftyCombinations(benchmark::State& state)
{
    StructureModel structure;
    structure.SpanCount = 5;
    structure.SupportCount = 6;
    structure.SupportCode = {"", "R", "R", "R", "R", "R", "R"};
    SpanArray<bool> loaded{};
    loaded.fill(true);
    LtbSectionValues section;
    section.SectionType = 4;
    section.SectH = 330;
    section.SectB = 160;
    section.SectIz = 7.881e6;
    section.SectIt = 2.815e5;
    section.SectIw = 1.991e11;
    section.SectWDesign = 804.3e3;
    section.SectMRdLtb = 189.0;
    section.EModulus = 210000;
    section.YieldStrength = 235;
    SpanArray<StationArray<float>> x{};
    SpanArray<StationArray<float>> m{};
    SpanArray<SpanDiagram> diagrams{};
    const float L = 6.0F;
    for (int s = 1; s <= 5; ++s) {
        structure.SpanLength[s] = L;
        x[s][1] = 0;
        x[s][2] = L;
        for (int i = 3; i <= MaxStations; ++i) {
            x[s][i] = L * static_cast<float>(i - 2) / static_cast<float>(MaxStations - 1);
        }
        for (int i = 1; i <= MaxStations; ++i) {
            const float xi = x[s][i];
            m[s][i] = -10.0F * xi * (L - xi) + 30.0F; // sagging in the field, hogging at the supports
        }
        diagrams[s] = {x[s], m[s], static_cast<int16_t>(MaxStations), L};
    }
    BucklingData data;
    data.TopRestraintCount[3] = 2;
    const LtbContext ctx{structure, loaded, section, diagrams, "Eng"};
    for (auto _ : state) {
        for (int c = 1; c <= 50; ++c) {
            for (int s = 1; s <= 5; ++s) {
                CheckLateralTorsionalBuckling(s, c, ctx, data);
            }
        }
        benchmark::DoNotOptimize(data.LtbTopUsage[1][50]);
    }
}
BENCHMARK(BM_BucklingCheckFiveSpansFiftyCombinations)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace zarvel
