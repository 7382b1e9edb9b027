// Encoding and decoding of the largest project the record holds (five spans, every load list
// full in all three groups, typed C factors, a general profile), and the whole open path of a
// record into a model.

#include "files/ProjectCopy.h"
#include "files/ProjectRecord.h"
#include "model/Model.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zarvel;

// Times the project record in memory, once as bytes alone and once as the full way from model to
// model. FillGroup and LargestProject build the source project, which both benchmarks create
// before their loops and then only read. No analysis runs here, so the loads just have to fill the
// tables.
void FillGroup(LoadGroupTable& t)
{
    t.UniformCount = MaxUniformLoads;
    for (int i = 1; i <= MaxUniformLoads; ++i) {
        t.UniformSpan[i] = static_cast<int16_t>(i);
        t.UniformLoad[i] = 2.5F;
    }
    t.TrapezoidCount = MaxTrapezoidLoads;
    t.PointCount = MaxPointLoads;
    for (int i = 1; i <= MaxTrapezoidLoads; ++i) {
        // Lines go in pairs, so 1 and 2 lie on span 1 and 9 and 10 on span 5. Both lines of a pair
        // have the same values and positions.
        t.TrapezoidSpan[i] = static_cast<int16_t>((i - 1) / 2 + 1);
        t.TrapezoidLoadStart[i] = 1.0F;
        t.TrapezoidLoadEnd[i] = 3.0F;
        t.TrapezoidStart[i] = 0.5F;
        t.TrapezoidEnd[i] = 2.5F;
        t.PointSpan[i] = t.TrapezoidSpan[i];
        t.PointLoad[i] = 10.0F;
        t.PointPos[i] = 1.5F;
    }
    t.MomentCount = MaxMomentLoads;
    for (int i = 1; i <= MaxMomentLoads; ++i) {
        t.MomentSpan[i] = static_cast<int16_t>((i - 1) % 5 + 1);
        t.MomentLoad[i] = 4.0F;
        t.MomentPos[i] = 2.0F;
    }
}

std::unique_ptr<Model> LargestProject()
{
    auto m = std::make_unique<Model>();
    StructureModel& s = m->structureModel;
    s.SpanCount = 5;
    s.SupportCount = 6;
    for (int i = 1; i <= 5; ++i) s.SpanLength[i] = 6.0F;
    s.StartSupportCode = "R";
    s.EndSupportCode = "R";
    m->designSettings.SwedenSafetyClass = m->designSettings.NorwayReliabilityClass = 2;
    m->designSettings.FinlandSafetyClass = m->designSettings.DenmarkSafetyClass = 2;
    for (LoadGroupTable* g : {&m->loadTables.G, &m->loadTables.Q1, &m->loadTables.Q2}) FillGroup(*g);
    for (int i = 1; i <= 5; ++i) {
        // The manual flag is set together with its C1 value, span by span, so the record carries
        // typed factors for all five spans.
        m->bucklingData.SpanLtbState[i] = m->bucklingData.TopCFactorsManual[i] = true;
        m->bucklingData.TopC1[i] = 1.13F;
    }
    m->currentSection.SectionType = 41;
    m->sectionInputs.GeneralIdent = "General";
    return m;
}

void BM_EncodeAndDecodeLargestProject(benchmark::State& state)
{
    const auto model = LargestProject();
    // Filling the record from the model happens once, outside the loop, so only the conversion to
    // bytes and back is timed.
    const ProjectRecord record = StoreProjectInRecord(*model, "Project 1", "Beam 1");
    for (auto _ : state) {
        auto bytes = EncodeProjectRecord(record);
        auto back = DecodeProjectRecord(*bytes);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_EncodeAndDecodeLargestProject);

// Save and open without the disk: store and encode, then decode, check and load into a model.
void BM_SaveAndOpenLargestProjectInMemory(benchmark::State& state)
{
    const auto model = LargestProject();
    // The target starts as a copy of the source and is reused, which keeps its allocation out of
    // the timing.
    auto opened = std::make_unique<Model>(*model);
    for (auto _ : state) {
        auto bytes = EncodeProjectRecord(StoreProjectInRecord(*model, "Project 1", "Beam 1"));
        auto back = DecodeProjectRecord(*bytes);
        // The order matters: the decoded record is tested before it is dereferenced, and it is
        // loaded only after the check has accepted it.
        if (back && IsUsableProjectRecord(*back, *opened)) LoadProjectFromRecord(*back, *opened);
        benchmark::DoNotOptimize(opened.get());
    }
}
BENCHMARK(BM_SaveAndOpenLargestProjectInMemory);

} // namespace
