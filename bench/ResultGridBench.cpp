// Benchmark of filling the result grid for the largest beam the program holds: five spans, each
// with every one of its 211 analysis stations in use, the fiftieths and 160 load stations beside them,
// so that the walk over the stations and the search for the tenth points run as long as they can.
#include "graphics/ResultGrid.h"
#include "model/Model.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zarvel;

constexpr std::size_t LastStation = MaxStations;

std::unique_ptr<Model> FiveSpansWithEveryStation()
{
    auto model = std::make_unique<Model>();
    StructureModel& s = model->structureModel;
    s.SpanCount = 5;
    s.SupportCount = 6;
    s.ReactionSupportCount = 6;
    for (int i = 1; i <= 6; ++i) s.SupportCode[static_cast<std::size_t>(i)] = "R";
    s.StartSupportCode = s.EndSupportCode = "R";
    AnalysisResults& r = model->analysisResults;
    for (std::size_t l = 1; l <= 5; ++l) {
        const float L = 6.0F;
        s.SpanLength[l] = L;
        r.TableStationCount[l] = 11;
        r.TableStationX[l][1] = 0.0F;
        r.TableStationX[l][2] = L;
        for (std::size_t j = 3; j <= 11; ++j) r.TableStationX[l][j] = L * static_cast<float>(j - 2) / 10.0F;
        // Entries 3..51 the fiftieths, 52..211 stations of concentrated loads between them.
        r.StationCount[l] = static_cast<int16_t>(MaxStations);
        r.StationX[l][1] = 0.0F;
        r.StationX[l][2] = L;
        for (std::size_t k = 3; k <= 51; ++k) r.StationX[l][k] = L * static_cast<float>(k - 2) / 50.0F;
        for (std::size_t k = 52; k <= LastStation; ++k) r.StationX[l][k] = L * (static_cast<float>(k - 51) - 0.5F) / 160.0F;
        for (std::size_t k = 1; k <= LastStation; ++k) {
            const float v = static_cast<float>(k) * 0.37F - 20.0F;
            r.ShearMax[l][k] = v;
            r.ShearMin[l][k] = -v;
            r.MomentMax[l][k] = 2 * v;
            r.MomentMin[l][k] = -2 * v;
            r.DeflectionMax[l][k] = v / 10;
            r.DeflectionMin[l][k] = -v / 10;
        }
    }
    for (std::size_t j = 1; j <= 6; ++j) {
        r.SupportForceMax[j] = 40.0F + static_cast<float>(j);
        r.SupportForceMin[j] = -2.0F;
    }
    model->designSettings.LanguageCode = "Eng";
    model->appState.ResultsValid = true;
    return model;
}

void BM_FillResultGridFiveSpansEveryStation(benchmark::State& state)
{
    auto model = FiveSpansWithEveryStation();
    for (auto _ : state) {
        GridContent grid = FillResultGrid(*model, 8850.0);
        benchmark::DoNotOptimize(grid.cells.data());
    }
}
BENCHMARK(BM_FillResultGridFiveSpansEveryStation)->Unit(benchmark::kMillisecond);

} // namespace
