// The rules of every load kind and group, one table per kind: each row types a few lines into one
// load window of a three-span beam (5 m, 6 m, 5 m, roller supports unless the row says otherwise),
// reads all loads and states the first refusal: the message, the green boxes and the focus.

#include "LoadTestBeam.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zarvel {
namespace {

using testing::LineTexts;

// Q1 and Q2 behave alike in these tables, while G differs in some limits, check orders and marked
// boxes. A case with one outcome for the three groups uses All; where they part, G and Q get rows
// of their own.
const std::vector<LoadGroup> G{LoadGroup::G};
const std::vector<LoadGroup> Q{LoadGroup::Q1, LoadGroup::Q2};
const std::vector<LoadGroup> All{LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2};

// One typed input with its expected outcome. Rows are filled by position, so the order of the
// fields matters; start and end come last with roller defaults, so that only rows about a free or
// fixed support need to name them.
struct RuleCase {
    const char* what;
    std::vector<LoadGroup> groups;
    std::vector<LineTexts> lines;
    int16_t message;   // 0: every line accepted
    std::string text;  // the English message shown
    std::vector<LoadBoxRef> green;
    // Empty when the refusal names no box to go to, as for two point loads at one place.
    std::optional<LoadBoxRef> focus;
    std::string start = "R";
    std::string end = "R";
};

// Rows count from 0. The cast is needed because braces reject a narrowing conversion from int.
LoadBoxRef B(LoadColumn column, int row) { return {column, static_cast<int16_t>(row)}; }

// Runs each row once for every group it lists, on a fresh beam and message recorder, so neither
// typed boxes nor green marks carry over. An ASSERT that fails returns from this function only:
// the rows after it are skipped, but the calling test goes on with its next statement.
void RunRuleCases(LoadKind kind, const std::vector<RuleCase>& cases)
{
    for (const RuleCase& c : cases) {
        for (const LoadGroup group : c.groups) {
            SCOPED_TRACE(std::string(testing::GroupName(group)) + ": " + c.what);
            Model model = testing::MakeBeam({5.0F, 6.0F, 5.0F}, c.start, c.end);
            testing::TypeLines(model, group, kind, c.lines);
            RecordingMessageBox messages;
            const LoadReadingResult result = ReadAllLoads(model, messages);

            // An accepted row ends here, before the refusal is read, so its green and focus
            // entries are not compared.
            if (c.message == 0) {
                EXPECT_FALSE(result.Refused());
                EXPECT_FALSE(model.loadTables.LoadInputError);
                EXPECT_TRUE(messages.messages.empty());
                continue;
            }
            // The refusal is optional and is dereferenced from here on, hence ASSERT and not
            // EXPECT.
            ASSERT_TRUE(result.Refused());
            EXPECT_TRUE(model.loadTables.LoadInputError);
            EXPECT_EQ(result.refusal->group, group);
            EXPECT_EQ(result.refusal->kind, kind);
            EXPECT_EQ(result.refusal->message, c.message);
            // One message even if a line breaks several rules, because reading ends at the first
            // refusal. The text is compared exactly, so changing even a trailing blank in a
            // message means changing the row here.
            ASSERT_EQ(messages.messages.size(), 1U);
            EXPECT_EQ(messages.messages[0].text, c.text);

            // Only the first markedCount entries are in use; the rest must stay out of the
            // comparison, which also depends on the order of the boxes.
            const std::vector<LoadBoxRef> marked(result.refusal->marked.begin(),
                                                 result.refusal->marked.begin() + result.refusal->markedCount);
            EXPECT_EQ(marked, c.green);
            const LoadGroupTexts& texts = GroupTexts(model.loadFormTexts, group);
            for (const LoadBoxRef& box : c.green) {
                EXPECT_EQ(texts.Box(box.column, box.row)->BackColor, LoadBoxGreen);
            }
            EXPECT_EQ(result.refusal->focus, c.focus);
        }
    }
}

constexpr LoadColumn US = LoadColumn::UniformSpan;
constexpr LoadColumn UQ = LoadColumn::UniformLoad;

TEST(LoadRules, UniformLines)
{
    const std::string beyond = "Span number > number of spans";
    const std::string noLoad = "Span number given without loads";
    const std::string repeated = "Only one load for each span";
    // The load limit works on the magnitude: 0.00009 counts as no load, while 0.0001 and -0.01 are
    // accepted. An empty top row is refused with 112 and moves the focus without colouring a box.
    // With a gap further down, these rows expect the repeated span to be reported instead.
    RunRuleCases(LoadKind::Uniform, {
        {"span beyond the beam", All, {{0, {"4", "1"}}}, 116, beyond, {B(US, 0)}, B(US, 0)},
        {"last span", All, {{0, {"3", "1"}}}, 0, "", {}, {}},
        {"empty q box", All, {{0, {"2", ""}}}, 120, noLoad, {B(UQ, 0)}, B(UQ, 0)},
        {"q of 0.00", All, {{0, {"2", "0.00"}}}, 120, noLoad, {B(UQ, 0)}, B(UQ, 0)},
        {"q below 0.0001", All, {{0, {"2", "0.00009"}}}, 120, noLoad, {B(UQ, 0)}, B(UQ, 0)},
        {"q of exactly 0.0001", All, {{0, {"2", "0.0001"}}}, 0, "", {}, {}},
        {"negative q", All, {{0, {"2", "-0.01"}}}, 0, "", {}, {}},
        {"one line per span", All, {{0, {"2", "1"}}, {1, {"3", "1"}}}, 0, "", {}, {}},
        {"second line on a span", All, {{0, {"2", "1"}}, {1, {"2", "3"}}}, 114, repeated, {B(US, 1)}, B(US, 1)},
        // Uncompacted rows: G marks the row of entry n counted from the top, Q1 and Q2 the line itself.
        {"second line on a span below a gap", G, {{0, {"2", "1"}}, {2, {"2", "3"}}}, 114, repeated, {B(US, 1)}, B(US, 1)},
        {"second line on a span below a gap", Q, {{0, {"2", "1"}}, {2, {"2", "3"}}}, 114, repeated, {B(US, 2)}, B(US, 2)},
        {"line below an empty top row", All, {{1, {"2", "1"}}}, 112, "Lines of loads have to filled in continuously", {},
         B(US, 0)},
        // G checks the repeated span before the missing load, Q1 and Q2 the other way round.
        {"repeated span without load", G, {{0, {"2", "1"}}, {1, {"2", "0"}}}, 114, repeated, {B(US, 1)}, B(US, 1)},
        {"repeated span without load", Q, {{0, {"2", "1"}}, {1, {"2", "0"}}}, 120, noLoad, {B(UQ, 1)}, B(UQ, 1)},
    });
}

constexpr LoadColumn TS = LoadColumn::TrapezoidSpan;
constexpr LoadColumn TQ1 = LoadColumn::TrapezoidLoadStart;
constexpr LoadColumn TA = LoadColumn::TrapezoidStart;
constexpr LoadColumn TB = LoadColumn::TrapezoidEnd;

// A line holds the span, the loads at its two ends, then start a and end b. Some rows break two
// rules at once and so fix the order of the checks: a = 5.5 with b = 5 gives 138 for a start
// beyond the 5 m span and not 140 for a > b, and a = b = 0 gives 144 and not 142.
TEST(LoadRules, TrapezoidalLines)
{
    // Span 1 is 5 m long.
    const std::string noLoad = "Span number given without loads";
    // The sign rule needs two nonzero loads: 5 and -5 are refused, 0 and -5 pass.
    const std::string signs = "One negative and one positive loadvalue";
    // For Q the coloured box and the focus can part: with a = b = 2 the end box turns green, but
    // the focus goes to the span box. The row with only its tenth line filled expects the same in
    // row 9, so Q neither refuses the empty lines above it first nor renumbers the line.
    RunRuleCases(LoadKind::Trapezoid, {
        {"span beyond the beam", G, {{0, {"4", "1", "1", "0", "2"}}}, 137, "Span number > number of spans", {}, B(TS, 0)},
        {"span beyond the beam", Q, {{0, {"4", "1", "1", "0", "2"}}}, 137, "Span number > number of spans", {B(TS, 0)},
         B(TS, 0)},
        {"last span", All, {{0, {"3", "1", "1", "0", "2"}}}, 0, "", {}, {}},
        {"no load at either end", G, {{0, {"1", "0", "0", "1", "2"}}}, 150, noLoad, {B(TQ1, 0)}, B(TQ1, 0)},
        {"no load at either end", Q, {{0, {"1", "0", "0", "1", "2"}}}, 150, noLoad, {B(TS, 0)}, B(TS, 0)},
        {"load at one end only", All, {{0, {"1", "0", "0.0001", "1", "2"}}}, 0, "", {}, {}},
        {"opposite signs", G, {{0, {"1", "5", "-5", "1", "2"}}}, 152, signs, {B(TQ1, 0)}, B(TQ1, 0)},
        {"opposite signs", Q, {{0, {"1", "5", "-5", "1", "2"}}}, 152, signs, {B(TS, 0)}, B(TS, 0)},
        {"zero and negative", All, {{0, {"1", "0", "-5", "1", "2"}}}, 0, "", {}, {}},
        {"end at the left support", All, {{0, {"1", "1", "1", "0", "0"}}}, 144, "b = 0.0", {B(TB, 0)}, B(TB, 0)},
        // With no load either, G finds the end first and Q1, Q2 the missing load.
        {"no load, end at the left support", G, {{0, {"1", "0", "0", "0", "0"}}}, 144, "b = 0.0", {B(TB, 0)}, B(TB, 0)},
        {"no load, end at the left support", Q, {{0, {"1", "0", "0", "0", "0"}}}, 150, noLoad, {B(TS, 0)}, B(TS, 0)},
        {"start beyond the span", All, {{0, {"1", "1", "1", "5.5", "5"}}}, 138, "a > lenght span", {B(TA, 0)}, B(TA, 0)},
        {"start left of the span", All, {{0, {"1", "1", "1", "-1", "2"}}}, 102, "Number is  <= 0 ", {B(TA, 0)}, B(TA, 0)},
        {"end before start", G, {{0, {"1", "1", "1", "3", "2"}}}, 140, "a > b ", {B(TA, 0)}, B(TA, 0)},
        {"end before start", Q, {{0, {"1", "1", "1", "3", "2"}}}, 140, "a > b ", {B(TB, 0)}, B(TB, 0)},
        {"end beyond the span", All, {{0, {"1", "1", "1", "1", "5.5"}}}, 146, "b > lenght of span", {B(TB, 0)}, B(TB, 0)},
        {"end at the right support", All, {{0, {"1", "1", "1", "0", "5"}}}, 0, "", {}, {}},
        {"no loaded length", G, {{0, {"1", "1", "1", "2", "2"}}}, 142, "a = b", {B(TA, 0)}, B(TA, 0)},
        {"no loaded length", Q, {{0, {"1", "1", "1", "2", "2"}}}, 142, "a = b", {B(TB, 0)}, B(TS, 0)},
        // b - a = 0.00005 m: only G asks for exact equality.
        {"loaded length below 0.0001", G, {{0, {"1", "1", "1", "2", "2.00005"}}}, 0, "", {}, {}},
        {"loaded length below 0.0001", Q, {{0, {"1", "1", "1", "2", "2.00005"}}}, 142, "a = b", {B(TB, 0)}, B(TS, 0)},
        {"overlapping loads", All, {{0, {"1", "1", "1", "0", "2"}}, {1, {"1", "1", "1", "1", "3"}}}, 148,
         "Overlapping av uniform varying loads", {B(TS, 1)}, B(TS, 1)},
        {"no loaded length on the tenth line", Q, {{9, {"1", "1", "1", "2", "2"}}}, 142, "a = b", {B(TB, 9)}, B(TS, 9)},
        {"a third load over the gap between two", All,
         {{0, {"1", "1", "1", "0", "1"}}, {1, {"1", "1", "1", "2", "3"}}, {2, {"1", "1", "1", "0.5", "2.5"}}}, 148,
         "Overlapping av uniform varying loads", {B(TS, 2)}, B(TS, 2)},
        {"touching loads", All, {{0, {"1", "1", "1", "0", "2"}}, {1, {"1", "1", "1", "2", "4"}}}, 0, "", {}, {}},
        {"same interval on two spans", All, {{0, {"1", "1", "1", "0", "2"}}, {1, {"2", "1", "1", "0", "2"}}}, 0, "", {}, {}},
    });
}

constexpr LoadColumn PS = LoadColumn::PointSpan;
constexpr LoadColumn PC = LoadColumn::PointPos;

// A position beyond the span is told apart from one on a support: 6.0001 on 6 m gives 168, while
// 5.999 gives 170. The 1 mm limit itself is still refused, so 0.001 fails and 0.0011 passes. A
// free start lifts the support rule at both ends of span 1: loads at 0 and at 5 are accepted,
// although the latter lies on an inner support.
TEST(LoadRules, PointLoads)
{
    // Span 2 is 6 m long, span 1 5 m.
    const std::string onSupport = "c = 0 or c = lenght of span, load on support";
    // An empty P box is refused but a typed 0 passes, so the two must stay distinguishable here,
    // unlike for the uniform load. Two loads collide only when span and position both agree; then
    // both span boxes turn green and no focus is set.
    RunRuleCases(LoadKind::Point, {
        {"span beyond the beam", All, {{0, {"4", "10", "1"}}}, 163, "Span nr. > number of spans", {B(PS, 0)}, B(PS, 0)},
        {"empty P box", All, {{0, {"2", "", "3"}}}, 172, "Span number given without loads", {B(PS, 0)}, B(PS, 0)},
        {"P of 0", All, {{0, {"2", "0", "3"}}}, 0, "", {}, {}},
        {"beyond the span", All, {{0, {"2", "10", "6.0001"}}}, 168, "c > lenght of span", {B(PC, 0)}, B(PC, 0)},
        {"within 1 mm of the left support", All, {{0, {"2", "10", "0.001"}}}, 170, onSupport, {B(PC, 0)}, B(PC, 0)},
        {"just clear of the left support", All, {{0, {"2", "10", "0.0011"}}}, 0, "", {}, {}},
        {"within 1 mm of the right support", All, {{0, {"2", "10", "5.999"}}}, 170, onSupport, {B(PC, 0)}, B(PC, 0)},
        {"at the start support", All, {{0, {"1", "10", "0"}}}, 170, onSupport, {B(PC, 0)}, B(PC, 0)},
        {"span next to a free start, both ends", All, {{0, {"1", "10", "0"}}, {1, {"1", "10", "5"}}}, 0, "", {}, {}, "F"},
        {"span next to a free end", All, {{0, {"3", "10", "5"}}}, 0, "", {}, {}, "R", "F"},
        {"two loads at one point", All, {{0, {"2", "10", "2.5"}}, {1, {"2", "5", "2.5"}}}, 174,
         "Point loads defined at same point on same span ", {B(PS, 0), B(PS, 1)}, {}},
        {"one point of two spans", All, {{0, {"2", "10", "2.5"}}, {1, {"1", "5", "2.5"}}}, 0, "", {}, {}},
    });
}

constexpr LoadColumn MS = LoadColumn::MomentSpan;
constexpr LoadColumn MD = LoadColumn::MomentPos;

// Position 0 passes on a roller start and is refused with 196 on a fixed one, while 4.99 on a 5 m
// span is clear of the fixed end. One moment over an inner support is accepted. A second on its
// other side is refused with 194, whichever is typed first, since 5 m on span 1 and 0 m on span 2
// are the same place.
TEST(LoadRules, Moments)
{
    const std::string noMoment = "Span number given without loads";
    const std::string fixed = "Moment defined on a fixed support";
    const std::string shared = "Moment loads defind on same the suppport between two span";
    RunRuleCases(LoadKind::Moment, {
        {"span beyond the beam", All, {{0, {"4", "1", "1"}}}, 184, "Span nr. > number of spans", {B(MS, 0)}, B(MS, 0)},
        {"moment of 0", All, {{0, {"2", "0", "3"}}}, 190, noMoment, {B(MS, 0)}, B(MS, 0)},
        // G refuses only an exact 0; Q1 and Q2 a magnitude below 0.0001.
        {"moment of 0.00005 kNm", G, {{0, {"2", "0.00005", "3"}}}, 0, "", {}, {}},
        {"moment of 0.00005 kNm", Q, {{0, {"2", "0.00005", "3"}}}, 190, noMoment, {B(MS, 0)}, B(MS, 0)},
        {"beyond the span", All, {{0, {"2", "1", "6.0001"}}}, 188, "d > lenght of span", {B(MD, 0)}, B(MD, 0)},
        {"at a fixed start", All, {{0, {"1", "1", "0"}}}, 196, fixed, {B(MS, 0)}, B(MS, 0), "I"},
        {"at a roller start", All, {{0, {"1", "1", "0"}}}, 0, "", {}, {}},
        {"at a fixed end", All, {{0, {"3", "1", "5"}}}, 196, fixed, {B(MS, 0)}, B(MS, 0), "R", "I"},
        {"near a fixed end", All, {{0, {"3", "1", "4.99"}}}, 0, "", {}, {}, "R", "I"},
        {"two moments at one point", All, {{0, {"2", "1", "3"}}, {1, {"2", "2", "3"}}}, 192,
         "Moment loads defind on same the point on the same span", {B(MS, 0), B(MS, 1)}, {}},
        {"at an inner support", All, {{0, {"1", "1", "5"}}}, 0, "", {}, {}},
        {"both sides of a support, end first", All, {{0, {"1", "1", "5"}}, {1, {"2", "1", "0"}}}, 194, shared,
         {B(MS, 0), B(MS, 1)}, {}},
        {"both sides of a support, start first", All, {{0, {"2", "1", "0"}}, {1, {"1", "1", "5"}}}, 194, shared,
         {B(MS, 0), B(MS, 1)}, {}},
    });
}

// Lines that no rule of the kind was written for: span numbers below 1 or beyond the 16-bit range
// and boxes that do not hold a number are refused before any per-span data is touched.
TEST(LoadRules, SpanNumbersBelowOneAndUnreadableBoxes)
{
    // The number is rounded before its range is checked: 3.5 becomes 4 and is refused on three
    // spans, whereas cutting off the decimals would give the valid span 3. Blanks count as a
    // number below 1, not as unreadable text.
    const std::string notPositive = "Number is  <= 0 ";
    for (const LoadGroup group : All) {
        // 40000 does not fit 16 bits and would wrap to -25536, a number below 1 that belongs to
        // message 102. Expecting 116 demands that the upper limit is tested before the value is
        // narrowed.
        RunRuleCases(LoadKind::Uniform, {
            {"span 0", {group}, {{0, {"0", "1"}}}, 102, notPositive, {B(US, 0)}, B(US, 0)},
            {"span -1", {group}, {{0, {"-1", "1"}}}, 102, notPositive, {B(US, 0)}, B(US, 0)},
            {"span box of blanks", {group}, {{0, {"   ", "1"}}}, 102, notPositive, {B(US, 0)}, B(US, 0)},
            {"span 0.4 rounds to 0", {group}, {{0, {"0.4", "1"}}}, 102, notPositive, {B(US, 0)}, B(US, 0)},
            {"span 40000", {group}, {{0, {"40000", "1"}}}, 116, "Span number > number of spans", {B(US, 0)}, B(US, 0)},
            {"span 3.5 rounds to 4", {group}, {{0, {"3.5", "1"}}}, 116, "Span number > number of spans", {B(US, 0)},
             B(US, 0)},
        });
        RunRuleCases(LoadKind::Point, {
            {"span 0", {group}, {{0, {"0", "1", "1"}}}, 102, notPositive, {B(PS, 0)}, B(PS, 0)},
            {"span 40000", {group}, {{0, {"40000", "1", "1"}}}, 163, "Span nr. > number of spans", {B(PS, 0)}, B(PS, 0)},
        });
    }
}

TEST(LoadRules, UnreadableTextIsRefusedAsAMismatchOnItsBox)
{
    struct Case {
        LoadKind kind;
        LineTexts line;
        LoadBoxRef box;
    };
    // A box must hold a number as a whole: "12kN" and "2 m" are refused although they begin with
    // one.
    const Case cases[] = {
        {LoadKind::Uniform, {0, {"abc", "1"}}, B(US, 0)},
        {LoadKind::Uniform, {0, {"2", "12kN"}}, B(UQ, 0)},
        {LoadKind::Trapezoid, {0, {"1", "1", "1", "0", "2 m"}}, B(TB, 0)},
        {LoadKind::Moment, {0, {"1", "x", "1"}}, B(LoadColumn::MomentLoad, 0)},
    };
    for (const Case& c : cases) {
        Model model = testing::MakeBeam({5.0F, 6.0F, 5.0F});
        testing::TypeLine(model, LoadGroup::Q1, c.kind, c.line);
        RecordingMessageBox messages;
        const LoadReadingResult result = ReadAllLoads(model, messages);
        ASSERT_TRUE(result.Refused());
        EXPECT_TRUE(result.refusal->inputMismatch);
        // Number 0 stands for an accepted row in the tables above, but here it comes with a
        // refusal, so acceptance has to be read from Refused() and not from the message number.
        EXPECT_EQ(result.refusal->message, 0);
        EXPECT_EQ(result.refusal->focus, c.box);
        EXPECT_EQ(model.loadFormTexts.Q1.Box(c.box.column, c.box.row)->BackColor, LoadBoxGreen);
        EXPECT_TRUE(messages.messages.empty()); // the caller shows the mismatch warning
        // The lines name spans 1 and 2; neither may be flagged as loaded by a line that was
        // refused.
        EXPECT_FALSE(model.loadTables.SpanLoaded[1] || model.loadTables.SpanLoaded[2]);
    }
}

TEST(LoadRules, NorwegianMessagesAndTheTwoRefusalsWithoutOne)
{
    // One model is read twice, with its boxes edited in between. Span 1 in place of 4 gets the
    // line past the first refusal, and b = 5.5 on the 5 m span then breaks a later rule.
    Model model = testing::MakeBeam({5.0F, 6.0F, 5.0F});
    model.designSettings.LanguageCode = "Nor";
    testing::TypeLine(model, LoadGroup::G, LoadKind::Trapezoid, {0, {"4", "1", "1", "0", "2"}});
    RecordingMessageBox messages;
    EXPECT_TRUE(ReadAllLoads(model, messages).Refused());
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].title, "Trapes laster  ");
    EXPECT_EQ(messages.messages[0].text, "Felt nr. > antall felt");

    model.loadFormTexts.G.TrapezoidSpan[0].Text = "1";
    model.loadFormTexts.G.TrapezoidEnd[0].Text = "5.5";
    // Cleared so that the count of one below belongs to the second reading alone.
    messages.messages.clear();
    EXPECT_TRUE(ReadAllLoads(model, messages).Refused());
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "b > feltlengde");

    // The Norwegian catalogue has no message for a point load or a moment beyond the beam: the box
    // is marked and the reading stops all the same.
    for (const LoadKind kind : {LoadKind::Point, LoadKind::Moment}) {
        Model nor = testing::MakeBeam({5.0F, 6.0F, 5.0F});
        nor.designSettings.LanguageCode = "Nor";
        testing::TypeLine(nor, LoadGroup::Q1, kind, {0, {"4", "10", "1"}});
        RecordingMessageBox quiet;
        const LoadReadingResult result = ReadAllLoads(nor, quiet);
        ASSERT_TRUE(result.Refused());
        // The flag must be set although nothing is shown, so the absence of a message does not
        // mean that the loads were accepted.
        EXPECT_TRUE(nor.loadTables.LoadInputError);
        EXPECT_TRUE(quiet.messages.empty());
        const LoadColumn span = kind == LoadKind::Point ? PS : MS;
        EXPECT_EQ(nor.loadFormTexts.Q1.Box(span, 0)->BackColor, LoadBoxGreen);
    }
}

TEST(LoadRules, SearchFlagsHoldTheResultOfTheLastSearch)
{
    Model model = testing::MakeBeam({5.0F, 6.0F, 5.0F});
    // Set to true beforehand, so that a search which merely leaves its flag alone on a miss would
    // fail the test. The lines typed below hold nothing to find: one uniform load, two trapezoids
    // that only touch at 2 m, and one point load.
    model.loadTables.RepeatedSpanFound = true;
    model.loadTables.TrapezoidOverlapFound = true;
    model.loadTables.CoincidentLoadsFound = true;
    testing::TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"2", "1"}});
    testing::TypeLines(model, LoadGroup::G, LoadKind::Trapezoid,
                       {{0, {"1", "1", "1", "0", "2"}}, {1, {"1", "1", "1", "2", "4"}}});
    testing::TypeLine(model, LoadGroup::G, LoadKind::Point, {0, {"2", "1", "1"}});
    RecordingMessageBox messages;
    // A refusal would end the reading before the later searches ran, so acceptance is required
    // first.
    ASSERT_FALSE(ReadAllLoads(model, messages).Refused());
    EXPECT_FALSE(model.loadTables.RepeatedSpanFound);
    EXPECT_FALSE(model.loadTables.TrapezoidOverlapFound);
    EXPECT_FALSE(model.loadTables.CoincidentLoadsFound);
}

} // namespace
} // namespace zarvel
