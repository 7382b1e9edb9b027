// The reading of all three load windows: packing of the lines, the per-span results, the empty
// groups and the combination method, the stations of concentrated loads, and the state a refused
// line leaves behind.

#include "LoadTestBeam.h"

#include "analysis/LoadFactors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zarvel {
namespace {

using testing::MakeBeam;
using testing::TypeLine;

// For tests that look at the result and the model alone; the messages are dropped. Tests that
// check a message call ReadAllLoads with a recorder of their own.
LoadReadingResult Read(Model& model)
{
    RecordingMessageBox messages;
    return ReadAllLoads(model, messages);
}

// Searches the stations in use. Entry 0 is no station, and entries above the count may hold values
// of an earlier, longer list, so the range runs from 1 to the count.
bool HasStation(const Model& model, int span, float x)
{
    const auto& stations = model.analysisResults.StationX[static_cast<std::size_t>(span)];
    const int count = model.analysisResults.StationCount[static_cast<std::size_t>(span)];
    // The tolerance of 0.00001 m is far below the 0.001 m between the two stations of a
    // concentrated load, so 0.999 and 1.0 are not taken for each other.
    return std::any_of(stations.begin() + 1, stations.begin() + 1 + count,
                       [x](float s) { return std::fabs(s - x) < 1e-5F; });
}

// Rows 0 and 3 have a span number, rows 1 and 2 have values without one. The span box alone
// decides whether a row counts, so four typed rows give two loads.
TEST(ReadAllLoads, FilledRowsArePackedFromTheTopAndEmptyRowsLoseTheirValues)
{
    Model model = MakeBeam({5.0F, 6.0F});
    TypeLine(model, LoadGroup::G, LoadKind::Point, {0, {"1", "10", "2"}});
    TypeLine(model, LoadGroup::G, LoadKind::Point, {1, {"", "7", "1"}});
    TypeLine(model, LoadGroup::G, LoadKind::Point, {2, {"", "8", ""}});
    TypeLine(model, LoadGroup::G, LoadKind::Point, {3, {"2", "20", "3"}});
    ASSERT_FALSE(Read(model).Refused());

    // Table entries start at 1 while rows start at 0: row 0 becomes entry 1, and row 3 becomes
    // entry 2 because the two rows between are skipped.
    const LoadGroupTable& g = model.loadTables.G;
    EXPECT_EQ(g.PointCount, 2);
    EXPECT_EQ(g.PointSpan[1], 1);
    EXPECT_FLOAT_EQ(g.PointLoad[1], 10.0F);
    EXPECT_EQ(g.PointSpan[2], 2);
    EXPECT_FLOAT_EQ(g.PointPos[2], 3.0F);
    // The reading packs the table and not the boxes: row 1 ends up blank instead of taking the 20
    // from row 3. Moving the texts up is part of pressing OK in the window.
    for (const int row : {1, 2}) {
        EXPECT_EQ(model.loadFormTexts.G.PointLoad[static_cast<std::size_t>(row)].Text, "");
        EXPECT_EQ(model.loadFormTexts.G.PointPos[static_cast<std::size_t>(row)].Text, "");
    }
}

// The beam has three spans so that 2 and 3 are both valid numbers; rounding 2.5 upwards would then
// pass the span check and be caught by the stored value.
TEST(ReadAllLoads, SpanNumbersRoundHalfToEven)
{
    Model model = MakeBeam({5.0F, 6.0F, 5.0F});
    TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {0, {"2.5", "1"}});
    TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {1, {"2.7", "1"}});
    ASSERT_FALSE(Read(model).Refused());
    EXPECT_EQ(model.loadTables.Q1.UniformSpan[1], 2);
    EXPECT_EQ(model.loadTables.Q1.UniformSpan[2], 3);
}

// The factors come from MakeBeam: 1.35 for G and 1.5 for Q1. The loads sit on different spans, so
// that span 2 shows the sum and span 3 shows what a load of another kind does.
TEST(ReadAllLoads, SpanUniformSumAddsTheUniformLoadsTimesTheirGroupFactors)
{
    Model model = MakeBeam({5.0F, 6.0F, 5.0F});
    TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"2", "10"}});
    TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {0, {"2", "4"}});
    TypeLine(model, LoadGroup::Q2, LoadKind::Trapezoid, {0, {"3", "5", "5", "0", "2"}});
    // Without a reset before adding up, this value would survive, since nothing is typed on span
    // 1.
    model.loadTables.SpanUniformSum[1] = 99.0F; // a previous reading's value
    ASSERT_FALSE(Read(model).Refused());

    // 10 x 1.35 + 4 x 1.5 = 19.5 kN/m; trapezoidal loads do not count.
    const LoadTables& t = model.loadTables;
    EXPECT_FLOAT_EQ(t.SpanUniformSum[2], 19.5F);
    EXPECT_FLOAT_EQ(t.SpanUniformSum[1], 0.0F);
    EXPECT_FLOAT_EQ(t.SpanUniformSum[3], 0.0F);
    // Being loaded and having a uniform sum are separate: span 3 carries just a trapezoidal load,
    // so it is marked as loaded while its sum stays 0.
    EXPECT_FALSE(t.SpanLoaded[1]);
    EXPECT_TRUE(t.SpanLoaded[2]);
    EXPECT_TRUE(t.SpanLoaded[3]);
}

TEST(ReadAllLoads, SpanUniformSumUsesTheFactorsOfTheCombinationChecked)
{
    // G 10 and Q1 4 kN/m on span 2. The sum is the design load of the combination the beam is
    // checked for, so that the flange of a hat section is judged under the same load as its bending.
    struct Case {
        const char* annex;
        const char* rule;
        float expected;
    };
    const Case cases[] = {
        // Finland, class 2 (K = 1): 6.10a 1.35 G + 0.0001 Q = 13.5004; 6.10b 1.15 G + 1.5 Q = 17.5.
        {"Fin", "610a", 13.5004F},
        {"Fin", "610b", 17.5F},
        // Denmark, class 2: 6.10b 1.0 G + 1.5 Q = 16.
        {"Den", "610b", 16.0F},
        // Recommended values, psi0 = 0.7: 6.10b 1.1475 G + 1.5 Q = 17.475.
        {"Euc", "610b", 17.475F},
        // User factors of the b column: 1.2 G + 1.6 Q = 18.4.
        {"Use", "610b", 18.4F},
    };
    // The settings of every annex are filled in each round, and the annex code and rule pick the
    // ones that take effect. A sum that used another annex's values would miss its expected
    // number.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.annex) + " " + c.rule);
        Model model = MakeBeam({5.0F, 6.0F});
        DesignSettings& d = model.designSettings;
        d.AnnexCode = c.annex;
        d.FinlandSafetyClass = 2;
        d.DenmarkSafetyClass = 2;
        d.Psi0Q1Index = 5;
        d.Psi0Q2Index = 5;
        d.UserLoadFactorGUlsB = 1.2F;
        d.UserLoadFactorQ1UlsB = 1.6F;
        model.structureModel.CombinationRule = c.rule;
        // Must come after the settings above, from which it derives the factors, and before the
        // reading, which multiplies the loads by them.
        CalcLoadFactors(model);
        TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"2", "10"}});
        TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {0, {"2", "4"}});
        ASSERT_FALSE(Read(model).Refused());
        // The tolerance is finer than the 0.0004 that Q adds in the first Finnish case, so leaving
        // Q out of the sum would still be noticed.
        EXPECT_NEAR(model.loadTables.SpanUniformSum[2], c.expected, 1e-5);
    }
}

// No line is typed and self weight is left off; with self weight on, the permanent group would not
// count as empty.
TEST(ReadAllLoads, NoLoadsAtAllForceTheTotalLoadMethodAndClearTheDiagrams)
{
    Model model = MakeBeam({5.0F, 6.0F});
    // Starts from the pattern method, so the 1 expected below must have been set by the reading.
    model.structureModel.LoadCombinationMode = 2;
    const LoadReadingResult result = Read(model);
    ASSERT_FALSE(result.Refused());

    const LoadTables& t = model.loadTables;
    EXPECT_TRUE(t.NoPermanentLoads);
    EXPECT_TRUE(t.NoVariableLoads1);
    EXPECT_TRUE(t.NoVariableLoads2);
    EXPECT_TRUE(t.NoLoadsAtAll);
    EXPECT_TRUE(result.resultPicturesCleared);
    EXPECT_EQ(model.structureModel.LoadCombinationMode, 1);
    EXPECT_FALSE(t.Opt_loadcomb1Enabled);
    EXPECT_FALSE(t.Opt_loadcomb2Enabled);
    // Pictures and window flags are indexed in the order G, Q1, Q2.
    for (const LoadPictureState picture : result.pictures) {
        EXPECT_EQ(picture, LoadPictureState::Cleared);
    }
    // The imposed-load windows are hidden by a clean reading, the permanent-load window never.
    EXPECT_FALSE(result.windowHidden[0]);
    EXPECT_TRUE(result.windowHidden[1]);
    EXPECT_TRUE(result.windowHidden[2]);
}

// Mode 2 survives in one case: permanent load together with Q1 on two spans. Q2 does not stand in
// for Q1, as the three-span case shows, and Q1 without permanent load falls back to 1. On a single
// span opt1 stays available, while opt2 and cmd2 are switched off.
TEST(ReadAllLoads, CombinationChoicesFollowTheGroupsAndTheSpanCount)
{
    struct Case {
        const char* what;
        int spans;
        // Self weight counts as a permanent load without any line in the G window.
        bool selfWeight;
        bool g, q1, q2; // groups with a line
        int modeBefore;
        int mode;
        bool opt1, opt2, cmd2, noLoadsAtAll;
    };
    const Case cases[] = {
        {"self weight only", 2, true, false, false, false, 2, 1, false, false, true, false},
        {"G and Q2 on three spans", 3, false, true, false, true, 2, 1, false, false, true, false},
        {"G and Q1 on one span", 1, false, true, true, false, 1, 1, true, false, false, false},
        {"G and Q1 on two spans", 2, false, true, true, false, 2, 2, true, true, true, false},
        {"Q1 only on two spans", 2, false, false, true, false, 2, 1, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Round brackets give the number of spans and their common length. Loads are placed on
        // span 1, which exists in the one-span case too.
        Model model = MakeBeam(std::vector<float>(static_cast<std::size_t>(c.spans), 5.0F));
        model.structureModel.IncludeSelfWeight = c.selfWeight;
        model.structureModel.LoadCombinationMode = static_cast<int16_t>(c.modeBefore);
        // Switched on beforehand so that the single-span case proves the reading turns it off.
        model.loadTables.Cmd_loadcomb2Enabled = true;
        if (c.g) TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"1", "2"}});
        if (c.q1) TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {0, {"1", "4"}});
        if (c.q2) TypeLine(model, LoadGroup::Q2, LoadKind::Uniform, {0, {"1", "3"}});
        const LoadReadingResult result = Read(model);
        ASSERT_FALSE(result.Refused());
        EXPECT_EQ(model.structureModel.LoadCombinationMode, c.mode);
        EXPECT_EQ(model.loadTables.Opt_loadcomb1Enabled, c.opt1);
        EXPECT_EQ(model.loadTables.Opt_loadcomb2Enabled, c.opt2);
        EXPECT_EQ(model.loadTables.Cmd_loadcomb2Enabled, c.cmd2);
        EXPECT_EQ(model.loadTables.NoLoadsAtAll, c.noLoadsAtAll);
        EXPECT_EQ(model.loadTables.NoPermanentLoads, !c.g && !c.selfWeight);
        // The condition covers both terms before the question mark: self weight by itself is
        // enough to draw the permanent-load picture.
        EXPECT_EQ(result.pictures[0], c.g || c.selfWeight ? LoadPictureState::Drawn : LoadPictureState::Cleared);
        EXPECT_EQ(result.pictures[1], c.q1 ? LoadPictureState::Drawn : LoadPictureState::Cleared);
    }
}

// Both lengths are in fact given; the flag alone stops the drawing. The tables and group flags
// must still be filled, since they do not depend on a picture.
TEST(ReadAllLoads, AMissingSpanLengthReadsTheTablesButDrawsNothing)
{
    Model model = MakeBeam({5.0F, 6.0F});
    model.appState.SpanLengthMissing = true;
    TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"1", "2"}});
    TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {0, {"2", "4"}});
    const LoadReadingResult result = Read(model);
    ASSERT_FALSE(result.Refused());
    EXPECT_EQ(model.loadTables.G.UniformCount, 1);
    EXPECT_FALSE(model.loadTables.NoPermanentLoads);
    EXPECT_EQ(result.pictures[0], LoadPictureState::Cleared);
    EXPECT_EQ(result.pictures[1], LoadPictureState::Cleared);
}

// Builds a state in which old and new values can be told apart: the earlier Q1 table names span 2,
// the Q1 line typed now names span 1. Whatever the test finds afterwards shows how far the reading
// got.
TEST(ReadAllLoads, ARefusedPermanentLineStopsTheReadingBeforeTheImposedGroups)
{
    Model model = MakeBeam({5.0F, 6.0F});
    // Q1 tables and flags of an earlier reading.
    model.loadTables.Q1.UniformCount = 1;
    model.loadTables.Q1.UniformSpan[1] = 2;
    model.loadTables.NoVariableLoads1 = false;
    model.structureModel.LoadCombinationMode = 2;
    TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"1", "2"}});
    TypeLine(model, LoadGroup::G, LoadKind::Point, {0, {"1", "10", "2"}});
    TypeLine(model, LoadGroup::G, LoadKind::Point, {1, {"2", "10", "7"}}); // beyond the 6 m span
    TypeLine(model, LoadGroup::G, LoadKind::Point, {2, {"2", "10", "3"}});
    // Stands as a tripwire: had the reading gone on to Q1, a second message would have been
    // recorded.
    TypeLine(model, LoadGroup::Q1, LoadKind::Uniform, {0, {"1", "0"}});   // would be refused too

    RecordingMessageBox messages;
    const LoadReadingResult result = ReadAllLoads(model, messages);
    ASSERT_TRUE(result.Refused());
    EXPECT_EQ(result.refusal->group, LoadGroup::G);
    // The same line in two countings: row 1 in the window is entry 2 in the table.
    EXPECT_EQ(result.refusal->row, 1);
    EXPECT_EQ(result.refusal->entry, 2);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].text, "c > lenght of span");

    const LoadTables& t = model.loadTables;
    EXPECT_TRUE(t.LoadInputError);
    // The refused line is counted and stored; the rows below it are not read.
    EXPECT_EQ(t.G.PointCount, 2);
    // The rejected 7 m is left in the table, so after a refusal the tables must not be taken as a
    // set of valid loads; LoadInputError tells the two states apart.
    EXPECT_FLOAT_EQ(t.G.PointPos[2], 7.0F);
    EXPECT_TRUE(t.SpanLoaded[2]); // its span number had passed
    // Only the accepted load reached the stations.
    EXPECT_EQ(t.GPointCountPerSpan[1], 2);
    EXPECT_EQ(t.GPointCountPerSpan[2], 0);
    // Q1 was not read: its tables, flag and picture stay; the combination choice is untouched.
    EXPECT_EQ(t.Q1.UniformCount, 1);
    EXPECT_EQ(t.Q1.UniformSpan[1], 2);
    EXPECT_FALSE(t.NoVariableLoads1);
    EXPECT_EQ(model.structureModel.LoadCombinationMode, 2);
    // Cleared means that the group was reached and failed; Unchanged means that the reading
    // stopped before it. Q2 has no line typed, and still keeps its picture.
    EXPECT_EQ(result.pictures[0], LoadPictureState::Cleared);
    EXPECT_EQ(result.pictures[1], LoadPictureState::Unchanged);
    EXPECT_EQ(result.pictures[2], LoadPictureState::Unchanged);
    EXPECT_FALSE(result.windowHidden[1]);
}

// The counterpart of the refusal in G: work done for the earlier group is kept, so G is drawn
// although the reading as a whole is refused.
TEST(ReadAllLoads, ARefusedImposedLineKeepsItsWindowOpenAfterGWasRead)
{
    Model model = MakeBeam({5.0F, 6.0F});
    TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"1", "2"}});
    // Span 2 exists and 3 m lies within its 6 m, which leaves the zero moment as the reason for
    // the refusal.
    TypeLine(model, LoadGroup::Q1, LoadKind::Moment, {0, {"2", "0", "3"}});
    const LoadReadingResult result = Read(model);
    ASSERT_TRUE(result.Refused());
    EXPECT_EQ(result.refusal->group, LoadGroup::Q1);
    EXPECT_EQ(result.pictures[0], LoadPictureState::Drawn);
    EXPECT_EQ(result.pictures[1], LoadPictureState::Cleared);
    EXPECT_EQ(result.pictures[2], LoadPictureState::Unchanged);
    EXPECT_FALSE(result.windowHidden[1]);
}

// Each concentrated load adds two stations, one at its position and one 0.001 m before it, so that
// the jump in shear or moment has a value on both sides. The lists are kept per group and per
// kind, while the stations of a span gather them all.
TEST(ReadAllLoads, ConcentratedLoadsOfEachGroupBecomeStationsInTheirOwnLists)
{
    // Span 1 of 5 m: Q1 point load at 1.0 m, Q2 point load at 2.0 m; span 2 of 6 m: two Q2 point
    // loads at 1.5 and 3.0 m and a G moment at 1.234 m.
    Model model = MakeBeam({5.0F, 6.0F});
    TypeLine(model, LoadGroup::Q1, LoadKind::Point, {0, {"1", "10", "1.0"}});
    TypeLine(model, LoadGroup::Q2, LoadKind::Point, {0, {"1", "10", "2.0"}});
    TypeLine(model, LoadGroup::Q2, LoadKind::Point, {1, {"2", "5", "1.5"}});
    TypeLine(model, LoadGroup::Q2, LoadKind::Point, {2, {"2", "5", "3.0"}});
    TypeLine(model, LoadGroup::G, LoadKind::Moment, {0, {"2", "4", "1.234"}});
    ASSERT_FALSE(Read(model).Refused());

    const LoadTables& t = model.loadTables;
    // Counts positions and not loads: one Q1 load on span 1 gives 2, and the two Q2 loads on span
    // 2 give 4.
    EXPECT_EQ(t.Q1PointCountPerSpan[1], 2);
    EXPECT_EQ(t.Q2PointCountPerSpan[1], 2);
    EXPECT_EQ(t.Q2PointCountPerSpan[2], 4);
    EXPECT_FLOAT_EQ(t.Q2PointPosPerSpan[2][1], 1.499F);
    EXPECT_FLOAT_EQ(t.Q2PointPosPerSpan[2][2], 1.5F);
    EXPECT_FLOAT_EQ(t.Q2PointPosPerSpan[2][3], 2.999F);
    EXPECT_FLOAT_EQ(t.Q2PointPosPerSpan[2][4], 3.0F);
    EXPECT_EQ(t.GMomentCountPerSpan[2], 2);

    for (const float x : {0.999F, 1.0F, 1.999F, 2.0F}) {
        EXPECT_TRUE(HasStation(model, 1, x)) << x;
    }
    // One value from each source on span 2: the G moment supplies 1.233 and 1.234, the Q2 point
    // loads 1.499 and 2.999.
    for (const float x : {1.233F, 1.234F, 1.499F, 2.999F}) {
        EXPECT_TRUE(HasStation(model, 2, x)) << x;
    }
    // 1.0 and 2.0 coincide with regular stations (steps of 0.1 m) and merge with them: 51 + 2.
    EXPECT_EQ(model.analysisResults.StationCount[1], 53);
    const auto& x1 = model.analysisResults.StationX[1];
    // Stations 1 and 2 are the two ends of the span, so the ascending order starts at station 3.
    // Code that walks the span from left to right cannot simply count up from 1.
    EXPECT_TRUE(std::is_sorted(x1.begin() + 3, x1.begin() + 1 + model.analysisResults.StationCount[1]));
    // The stations for the table have a count of their own, which stays apart from the 53 used in
    // the analysis.
    EXPECT_EQ(model.analysisResults.TableStationCount[1], 11);
}

// Reads the same model twice to show that the stations are built anew each time. If they were
// merely added to, those of a removed load would stay in the beam.
TEST(ReadAllLoads, AReadingWithoutConcentratedLoadsLeavesTheRegularStations)
{
    Model model = MakeBeam({5.0F, 6.0F});
    TypeLine(model, LoadGroup::G, LoadKind::Point, {0, {"1", "10", "2.25"}});
    ASSERT_FALSE(Read(model).Refused());
    // 2.25 m is no multiple of the 0.1 m step, so both 2.249 and 2.25 are new: 51 + 2. A load at
    // 2.0 m would have added one.
    EXPECT_EQ(model.analysisResults.StationCount[1], 53);

    // Emptying the span box is enough to remove the load, even though its value boxes are still
    // filled.
    model.loadFormTexts.G.PointSpan[0].Text.clear();
    TypeLine(model, LoadGroup::G, LoadKind::Uniform, {0, {"1", "2"}});
    ASSERT_FALSE(Read(model).Refused());
    EXPECT_EQ(model.analysisResults.StationCount[1], 51);
    EXPECT_EQ(model.analysisResults.StationCount[2], 51);
    EXPECT_EQ(model.loadTables.GPointCountPerSpan[1], 0);
}

// Runs the same steps for G and Q1 and pins down one difference: a clean reading turns the boxes
// of Q1 white again but leaves those of G as they are. Sharing one colour routine between the
// groups would change one of the two.
TEST(ReadAllLoads, BoxColoursOfPassingRulesAndEmptyLinesDifferBetweenGAndTheImposedGroups)
{
    for (const LoadGroup group : {LoadGroup::G, LoadGroup::Q1}) {
        SCOPED_TRACE(testing::GroupName(group));
        Model model = MakeBeam({5.0F, 6.0F});
        LoadGroupTexts& texts = GroupTexts(model.loadFormTexts, group);
        TypeLine(model, group, LoadKind::Uniform, {0, {"1", "2"}});
        // Two ways for a box to be green before the reading: on a line that now passes, and on a
        // line that is skipped because it has no span number.
        texts.UniformSpan[0].BackColor = LoadBoxGreen;    // left green by an earlier refusal
        texts.TrapezoidStart[3].BackColor = LoadBoxGreen; // on a line whose span box is now empty
        texts.TrapezoidStart[3].Text = "1.00";
        ASSERT_FALSE(Read(model).Refused());
        const uint32_t expected = group == LoadGroup::G ? LoadBoxGreen : LoadBoxWhite;
        EXPECT_EQ(texts.UniformSpan[0].BackColor, expected);
        EXPECT_EQ(texts.TrapezoidStart[3].BackColor, expected);
        // The stray text goes in both groups; the difference concerns the colour alone.
        EXPECT_EQ(texts.TrapezoidStart[3].Text, "");
    }
}

// Uniform lines must follow each other without a gap, unlike point lines, which are packed. Row 0
// is empty here, so the valid entry in row 1 is refused.
TEST(ReadAllLoads, AGapAboveAUniformLineEmptiesItsSpanBox)
{
    Model model = MakeBeam({5.0F, 6.0F});
    TypeLine(model, LoadGroup::G, LoadKind::Uniform, {1, {"2", "3"}});
    const LoadReadingResult result = Read(model);
    ASSERT_TRUE(result.Refused());
    EXPECT_EQ(result.refusal->message, 112);
    // The typed span number is removed, so reading again without typing anything would not meet
    // the same refusal.
    EXPECT_EQ(model.loadFormTexts.G.UniformSpan[1].Text, "");
    EXPECT_EQ(model.loadFormTexts.G.UniformSpan[1].BackColor, LoadBoxWhite); // focus only, on the row above
}

} // namespace
} // namespace zarvel
