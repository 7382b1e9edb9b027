// The largest case of the benchmarks: five spans, full load windows, pattern loading, IPE 600
// with lateral-torsional buckling and intermediate restraints.
#pragma once

#include "app/Recalculate.h"
#include "app/Startup.h"
#include "loads/testing/FullLoadWindows.h"
#include "model/Model.h"
#include "platform/MessageBox.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace zarvel::bench {

class SilentMessageBox : public MessageBox {
public:
    void Show(const std::string&, const std::string& text, MessageIcon) override { last = text; }
    std::string last;
};

// The largest case: five spans, full load tables in G, Q1 and Q2, pattern loading, an IPE 600,
// lateral-torsional buckling with intermediate restraints on both flanges.
inline std::unique_ptr<Model> LargestCase(SilentMessageBox& messages)
{
    auto model = std::make_unique<Model>();
    StartupModel(*model, {ZARVEL_BIN_DIR, ""}, messages);
    StructureModel& s = model->structureModel;
    s.SpanCount = 5;
    s.SupportCount = 6;
    s.ReactionSupportCount = 6;
    for (int i = 1; i <= 5; ++i) s.SpanLength[static_cast<std::size_t>(i)] = 6.0F;
    for (int i = 1; i <= 6; ++i) s.SupportCode[static_cast<std::size_t>(i)] = "R";
    s.StartSupportCode = s.EndSupportCode = "R";
    s.LoadCombinationMode = 2;
    s.IncludeSelfWeight = true;
    testing::FillLoadWindowTexts(model->loadFormTexts.G, 5, 1.0, 0.0);
    testing::FillLoadWindowTexts(model->loadFormTexts.Q1, 5, 2.0, 0.11);
    testing::FillLoadWindowTexts(model->loadFormTexts.Q2, 5, 0.5, 0.23);
    model->currentSection.SectionType = 4;
    model->sectionInputs.IpeIndex = 17; // IPE 600
    BucklingData& b = model->bucklingData;
    b.SkipLateralTorsionalBuckling = false;
    for (int i = 1; i <= 5; ++i) {
        b.TopRestraintCount[static_cast<std::size_t>(i)] = 3;
        b.BottomRestraintCount[static_cast<std::size_t>(i)] = 1;
    }
    return model;
}

// The largest case after one recalculation, or nullptr with the benchmark skipped when the
// recalculation stops.
inline std::unique_ptr<Model> RecalculatedLargestCase(SilentMessageBox& messages, benchmark::State& state)
{
    auto model = LargestCase(messages);
    RecalculateContext context{messages, nullptr, nullptr, nullptr};
    if (Recalculate(*model, context) != RecalculateOutcome::Completed) {
        state.SkipWithError(("recalculation stopped: " + messages.last).c_str());
        return nullptr;
    }
    return model;
}

} // namespace zarvel::bench
