// Benchmark of one full recalculation of the largest case: five spans, full load windows, pattern
// loading, IPE 600 with lateral-torsional buckling and intermediate restraints.
#include "LargestCase.h"
#include "app/Recalculate.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace zarvel;
using namespace zarvel::bench;

void BM_RecalculateLargestCase(benchmark::State& state)
{
    SilentMessageBox messages;
    auto model = RecalculatedLargestCase(messages, state);
    if (model == nullptr) return;
    RecalculateContext context{messages, nullptr, nullptr, nullptr};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Recalculate(*model, context));
    }
    state.counters["combinations"] = model->analysisResults.LoadCaseCount;
    state.counters["ltb_top_usage_span1"] = model->checkResults.SpanMaxLtbTopUsage[1];
    state.counters["moment_usage_span1"] = model->checkResults.SpanMaxMomentUsage[1];
}
BENCHMARK(BM_RecalculateLargestCase)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
