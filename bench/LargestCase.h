// The largest case of the benchmarks: five spans, full load windows, pattern loading, IPE 600
// with lateral-torsional buckling and intermediate restraints.
#pragma once

#include "app/Recalculate.h"
#include "app/Startup.h"
#include "model/Model.h"
#include "platform/MessageBox.h"
#include "text/NumberFormat.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace zarvel::bench {

class SilentMessageBox : public MessageBox {
public:
    void Show(const std::string&, const std::string& text, MessageIcon) override { last = text; }
    std::string last;
};

inline std::string Text(double v) { return FormatNumber(v, "0.000"); }

// Every box of a load window filled: a uniform load on each of the five 6 m spans, two trapezoids,
// two point loads per span and six moments, at positions that no rule refuses.
inline void FillGroupTexts(LoadGroupTexts& g, double scale, double shift)
{
    for (int k = 0; k < UniformRows; ++k) {
        g.UniformSpan[static_cast<std::size_t>(k)].Text = std::to_string(k + 1);
        g.UniformLoad[static_cast<std::size_t>(k)].Text = Text(5.0 * scale);
    }
    for (int k = 0; k < TrapezoidRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const double start = k < 5 ? 0.5 : 3.0;
        g.TrapezoidSpan[i].Text = std::to_string(k % 5 + 1);
        g.TrapezoidLoadStart[i].Text = Text(2.0 * scale);
        g.TrapezoidLoadEnd[i].Text = Text(6.0 * scale);
        g.TrapezoidStart[i].Text = Text(start);
        g.TrapezoidEnd[i].Text = Text(start + 2.0);
        g.PointSpan[i].Text = std::to_string(k % 5 + 1);
        g.PointLoad[i].Text = Text(12.0 * scale);
        g.PointPos[i].Text = Text((k < 5 ? 1.37 : 4.11) + shift);
    }
    for (int k = 0; k < MomentRows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        g.MomentSpan[i].Text = std::to_string(k % 5 + 1);
        g.MomentLoad[i].Text = Text(4.0 * scale);
        g.MomentPos[i].Text = Text((k < 5 ? 2.23 : 5.03) + shift);
    }
}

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
    FillGroupTexts(model->loadFormTexts.G, 1.0, 0.0);
    FillGroupTexts(model->loadFormTexts.Q1, 2.0, 0.11);
    FillGroupTexts(model->loadFormTexts.Q2, 0.5, 0.23);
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
