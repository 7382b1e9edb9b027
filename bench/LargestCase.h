// The largest case of the benchmarks: five spans, full load windows, pattern loading, IPE 600
// with lateral-torsional buckling and intermediate restraints.
#pragma once

#include "app/Recalculate.h"
#include "app/Startup.h"
#include "app/testing/LargestBeam.h"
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
    testing::MakeLargestBeam(*model);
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
