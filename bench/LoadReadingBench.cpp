// The reading of all three load windows with every frame full, as every recalculation runs it.

#include "loads/LoadReading.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace zarvel;

// Times ReadAllLoads on typed texts instead of numbers: FullLoadModel writes strings into the load
// boxes of G, Q1 and Q2, and each iteration reads them again. The model is built once before the
// loop, so only the reading is measured. Messages are dropped, and a refused line is noticed
// through the result instead.
class SilentMessageBox : public MessageBox {
public:
    void Show(const std::string&, const std::string&, MessageIcon) override {}
};

// Five spans of 6 m; in each group one uniform line per span, ten trapezoidal loads (two per span),
// ten point loads and six moments, all accepted.
std::unique_ptr<Model> FullLoadModel()
{
    auto model = std::make_unique<Model>();
    StructureModel& s = model->structureModel;
    s.SpanCount = 5;
    s.SupportCount = 6;
    for (int span = 1; span <= 5; ++span) {
        s.SpanLength[static_cast<std::size_t>(span)] = 6.0F;
    }
    for (auto& code : s.SupportCode) {
        code = "R";
    }
    model->designSettings.LanguageCode = "Eng";
    for (LoadGroupTexts* texts : {&model->loadFormTexts.G, &model->loadFormTexts.Q1, &model->loadFormTexts.Q2}) {
        // Boxes count from 0 but typed span numbers from 1, hence i + 1.
        for (std::size_t i = 0; i < 5; ++i) {
            texts->UniformSpan[i].Text = std::to_string(i + 1);
            texts->UniformLoad[i].Text = "2.50";
        }
        for (std::size_t i = 0; i < 10; ++i) {
            // Integer division puts neighbouring lines on one span: 0 and 1 give span 1, 8 and 9
            // give span 5.
            texts->TrapezoidSpan[i].Text = std::to_string(i / 2 + 1);
            texts->TrapezoidLoadStart[i].Text = "1.00";
            texts->TrapezoidLoadEnd[i].Text = "3.00";
            // The even line ends at 2.50 and the odd one starts at 3.00, so a pair never overlaps.
            texts->TrapezoidStart[i].Text = i % 2 == 0 ? "0.50" : "3.00";
            texts->TrapezoidEnd[i].Text = i % 2 == 0 ? "2.50" : "5.50";
            texts->PointSpan[i].Text = std::to_string(i / 2 + 1);
            texts->PointLoad[i].Text = "10.00";
            texts->PointPos[i].Text = i % 2 == 0 ? "1.25" : "4.75";
        }
        for (std::size_t i = 0; i < 6; ++i) {
            // The sixth moment wraps round to span 1, where 2.10 is taken, and so goes to 3.30.
            texts->MomentSpan[i].Text = std::to_string(i % 5 + 1);
            texts->MomentLoad[i].Text = "5.00";
            texts->MomentPos[i].Text = i < 5 ? "2.10" : "3.30";
        }
    }
    return model;
}

void BM_ReadAllLoadsFullTables(benchmark::State& state)
{
    const std::unique_ptr<Model> model = FullLoadModel();
    SilentMessageBox messages;
    for (auto _ : state) {
        const LoadReadingResult result = ReadAllLoads(*model, messages);
        benchmark::DoNotOptimize(result);
        if (result.Refused()) {
            state.SkipWithError("a line was refused");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
}
BENCHMARK(BM_ReadAllLoadsFullTables);

} // namespace
