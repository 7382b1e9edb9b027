// The load windows as data: their layout in twips, tab order and captions, and what leaving a
// box, Enter, deleting a span number and "Remove all loads" do to the load texts and tables.
#include "loads/LoadFormEditing.h"
#include "loads/LoadWindowLayout.h"

#include "LoadTestBeam.h"
#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// A main window of 15360 x 10800 twips (1024 x 720 pixels at 96 dpi) standing at 1500 twips.
const TwipsRect MainWindow{1500, 3000, 15360, 10800};

// The main window's left (1500) and top (3000) differ, so that a swapped offset would show. The
// left enters the result, 5263.2, while the top does not: 0.08 x 10800 = 864 without the 3000.
// Controls are placed from the corner of their own window or frame, which is why no 1500 appears
// in their expected values.
TEST(LoadWindowLayout, PlacesTheWindowAndItsLinesFromTheMainWindow)
{
    const LoadWindowLayout g = LayoutLoadWindow(LoadGroup::G, MainWindow);
    // W = 0.51 x 15360 = 7833.6, centred: 1500 + 7680 - 3916.8; the top at 8 % of the main
    // window's height from the screen top, wherever the main window stands.
    EXPECT_DOUBLE_EQ(g.window.width, 7833.6);
    // The height is 0.9 x 10800 = 9720. The tops of the box lines checked further down are built
    // from shares of this figure, so a change here moves them too.
    EXPECT_DOUBLE_EQ(g.window.height, 9720);
    EXPECT_DOUBLE_EQ(g.window.left, 1500 + 7680 - 3916.8);
    EXPECT_DOUBLE_EQ(g.window.top, 864);
    // OK at 0.1 W, 0.05 H; "Remove all loads" 200 twips to its right (100 in the Q1 window).
    EXPECT_DOUBLE_EQ(g.controls.At("Cmdok_e").left, 783.36);
    // 855 is the width of the OK button: its right edge lies at 1638.36, and the gap of 200 puts
    // the second button at 1838.36.
    EXPECT_DOUBLE_EQ(g.controls.At("cmd_e_last_clear").left, 783.36 + 855 + 200);
    const LoadWindowLayout q1 = LayoutLoadWindow(LoadGroup::Q1, MainWindow);
    EXPECT_DOUBLE_EQ(q1.controls.At("cmd_n_last_clear").left, 783.36 + 855 + 100);
    EXPECT_DOUBLE_EQ(LayoutLoadWindow(LoadGroup::Q2, MainWindow).controls.At("cmd_n_last_clear").left,
                     783.36 + 855 + 200);

    // Uniform lines 300 apart, 322 high (overlapping by 22); the other frames 355 apart, 375 high.
    const double hj = 0.22 * 9720;
    // hj is 2138.4, so the first uniform line starts at 213.84 + 364 = 577.84 twips. The number
    // ending a box name is its row, counted from 0.
    EXPECT_DOUBLE_EQ(g.controls.At("TxtfeltE_j_0").top, 0.1 * hj + 364);
    EXPECT_DOUBLE_EQ(g.controls.At("TxtQE_j_1").top - g.controls.At("TxtQE_j_0").top, 300);
    EXPECT_DOUBLE_EQ(g.controls.At("TxtQE_j_1").height, 322);
    EXPECT_DOUBLE_EQ(g.controls.At("TxtcE_9").top - g.controls.At("TxtcE_8").top, 355);
    EXPECT_DOUBLE_EQ(g.controls.At("TxtcE_9").height, 375);
    // The q2 heading of the G window is wider; the boxes keep their fixed places.
    EXPECT_DOUBLE_EQ(g.controls.At("Lblq2_t").width, 855);
    EXPECT_DOUBLE_EQ(q1.controls.At("Lblq2_t").width, 735);
    const LoadWindowLayout q2 = LayoutLoadWindow(LoadGroup::Q2, MainWindow);
    // Row 5 is the sixth moment line: 0.28 x 0.37 x 9720 = 1006.992, plus 360, plus five line
    // steps of 355, gives 3141.992.
    EXPECT_DOUBLE_EQ(q2.controls.At("TxtdN_2_5").top, 0.28 * 0.37 * 9720 + 360 + 5 * 355);
    EXPECT_DOUBLE_EQ(q2.controls.At("TxtQ1N_2_t_3").left, 840);
    EXPECT_EQ(g.smallFontBoxes, std::vector<std::string>{"TxtbE_t_1"});
    EXPECT_EQ(g.controls.Entry("Lbld_m").text, " x ");
    EXPECT_EQ(q1.controls.Entry("Lbld_m").text, " x");
}

// Walks the controls of all three windows and compares each with its container, so a new control
// or a changed share that spills over an edge fails here without a number of its own being listed.
TEST(LoadWindowLayout, EveryControlLiesInsideItsFrameAndTheFramesInsideTheWindow)
{
    for (const LoadGroup group : {LoadGroup::G, LoadGroup::Q1, LoadGroup::Q2}) {
        const LoadWindowLayout w = LayoutLoadWindow(group, MainWindow);
        for (const ControlEntry& entry : w.controls.Entries()) {
            // An empty parent means that the control stands on the window itself. The window is
            // given the origin 0, 0 instead of its place on the screen because entries are
            // measured from their container's corner; that is also why a right edge can be
            // compared directly with a width.
            const TwipsRect container =
                entry.parent.empty() ? TwipsRect{0, 0, w.window.width, w.window.height} : w.controls.At(entry.parent);
            // The name is printed because the loop covers many controls and the numbers alone
            // would not tell which one sticks out.
            EXPECT_LE(entry.rect.Right(), container.width) << entry.name;
            EXPECT_LE(entry.rect.Bottom(), container.height) << entry.name;
        }
    }
    // The point frame's tenth line ends at 0.27 x 0.55 x 9720 + 360 + 9 x 355 + 375 = 5373.4 twips,
    // below the frame's 0.55 x 9720 = 5346: the frame holds it with 90 twips to spare.
    EXPECT_NEAR(LayoutLoadWindow(LoadGroup::G, MainWindow).controls.At("Fra_punkt").height, 5373.42 + 90, 1e-6);
}

// The order is checked at the first box of each block instead of box by box. A block starts where
// the box counts before it end: trapezoidal at 10, moment at 10 + 50 = 60, point at 60 + 18 = 78
// and the buttons at 78 + 30 = 108. Adding a row or a column to one frame shifts the later
// indexes.
TEST(LoadWindowLayout, TabOrderRunsUniformTrapezoidalMomentPointThenTheButtons)
{
    const LoadWindowLayout w = LayoutLoadWindow(LoadGroup::Q1, MainWindow);
    // 5 x 2 + 10 x 5 + 6 x 3 + 10 x 3 boxes, then the two buttons.
    ASSERT_EQ(w.tabOrder.size(), 108U + 2U);
    EXPECT_EQ(w.tabOrder[0], "TxtfeltN_j_0");
    // Within a line the span box comes before its value boxes, so index 1 is still on row 0.
    EXPECT_EQ(w.tabOrder[1], "TxtQN_j_0");
    EXPECT_EQ(w.tabOrder[10], "TxtfeltN_t_0");
    EXPECT_EQ(w.tabOrder[60], "TxtfeltN_m_0");
    EXPECT_EQ(w.tabOrder[78], "TxtfeltN_p_0");
    // The clearing button comes before OK, so tabbing onwards from the last point box reaches it
    // first.
    EXPECT_EQ(w.tabOrder[108], "cmd_n_last_clear");
    EXPECT_EQ(w.tabOrder[109], "Cmdok_n");
}

TEST(LoadWindowLayout, CaptionsOfBothLanguagesKeepTheirOwnSpelling)
{
    // Looks a caption up by its control name, so the tests do not depend on the order of the list.
    // The fallback is wrapped in std::string because both returns of the lambda must have the same
    // type; a missing control then fails with a readable text.
    const auto find = [](const auto& captions, const std::string& control) {
        for (const auto& [name, text] : captions) {
            if (name == control) return text;
        }
        return std::string("<none>");
    };
    const auto gEng = LoadWindowCaptions(LoadGroup::G, "Eng");
    // Texts are compared character by character, so the blank in front of "Span" below is part of
    // the caption.
    EXPECT_EQ(find(gEng, "frm_Z_egenlast"), "Permanent loads (G)");
    EXPECT_EQ(find(gEng, "Fra_trap"), "Trapezoidal loads (kN/m, m)");
    EXPECT_EQ(find(gEng, "Lblf_p"), " Span");
    const auto gNor = LoadWindowCaptions(LoadGroup::G, "Nor");
    EXPECT_EQ(find(gNor, "Fra_jevn"), "Jevn fordelte laster (kN/m)");
    EXPECT_EQ(find(gNor, "Fra_mom"), "Moment laster (kNm, m)");
    // Any code other than exactly "Eng" is Norwegian.
    const auto q1 = LoadWindowCaptions(LoadGroup::Q1, "eng");
    EXPECT_EQ(find(q1, "frm_Z_nyttelast"), "Variabel last (Q1)");
    EXPECT_EQ(find(q1, "Fra_jevn"), "Jevn fordelte laster kN/m)");
    EXPECT_EQ(find(q1, "Fra_mom"), "Moment laster (kNm ,m)");
    EXPECT_EQ(find(q1, "cmd_n_last_clear"), "Fjern alle laster");
    EXPECT_EQ(find(LoadWindowCaptions(LoadGroup::Q2, "Nor"), "frm_Z_nyttelast_2"), "Variabel last (Q2)");
}

// One typed text and what leaving the box must make of it. The shown text is separate from the
// typed one because both accepted and refused input may be rewritten: "2.7" becomes "3", and the
// refused "0.4" becomes "0".
struct StoreCase {
    LoadColumn column;
    const char* typed;
    const char* shown;
    bool accepted;
    const char* message; // text of the message shown, or "" for none
};

// The parameterised fixture runs each case as a test of its own with a new model, so a refusal in
// one case cannot leave its error flag to the next.
class StoreBox : public ::testing::TestWithParam<StoreCase> {};

// The table entries for this line are filled beforehand with 7 and 1.5. These values are
// recognisable afterwards, so the test can tell a refusal that kept the old entry from one that
// wrote a zero.
TEST_P(StoreBox, LeavingABoxStoresOrRefusesItsText)
{
    const StoreCase c = GetParam();
    Model model = testing::MakeBeam({5.0F});
    RecordingMessageBox messages;
    LoadGroupTable& t = model.loadTables.Q1;
    t.UniformSpan[3] = 7;
    t.PointPos[3] = 1.5F;
    // The same row and column are passed to StoreLoadBox below; the reference lets the test see
    // the text and colour which that call writes back.
    LoadBox& box = *model.loadFormTexts.Q1.Box(c.column, 2);
    box.Text = c.typed;
    const LoadBoxOutcome outcome = StoreLoadBox(model, messages, LoadGroup::Q1, c.column, 2);
    EXPECT_EQ(outcome.accepted, c.accepted);
    EXPECT_EQ(box.Text, c.shown);
    EXPECT_EQ(box.BackColor, c.accepted ? LoadBoxWhite : LoadBoxGreen);
    // The flag starts out false here, so an accepted text must leave it false and a refused one
    // must raise it, even when no message is shown.
    EXPECT_EQ(model.loadTables.LoadInputError, !c.accepted);
    if (std::string(c.message).empty()) EXPECT_TRUE(messages.messages.empty());
    else {
        // An assertion that stops the test is needed, since the next line reads element 0.
        ASSERT_EQ(messages.messages.size(), 1U);
        EXPECT_EQ(messages.messages[0].text, c.message);
    }
    // Line 3 (row 2) writes entry 3; a refused entry keeps the value it had; the G and Q2 tables
    // are never touched.
    if (c.column == LoadColumn::UniformSpan) {
        // The conversion runs for accepted cases alone. That matters because std::stoi would throw
        // on the refused text "one".
        const int16_t expected = c.accepted ? static_cast<int16_t>(std::stoi(c.shown)) : 7;
        EXPECT_EQ(t.UniformSpan[3], expected);
    } else {
        // The value as typed; the box shows it with two decimals.
        EXPECT_FLOAT_EQ(t.PointPos[3], c.accepted ? std::stof(c.typed) : 1.5F);
    }
    EXPECT_EQ(model.loadTables.G.UniformSpan[3], 0);
    EXPECT_FLOAT_EQ(model.loadTables.Q2.PointPos[3], 0.0F);
}

// "0.4" is rounded to 0 before the check for a positive number, so the box shows "0" and is
// refused. "40000" exceeds the int16_t limit of 32767 and turns green without a message. Positions
// are not checked for sign at this point, so "-2" is stored. "1e40" is too large for a float and
// gets the same message as text that is no number.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, StoreBox,
    ::testing::Values(StoreCase{LoadColumn::UniformSpan, "2.7", "3", true, ""},
                      StoreCase{LoadColumn::UniformSpan, "2.5", "2", true, ""}, // half to even
                      StoreCase{LoadColumn::UniformSpan, "3.5", "4", true, ""},
                      StoreCase{LoadColumn::UniformSpan, "0.4", "0", false, "Number is  <= 0 "},
                      StoreCase{LoadColumn::UniformSpan, "-1", "-1", false, "Number is  <= 0 "},
                      StoreCase{LoadColumn::UniformSpan, "40000", "40000", false, ""},
                      StoreCase{LoadColumn::UniformSpan, "one", "one", false, "Input string mismatch "},
                      StoreCase{LoadColumn::PointPos, "1.234", "1.23", true, ""},
                      StoreCase{LoadColumn::PointPos, "-2", "-2.00", true, ""},
                      StoreCase{LoadColumn::PointPos, "12kN", "12kN", false, "Input string mismatch "},
                      StoreCase{LoadColumn::PointPos, "1e40", "1e40", false, "Input string mismatch "}));

// Row 0 belongs to entry 1. An empty box counts as accepted and turns white, yet the stored 3.0 is
// not replaced by zero, and the error flag raised earlier stays up: leaving an empty box does not
// settle a refusal made elsewhere.
TEST(LoadBoxes, AnEmptyBoxStoresNothingAndKeepsAnEarlierRefusal)
{
    Model model = testing::MakeBeam({5.0F});
    RecordingMessageBox messages;
    model.loadTables.LoadInputError = true;
    model.loadTables.G.UniformLoad[1] = 3.0F;
    LoadBox& box = model.loadFormTexts.G.UniformLoad[0];
    box.BackColor = LoadBoxGreen;
    EXPECT_TRUE(StoreLoadBox(model, messages, LoadGroup::G, LoadColumn::UniformLoad, 0).accepted);
    EXPECT_EQ(box.BackColor, LoadBoxWhite);
    EXPECT_TRUE(model.loadTables.LoadInputError);
    EXPECT_FLOAT_EQ(model.loadTables.G.UniformLoad[1], 3.0F);
}

// A starting box, whether it holds text, and where Enter must lead. When toOk is set the move
// carries no box, and the two target fields are mere fillers.
struct WalkCase {
    LoadGroup group;
    LoadColumn column;
    int row;
    bool empty;
    bool toOk;
    LoadColumn target;
    int targetRow;
};

class EnterWalk : public ::testing::TestWithParam<WalkCase> {};

// The one box under test is the sole box that may hold text in this new model, so each step is
// decided by its group, column, row and own content.
TEST_P(EnterWalk, EnterMovesAlongTheLinesAndFrames)
{
    const WalkCase c = GetParam();
    Model model;
    LoadBox* box = GroupTexts(model.loadFormTexts, c.group).Box(c.column, c.row);
    box->Text = c.empty ? "" : "1";
    const LoadEnterMove move = NextLoadBoxOnEnter(model, c.group, c.column, c.row);
    ASSERT_TRUE(move.moves);
    // Stops the test on a mismatch, because the lines below read the optional box.
    ASSERT_EQ(!move.box.has_value(), c.toOk);
    if (!c.toOk) {
        EXPECT_EQ(move.box->column, c.target);
        EXPECT_EQ(move.box->row, c.targetRow);
    }
}

using C = LoadColumn;
// An empty span box ends its frame: uniform goes to trapezoidal, trapezoidal to moment, point to
// OK. A filled line runs to the right and then to the next row, as from load row 3 to span row 4.
// After the last trapezoidal line the groups part: G goes on to the moments, Q1 and Q2 straight to
// the points. The empty start box in row 5 still moves to its neighbour, so an empty value box
// does not end the frame.
INSTANTIATE_TEST_SUITE_P(
    Walk, EnterWalk,
    ::testing::Values(WalkCase{LoadGroup::G, C::UniformSpan, 0, true, false, C::TrapezoidSpan, 0},
                      WalkCase{LoadGroup::G, C::UniformSpan, 2, false, false, C::UniformLoad, 2},
                      WalkCase{LoadGroup::G, C::UniformLoad, 3, false, false, C::UniformSpan, 4},
                      WalkCase{LoadGroup::G, C::UniformLoad, 4, false, false, C::TrapezoidSpan, 0},
                      WalkCase{LoadGroup::Q1, C::TrapezoidSpan, 4, true, false, C::MomentSpan, 0},
                      WalkCase{LoadGroup::G, C::TrapezoidEnd, 9, false, false, C::MomentSpan, 0},
                      WalkCase{LoadGroup::Q1, C::TrapezoidEnd, 9, false, false, C::PointSpan, 0},
                      WalkCase{LoadGroup::Q2, C::TrapezoidEnd, 9, false, false, C::PointSpan, 0},
                      WalkCase{LoadGroup::G, C::TrapezoidStart, 5, true, false, C::TrapezoidEnd, 5},
                      WalkCase{LoadGroup::G, C::MomentPos, 5, false, false, C::PointSpan, 0},
                      WalkCase{LoadGroup::Q2, C::PointSpan, 7, true, true, C::PointSpan, 0},
                      WalkCase{LoadGroup::G, C::PointPos, 8, false, false, C::PointSpan, 9},
                      WalkCase{LoadGroup::G, C::PointPos, 9, false, true, C::PointSpan, 0}));

// Follows the change of a span box's text, which happens before any reading. The steps build on
// each other: uniform row 0 must still hold "2.00" when the last two cases reach it.
TEST(LoadBoxes, DeletingASpanNumberBlanksItsLine)
{
    Model model;
    LoadGroupTexts& g = model.loadFormTexts.G;
    for (int row : {0, 3}) {
        g.UniformSpan[static_cast<std::size_t>(row)] = {"1", LoadBoxGreen};
        g.UniformLoad[static_cast<std::size_t>(row)].Text = "2.00";
    }
    // Row 2 of the boxes pairs with table entry 3, which is filled below to show that blanking the
    // texts leaves the table alone.
    g.TrapezoidSpan[2] = {"1", LoadBoxGreen};
    for (auto* column : {&g.TrapezoidLoadStart, &g.TrapezoidLoadEnd, &g.TrapezoidStart, &g.TrapezoidEnd})
        (*column)[2].Text = "1.00";
    model.loadTables.G.TrapezoidLoadStart[3] = 1.0F;

    SetLoadBoxText(model, LoadGroup::G, C::TrapezoidSpan, 2, "  "); // blanks count as deleted here
    for (auto* column : {&g.TrapezoidLoadStart, &g.TrapezoidLoadEnd, &g.TrapezoidStart, &g.TrapezoidEnd})
        EXPECT_EQ((*column)[2].Text, "");
    EXPECT_EQ(g.TrapezoidSpan[2].BackColor, LoadBoxWhite);
    EXPECT_FLOAT_EQ(model.loadTables.G.TrapezoidLoadStart[3], 1.0F); // nothing stored until read

    // The fourth uniform line keeps its span box's colour.
    SetLoadBoxText(model, LoadGroup::G, C::UniformSpan, 3, "");
    EXPECT_EQ(g.UniformLoad[3].Text, "");
    EXPECT_EQ(g.UniformSpan[3].BackColor, LoadBoxGreen);
    // Typing a new number, and any change while a project loads, blanks nothing.
    SetLoadBoxText(model, LoadGroup::G, C::UniformSpan, 0, "2");
    EXPECT_EQ(g.UniformLoad[0].Text, "2.00");
    // While a project loads, boxes are filled one after another, so an empty span box must not
    // wipe values. The same deletion that blanked row 3 has no effect on row 0 under this flag.
    model.appState.LoadingInProgress = true;
    SetLoadBoxText(model, LoadGroup::G, C::UniformSpan, 0, "");
    EXPECT_EQ(g.UniformLoad[0].Text, "2.00");
}

// Presses OK twice on the same window: first with a line the beam cannot take, then with that line
// corrected. The second press works on the texts as the first one compacted them.
TEST(LoadWindowOk, CompactsReadsAndKeepsTheWindowOpenOnARefusedLine)
{
    Model model = testing::MakeBeam({5.0F, 5.0F});
    RecordingMessageBox messages;
    LoadGroupTexts& q1 = model.loadFormTexts.Q1;
    // Point lines 2, -, 1, -, 3 become 2, 1, 3 with their own values.
    const char* spans[] = {"2", "", "1", "", "3"};
    for (int row = 0; row < 5; ++row) {
        q1.PointSpan[static_cast<std::size_t>(row)].Text = spans[row];
        // Each row gets its own load, 1.00 to 5.00, so a value left behind by its span number
        // would show: the load 3.00 must arrive in row 1 together with span 1.
        q1.PointLoad[static_cast<std::size_t>(row)].Text = std::to_string(row + 1) + ".00";
        q1.PointPos[static_cast<std::size_t>(row)].Text = "2.00";
    }
    // Left true as if an earlier reading had found an overlap; pressing OK must reset it even
    // though the reading ends in a refusal.
    model.loadTables.TrapezoidOverlapFound = true;
    LoadWindowOkOutcome ok = PressLoadWindowOk(model, messages, LoadGroup::Q1);
    EXPECT_EQ(q1.PointSpan[1].Text, "1");
    EXPECT_EQ(q1.PointLoad[1].Text, "3.00");
    EXPECT_EQ(q1.PointSpan[3].Text, "");
    // Span 3 of a two-span beam: refused (163), the window stays, nothing recalculated.
    EXPECT_TRUE(ok.keepOpen);
    EXPECT_FALSE(ok.recalculate);
    ASSERT_TRUE(ok.reading.refusal.has_value());
    EXPECT_EQ(ok.reading.refusal->message, 163);
    EXPECT_FALSE(model.loadTables.TrapezoidOverlapFound);

    // The faulty line was typed in row 4 but stands in row 2 after the compaction, so it is
    // corrected there.
    q1.PointSpan[2].Text = "2";
    q1.PointPos[2].Text = "3.00";
    ok = PressLoadWindowOk(model, messages, LoadGroup::Q1);
    EXPECT_FALSE(ok.keepOpen);
    EXPECT_TRUE(ok.recalculate);
    EXPECT_EQ(model.loadTables.Q1.PointCount, 3);
    // The texts are the ones just accepted; loading alone holds the recalculation back.
    model.appState.LoadingInProgress = true;
    EXPECT_FALSE(PressLoadWindowOk(model, messages, LoadGroup::Q1).recalculate);
}

// Uses the last moment line, row 5 and entry 6, so a clearing loop that stops one short would
// leave it behind. Texts, entries and count must go together, or a later reader would find a count
// without loads.
TEST(LoadWindowOk, RemoveAllLoadsEmptiesOnlyItsGroup)
{
    Model model = testing::MakeBeam({5.0F});
    model.loadFormTexts.Q2.MomentSpan[5].Text = "1";
    model.loadTables.Q2.MomentCount = 1;
    model.loadTables.Q2.MomentLoad[6] = 4.0F;
    model.loadFormTexts.Q1.MomentSpan[5].Text = "1";
    ClearLoadGroup(model, LoadGroup::Q2);
    EXPECT_EQ(model.loadFormTexts.Q2.MomentSpan[5].Text, "");
    EXPECT_EQ(model.loadTables.Q2.MomentCount, 0);
    EXPECT_FLOAT_EQ(model.loadTables.Q2.MomentLoad[6], 0.0F);
    EXPECT_EQ(model.loadFormTexts.Q1.MomentSpan[5].Text, "1");
}

} // namespace
} // namespace zarvel
