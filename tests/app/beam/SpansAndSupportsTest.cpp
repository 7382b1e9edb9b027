// Tests of span-count and span-length changes and support choices, with the loads they drop, cut or
// keep, and of the support-list layout.
#include "app/beam/SpansAndSupports.h"

#include "analysis/Supports.h"
#include "app/beam/NewProject.h"
#include "loads/LoadReading.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvel {
namespace {

// A new project (two 5 m spans on rollers, default uniform loads) with its span boxes filled as
// the window shows them.
struct Beam : ::testing::Test {
    Model model;
    RecordingMessageBox messages;
    SpanFields fields;

    void SetUp() override
    {
        model.designSettings.LanguageCode = "Eng";
        model.appState.ProgramTitle = "Zarvel EC3 - NA/EN";
        InitNewProject(model);
        BuildRestraintTable(model);
        fields.text[0] = "5.000";
        fields.text[1] = "5.000";
    }

    StructureModel& beam() { return model.structureModel; }
    LoadGroupTexts& group(int g)
    {
        return g == 0 ? model.loadFormTexts.G : g == 1 ? model.loadFormTexts.Q1 : model.loadFormTexts.Q2;
    }
    InputOutcome TypeSpanLength(int box, const std::string& text)
    {
        fields.text[static_cast<std::size_t>(box)] = text;
        return StoreSpanLength(model, messages, box, fields);
    }
};

TEST_F(Beam, SpanCountTwoToFourToTwoAddsThreeMetreSpansAndEmptiesLinesOnRemovedSpans)
{
    ASSERT_TRUE(TypeSpanLength(0, "6").accepted);
    model.structureModel.SupportCode[1] = "I";
    model.structureModel.StartSupportCode = "I";
    model.bucklingData.TopRestraintCount[1] = 3;
    model.checkResults.HasWebStiffeners[2] = 1;
    model.appState.LastCalculatedSpanCount = 2;

    SpanCountOutcome four = ChangeSpanCount(model, messages, 4, fields);
    EXPECT_TRUE(four.accepted);
    EXPECT_TRUE(four.recalculate);
    EXPECT_FLOAT_EQ(beam().SpanLength[1], 6.0F); // kept
    EXPECT_FLOAT_EQ(beam().SpanLength[2], 5.0F);
    EXPECT_FLOAT_EQ(beam().SpanLength[3], 3.0F); // added
    EXPECT_FLOAT_EQ(beam().SpanLength[4], 3.0F);
    EXPECT_EQ(fields.text[0], "6.000");
    EXPECT_EQ(fields.text[3], "3.000");
    EXPECT_EQ(fields.text[4], "");
    EXPECT_FALSE(model.appState.SpanLengthMissing);
    EXPECT_TRUE(messages.messages.empty());
    // Five supports, all rollers, a new unsaved project.
    EXPECT_EQ(beam().SupportCount, 5);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(beam().SupportCode[static_cast<std::size_t>(s)], "R") << s;
    EXPECT_EQ(model.analysisResults.RestrainedDofCount, 5);
    EXPECT_FALSE(model.appState.BeamUnstable);
    EXPECT_EQ(model.appState.ProjectFileName, "New File");
    EXPECT_EQ(four.caption, "Zarvel EC3 - NA/EN         :  New File");
    // Buckling and stiffener input reset; the spacing is the span length in mm.
    EXPECT_EQ(model.bucklingData.TopRestraintCount[1], 0);
    EXPECT_EQ(model.checkResults.HasWebStiffeners[2], 0);
    EXPECT_FLOAT_EQ(model.checkResults.WebStiffenerSpacing[1], 6000.0F);
    EXPECT_FLOAT_EQ(model.checkResults.WebStiffenerSpacing[4], 3000.0F);
    // 51 regular stations on the new spans; Cmd_end after four spans of (18.8 - 2.5).
    EXPECT_EQ(model.analysisResults.RegularStationCount[4], 51);
    EXPECT_NEAR(four.supportButtons.endLeft, 3.0F + 4 * 16.3F, 1e-4);

    // Loads on spans 3 and 4 in every group, then back to two spans.
    group(0).UniformSpan[2].Text = "3";
    group(1).TrapezoidSpan[0].Text = "4";
    group(2).PointSpan[5].Text = "4";
    group(2).PointPos[5].Text = "1.0";
    group(2).MomentSpan[0].Text = "2";
    beam().SpanLength[3] = 7.0F;
    SpanCountOutcome two = ChangeSpanCount(model, messages, 2, fields);
    EXPECT_TRUE(two.recalculate);
    EXPECT_EQ(group(0).UniformSpan[2].Text, "");
    EXPECT_EQ(group(1).TrapezoidSpan[0].Text, "");
    EXPECT_EQ(group(2).PointSpan[5].Text, "");
    EXPECT_EQ(group(2).MomentSpan[0].Text, "2");
    EXPECT_EQ(group(0).UniformSpan[1].Text, "2"); // the default line on span 2 stays
    EXPECT_FLOAT_EQ(beam().SpanLength[3], 7.0F);  // a removed span keeps its length
    EXPECT_EQ(fields.text[2], "");

    // The last full recalculation saw four spans, yet the beam had two: spans 3 and 4 are new
    // and get 3.0 m again.
    model.appState.LastCalculatedSpanCount = 4;
    ChangeSpanCount(model, messages, 4, fields);
    EXPECT_FLOAT_EQ(beam().SpanLength[3], 3.0F);
    EXPECT_EQ(fields.text[2], "3.000");
}

TEST_F(Beam, OneSpanLeavesOnlyTheTotalLoadMethod)
{
    model.structureModel.LoadCombinationMode = 2;
    const CombinationMethodState two = CombinationMethodAvailability(beam());
    EXPECT_TRUE(two.patternMethodEnabled);
    EXPECT_TRUE(two.combinationButtonEnabled);
    const SpanCountOutcome one = ChangeSpanCount(model, messages, 1, fields);
    EXPECT_TRUE(one.combinationMethods.singleSpanMethodFocused);
    EXPECT_FALSE(one.combinationMethods.patternMethodEnabled);
    EXPECT_FALSE(one.combinationMethods.combinationButtonEnabled);
    EXPECT_FALSE(ChangeSpanCount(model, messages, 6, fields).accepted);
    EXPECT_EQ(beam().SpanCount, 1);
    // In Norwegian the project is a "New file"; the caption keeps the English text.
    model.designSettings.LanguageCode = "Nor";
    const SpanCountOutcome nor = ChangeSpanCount(model, messages, 3, fields);
    EXPECT_EQ(model.appState.ProjectFileName, "New file");
    EXPECT_EQ(nor.caption.substr(nor.caption.size() - 8), "New File");
}

TEST_F(Beam, MissingOrInvalidSpanLengthIsRefusedAndTheModelKeepsTheLength)
{
    struct Case {
        std::string typed;
        std::string shown;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"", "0.000", "Length of span is missing"},
        {"0", "0.000", "Length of span is missing"},
        {"-2", "-2.000", "Length of span is missing"},
        {"abc", "abc", "Input string mismatch "},
    };
    for (const Case& c : cases) {
        messages.messages.clear();
        const InputOutcome outcome = TypeSpanLength(1, c.typed);
        EXPECT_FALSE(outcome.accepted) << c.typed;
        EXPECT_FALSE(outcome.recalculate) << c.typed;
        EXPECT_TRUE(model.appState.SpanLengthMissing) << c.typed;
        EXPECT_TRUE(fields.green[1]) << c.typed;
        EXPECT_EQ(fields.focus, 1) << c.typed;
        EXPECT_EQ(fields.text[1], c.shown) << c.typed;
        EXPECT_FLOAT_EQ(beam().SpanLength[2], 5.0F) << c.typed;
        ASSERT_EQ(messages.messages.size(), 1U) << c.typed;
        EXPECT_EQ(messages.messages[0].text, c.message);
        EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
    }
    EXPECT_EQ(messages.messages[0].title, "");
    messages.messages.clear();
    TypeSpanLength(1, "");
    EXPECT_EQ(messages.messages[0].title, "Lenght of span");

    // Corrected: accepted with either separator, shown with three decimals.
    const InputOutcome ok = TypeSpanLength(1, "4,5");
    EXPECT_TRUE(ok.accepted);
    EXPECT_TRUE(ok.recalculate);
    EXPECT_FALSE(model.appState.SpanLengthMissing);
    EXPECT_FALSE(fields.green[1]);
    EXPECT_EQ(fields.text[1], "4.500");
    EXPECT_FLOAT_EQ(beam().SpanLength[2], 4.5F);
    EXPECT_FLOAT_EQ(model.checkResults.WebStiffenerSpacing[2], 4500.0F);
}

TEST_F(Beam, AnEmptyLaterBoxStopsTheCheckThereInNorwegian)
{
    model.designSettings.LanguageCode = "Nor";
    fields.text[1] = "";
    const InputOutcome outcome = TypeSpanLength(0, "7");
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(fields.focus, 1);
    EXPECT_EQ(fields.text[0], "7.000");
    EXPECT_FLOAT_EQ(beam().SpanLength[1], 5.0F); // nothing stored until every span is valid
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].title, "Feltlengde");
    EXPECT_EQ(messages.messages[0].text, "Feltlengde mangler");
}

TEST_F(Beam, NoRecalculationWhileAProjectIsBeingLoaded)
{
    model.appState.LoadingInProgress = true;
    const InputOutcome outcome = TypeSpanLength(0, "6");
    EXPECT_TRUE(outcome.accepted);
    EXPECT_FALSE(outcome.recalculate);
}

TEST_F(Beam, ShorteningASpanDropsAndCutsTheLoadsBeyondItsEndInEveryGroup)
{
    beam().SpanLength[1] = 8.0F;
    fields.text[0] = "8.000";
    for (int g = 0; g < 3; ++g) {
        LoadGroupTexts& t = group(g);
        t.PointSpan[0].Text = "1";     t.PointPos[0].Text = "5.0";    // on the new end: dropped
        t.PointSpan[1].Text = "1";     t.PointPos[1].Text = "4.999";  // kept
        t.PointSpan[2].Text = "2";     t.PointPos[2].Text = "4.5";    // other span: kept
        t.TrapezoidSpan[0].Text = "1"; t.TrapezoidStart[0].Text = "5"; t.TrapezoidEnd[0].Text = "6";
        t.TrapezoidSpan[1].Text = "1"; t.TrapezoidStart[1].Text = "1"; t.TrapezoidEnd[1].Text = "7,5";
        t.TrapezoidSpan[2].Text = "1"; t.TrapezoidStart[2].Text = "1"; t.TrapezoidEnd[2].Text = "5";
        t.MomentSpan[0].Text = "1";    t.MomentPos[0].Text = "6";
        t.MomentSpan[1].Text = "1";    t.MomentPos[1].Text = "4.9";
    }
    ASSERT_TRUE(TypeSpanLength(0, "5").accepted);
    for (int g = 0; g < 3; ++g) {
        const LoadGroupTexts& t = group(g);
        EXPECT_EQ(t.PointSpan[0].Text, "") << g;
        EXPECT_EQ(t.PointSpan[1].Text, "1") << g;
        EXPECT_EQ(t.PointSpan[2].Text, "2") << g;
        EXPECT_EQ(t.TrapezoidSpan[0].Text, "") << g;   // starts at the end
        EXPECT_EQ(t.TrapezoidSpan[1].Text, "1") << g;
        EXPECT_EQ(t.TrapezoidEnd[1].Text, "5.000") << g; // cut to L
        EXPECT_EQ(t.TrapezoidEnd[2].Text, "5") << g;     // ends on L: as typed
        EXPECT_EQ(t.MomentSpan[0].Text, "") << g;
        EXPECT_EQ(t.MomentSpan[1].Text, "1") << g;
    }
}

// The filled lines of a column pair as "span@position", top to bottom.
template <std::size_t Rows>
std::vector<std::string> Lines(const std::array<LoadBox, Rows>& spans, const std::array<LoadBox, Rows>& positions)
{
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < Rows; ++row) {
        if (!spans[row].Text.empty()) lines.push_back(spans[row].Text + "@" + positions[row].Text);
    }
    return lines;
}
using Texts = std::vector<std::string>;

TEST_F(Beam, SupportChoicesDropConcentratedLoadsThatStandOnTheEndSupport)
{
    // Lines of every group at the beam ends (L = 5 m, two spans); an end counts within 0.01 m.
    for (int g = 0; g < 3; ++g) {
        LoadGroupTexts& t = group(g);
        t.MomentSpan[0].Text = "1"; t.MomentPos[0].Text = "0";
        t.MomentSpan[1].Text = "1"; t.MomentPos[1].Text = "0.01";  // not within
        t.MomentSpan[2].Text = "2"; t.MomentPos[2].Text = "4.995";
        t.MomentSpan[3].Text = "2"; t.MomentPos[3].Text = "0";      // over the inner support
        t.PointSpan[0].Text = "1";  t.PointPos[0].Text = "0.005";
        t.PointSpan[1].Text = "2";  t.PointPos[1].Text = "4.995";
        t.PointSpan[2].Text = "1";  t.PointPos[2].Text = "2.5";
    }
    // Start roller (as it is): point loads at either roller end go into the support, moments stay.
    InputOutcome roller = ChangeStartSupport(model, messages, 1);
    EXPECT_TRUE(roller.recalculate);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(Lines(group(g).PointSpan, group(g).PointPos), (Texts{"1@2.5"})) << g;
        EXPECT_EQ(Lines(group(g).MomentSpan, group(g).MomentPos), (Texts{"1@0", "1@0.01", "2@4.995", "2@0"})) << g;
    }
    // Start fixed: the moment at the start goes into the fixed end.
    InputOutcome fixed = ChangeStartSupport(model, messages, 2);
    EXPECT_TRUE(fixed.accepted);
    EXPECT_TRUE(fixed.recalculate);
    EXPECT_EQ(beam().SupportCode[1], "I");
    EXPECT_EQ(model.analysisResults.RestrainedDofCount, 4);
    EXPECT_TRUE(messages.messages.empty());
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(Lines(group(g).MomentSpan, group(g).MomentPos), (Texts{"1@0.01", "2@4.995", "2@0"})) << g;
    }
    ChangeEndSupport(model, messages, 2);
    EXPECT_EQ(beam().SupportCode[3], "I");
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(Lines(group(g).MomentSpan, group(g).MomentPos), (Texts{"1@0.01", "2@0"})) << g;
        // The lines closed up: the load boxes moved with their span boxes.
        EXPECT_EQ(group(g).MomentSpan[2].Text, "") << g;
        EXPECT_EQ(group(g).MomentPos[2].Text, "") << g;
    }
}

TEST_F(Beam, LinesOnRemovedSpansLeaveNoGapThatTheLoadReadingWouldRefuse)
{
    ChangeSpanCount(model, messages, 3, fields);
    LoadGroupTexts& g = group(0);
    g.UniformSpan[0].Text = "3"; g.UniformLoad[0].Text = "1.5";
    g.UniformSpan[1].Text = "1"; g.UniformLoad[1].Text = "2.00";
    g.UniformSpan[2].Text = "2"; g.UniformLoad[2].Text = "2.00";
    ChangeSpanCount(model, messages, 2, fields);
    EXPECT_EQ(Lines(g.UniformSpan, g.UniformLoad), (Texts{"1@2.00", "2@2.00"}));
    EXPECT_EQ(g.UniformSpan[0].Text, "1");
    EXPECT_FALSE(ReadAllLoads(model, messages).Refused());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(model.loadTables.G.UniformCount, 2);
}

TEST_F(Beam, ASingleSpanFreeAtOneEndAndARollerAtTheOtherIsUnstableAndNotRecalculated)
{
    fields.text[1].clear();
    ChangeSpanCount(model, messages, 1, fields);
    model.appState.ResultsValid = true;
    model.loadFormTexts.G.PointSpan[0].Text = "1";
    model.loadFormTexts.G.PointPos[0].Text = "0";
    const InputOutcome outcome = ChangeStartSupport(model, messages, 0);
    EXPECT_FALSE(outcome.recalculate);
    EXPECT_TRUE(model.appState.BeamUnstable);
    EXPECT_FALSE(model.appState.ResultsValid);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].title, "Support conditions");
    EXPECT_EQ(model.loadFormTexts.G.PointSpan[0].Text, "1"); // a free end carries it
    // Fixing the other end makes a cantilever: stable again.
    EXPECT_TRUE(ChangeEndSupport(model, messages, 2).recalculate);
    EXPECT_FALSE(model.appState.BeamUnstable);
}

TEST(SupportLayout, ListsFollowTheNumberOfSupports)
{
    // Frame 6300 twips wide: start at 0.07 W; end at 0.215 W (2), 2W/6.2 + 0.055W (3), kW/6.3 + 0.055W.
    EXPECT_NEAR(LayoutSupportLists(2, 6300.0F).startLeft, 441.0F, 0.01F);
    EXPECT_NEAR(LayoutSupportLists(2, 6300.0F).endLeft, 1354.5F, 0.01F);
    EXPECT_NEAR(LayoutSupportLists(3, 6300.0F).endLeft, 2032.258F + 346.5F, 0.01F);
    EXPECT_NEAR(LayoutSupportLists(6, 6300.0F).endLeft, 5000.0F + 346.5F, 0.01F);
}

} // namespace
} // namespace zarvel
