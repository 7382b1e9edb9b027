// Tests of the explanation figures of the two combination methods on a recording surface: the load
// rows with their loaded spans, colours and labels, the beam with its span numbers and support
// lines, the titles and captions in both languages, and the window layouts.
#include "graphics/CombinationDiagrams.h"
#include "graphics/GraphicsFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zarvel {
namespace {

using testing::HasLine;
using testing::Kind;
using testing::Op;

// Draws both figures onto recording surfaces and compares the recorded boxes, circles, lines and
// texts with coordinates worked out by hand. Each figure test that checks positions sets a 0 to
// 100 scale with y pointing up before it draws, so later load rows have smaller y. BlockRows
// condenses the boxes into rows sorted from the top down, and the tests step through these beside
// a list of expected spans and colours. The window tests need no surface: they pass rectangles in
// twips to the layout functions and check the results arithmetically.
constexpr Color Blue = Rgb(0, 0, 255);
constexpr Color Green = Rgb(0, 255, 0);
constexpr Color Silver = Rgb(192, 192, 192);

// The boxes of a figure by the y of their lower edge: the spans they cover (from x0 and the span
// width) and their fill colours.
struct BlockRow {
    // A set, so two boxes drawn over the same span of one row count once.
    std::set<int> spans;
    // A row drawn in two colours keeps both here and then fails the comparison with a one-colour
    // set.
    std::set<Color> fills;
};
// The std::greater ordering puts the highest row first, which lets callers walk from the G row
// downwards. points[0] is taken as the lower left corner and points[1] as the upper right one.
// Mismatches are reported with EXPECT, so the remaining boxes are still collected.
std::map<double, BlockRow, std::greater<>> BlockRows(const RecordingDrawingSurface& s, double x0, double w, double h)
{
    std::map<double, BlockRow, std::greater<>> rows;
    for (const Op* box : s.OfKind(Kind::Box)) {
        const double left = box->points[0].x;
        const double bottom = box->points[0].y;
        EXPECT_NEAR(box->points[1].x - left, w, 1e-4);
        EXPECT_NEAR(box->points[1].y - bottom, h, 1e-4);
        EXPECT_EQ(box->color, ColorBlack) << "outline";
        EXPECT_TRUE(box->filled);
        // Turns the left edge into a span number counted from 1: with x0 = 28 and w = 15.2, a box
        // at 58.4 gives 30.4 / 15.2 + 1 = 3. As each box must be one span wide, a load over two
        // adjacent spans appears as two boxes.
        const double span = (left - x0) / w + 1;
        EXPECT_NEAR(span, std::round(span), 1e-3) << "a box starts at a span start";
        // The key is rounded to a thousandth so that rounding noise in the y of boxes in one row
        // does not split them into two rows.
        rows[std::round(bottom * 1000) / 1000].spans.insert(static_cast<int>(std::lround(span)));
        rows[std::round(bottom * 1000) / 1000].fills.insert(box->fillColor);
    }
    return rows;
}

std::set<int> AllSpans(int n)
{
    std::set<int> s;
    for (int i = 1; i <= n; ++i) s.insert(i);
    return s;
}

TEST(CombinationTotal, ThreeRowsOverEverySpanAndTheBeamBelowThem)
{
    struct Case {
        int n;
        double w;
        std::vector<double> circleX;
    };
    // x0 = 27; circles at the span middles x0 + (i - 1/2) w.
    for (const Case& c : {Case{2, 35, {44.5, 79.5}}, Case{3, 23.3, {38.65, 61.95, 85.25}},
                          Case{5, 14, {34, 48, 62, 76, 90}}}) {
        SCOPED_TRACE(c.n);
        RecordingDrawingSurface s;
        s.SetScale(0, 100, 100, 0);
        DrawCombinationTotal(s, c.n, "Eng");
        const auto rows = BlockRows(s, 27, c.w, 4);
        // Must stop the test here: the loop below advances the iterator once per expected row and
        // would run past the end if rows were missing.
        ASSERT_EQ(rows.size(), 3U);
        const std::vector<std::pair<double, Color>> expected{{60, Blue}, {50, Green}, {40, Silver}};
        auto it = rows.begin();
        for (const auto& [y, colour] : expected) {
            EXPECT_NEAR(it->first, y, 1e-4);
            EXPECT_EQ(it->second.spans, AllSpans(c.n));
            EXPECT_EQ(it->second.fills, std::set<Color>{colour});
            ++it;
        }
        EXPECT_TEXT_AT(s, "Permanent load G", 1, 64);
        EXPECT_TEXT_AT(s, "Variable load Q1", 1, 54);
        EXPECT_TEXT_AT(s, "Variable load Q2", 1, 44);
        const auto circles = s.OfKind(Kind::Circle);
        // Fatal because the loop indexes circleX by the circle's position. The circles are
        // expected in span order, from left to right.
        ASSERT_EQ(circles.size(), c.circleX.size());
        for (std::size_t i = 0; i < circles.size(); ++i) {
            EXPECT_NEAR(circles[i]->points[0].x, c.circleX[i], 1e-4);
            EXPECT_NEAR(circles[i]->points[0].y, 31, 1e-6);
            EXPECT_NEAR(circles[i]->radius, 1.8, 1e-6);
            EXPECT_EQ(circles[i]->fillColor, ColorWhite);
            EXPECT_EQ(circles[i]->color, ColorBlack);
            // The number is drawn with a blank on each side, so the expected text carries them
            // too.
            const std::string number = " " + std::to_string(i + 1) + " ";
            EXPECT_TEXT_AT(s, number, c.circleX[i] - 1.5, 34.3);
            EXPECT_EQ(s.FindText(number)->font.size, 7);
        }
        // Beam axis at y = 30, support lines from 64 down to 28.
        for (int j = 0; j <= c.n; ++j) EXPECT_TRUE(HasLine(s, 27 + j * c.w, 64, 27 + j * c.w, 28, 1e-3)) << j;
        EXPECT_TRUE(HasLine(s, 27, 30, 27 + c.w, 30, 1e-3));
    }
}

TEST(CombinationTotal, ThreeSpanSupportLinesAndTitlesInBothLanguages)
{
    RecordingDrawingSurface s;
    s.SetScale(0, 100, 100, 0);
    DrawCombinationTotal(s, 3, "Eng");
    // The positions are written out instead of computed: 27 plus 0, 1, 2 and 3 widths of 23.3.
    for (double x : {27.0, 50.3, 73.6, 96.9}) EXPECT_TRUE(HasLine(s, x, 64, x, 28, 1e-3)) << x;
    const Op* first = s.FindText("The permanent load G is combined with the total variable load");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->font.size, 8);
    EXPECT_NEAR(first->points[0].y, 95, 1e-9);
    const Op* second = s.FindText("Q1 + Q2 into one load case, as descibed below :");
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->points[0].x, 1, 1e-9);
    // TextHeight depends on the font set on the surface, and the figure also uses other sizes,
    // such as 7 for the span numbers. The title's font is set again so that the line height is
    // measured in it.
    s.SetFont(first->font);
    EXPECT_NEAR(second->points[0].y, 95 - s.TextHeight(first->text), 1e-9) << "one line of Arial 8 lower";

    RecordingDrawingSurface nor;
    nor.SetScale(0, 100, 100, 0);
    DrawCombinationTotal(nor, 3, "Nor");
    EXPECT_NE(nor.FindText("Den permanente last G er kombinert med den totale variable last"), nullptr);
    EXPECT_NE(nor.FindText("Variabel last Q2"), nullptr);
    // The language may change the texts but not the number of blocks.
    EXPECT_EQ(nor.OfKind(Kind::Box).size(), s.OfKind(Kind::Box).size());
    EXPECT_EQ(CombinationTotalCaption("Eng"), "Permanent- + total variable load");
    EXPECT_EQ(CombinationTotalCaption("Nor"), "Permanent- + total variabel last");

    RecordingDrawingSurface one;
    DrawCombinationTotal(one, 1, "Eng");
    EXPECT_TRUE(one.ops.empty()) << "the figure is defined for two to five spans";
}

// The Q1 patterns as loaded spans per row, for two to five spans.
const std::map<int, std::vector<std::set<int>>> Patterns{
    {2, {{1, 2}, {1}, {2}}},
    {3, {{1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}}},
    {4, {{1, 2, 3, 4}, {1}, {2}, {3}, {4}, {1, 3}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {1, 2, 4}, {1, 3, 4}}},
    {5, {{1, 2, 3, 4, 5}, {1}, {2}, {3}, {4}, {5}, {1, 3, 5}, {2, 4}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 2, 4},
         {1, 3, 4}, {2, 4, 5}, {2, 3, 5}}},
};

// Walks the rows from the top: G at 85, then the m patterns in steps of 5, then Q2. For three
// spans m = 7, so there are 9 rows and Q2 lies at 85 - 5 x 8 = 45.
TEST(CombinationPatterns, EveryRowLoadsTheSpansOfItsPatternAtItsHeight)
{
    const std::map<int, double> widths{{2, 38}, {3, 25.3}, {4, 18}, {5, 15.2}};
    for (const auto& [n, patterns] : Patterns) {
        SCOPED_TRACE(n);
        RecordingDrawingSurface s;
        s.SetScale(0, 100, 100, 0);
        DrawCombinationPatterns(s, n, "Eng");
        const auto rows = BlockRows(s, 28, widths.at(n), 2);
        const int m = static_cast<int>(patterns.size());
        // Guards the iterator, which is advanced m + 1 times after the first row.
        ASSERT_EQ(static_cast<int>(rows.size()), m + 2);
        auto it = rows.begin();
        EXPECT_NEAR(it->first, 85, 1e-4);
        EXPECT_EQ(it->second.spans, AllSpans(n));
        EXPECT_EQ(it->second.fills, std::set<Color>{Blue});
        for (int k = 1; k <= m; ++k) {
            ++it;
            EXPECT_NEAR(it->first, 85 - 5 * k, 1e-4) << "row " << k;
            EXPECT_EQ(it->second.spans, patterns[k - 1]) << "row " << k;
            EXPECT_EQ(it->second.fills, std::set<Color>{Green});
            // Labels start at the top edge of their row, 2 above its lower edge, the height of a
            // block.
            EXPECT_TEXT_AT(s, "Variable load Q1 no." + std::to_string(k), 1, 85 - 5 * k + 2);
        }
        ++it;
        EXPECT_NEAR(it->first, 85 - 5 * (m + 1), 1e-4);
        EXPECT_EQ(it->second.fills, std::set<Color>{Silver});
        EXPECT_TEXT_AT(s, "Variable load Q2", 1, 85 - 5 * (m + 1) + 2);
        // The two-span figure writes this label with a comma, the others without.
        EXPECT_NE(s.FindText(n == 2 ? "Permanent load, G" : "Permanent load G"), nullptr);
        // The figure is the analysis's own list of cases: row k is load case k + 1.
        const auto analysis = PatternRows(n);
        // Compares the number of rows only; the runs inside a row are checked for four spans in a
        // later test.
        ASSERT_EQ(static_cast<int>(analysis.size()), m);
    }
}

TEST(CombinationPatterns, BeamSpanNumbersAndSupportLinesForTwoFourAndFiveSpans)
{
    struct Case {
        int n;
        double w;
        double yBeam;
    };
    // Beam axis 5 below the Q2 row: 85 - 5 (m + 2).
    for (const Case& c : {Case{2, 38, 60}, Case{3, 25.3, 40}, Case{4, 18, 15}, Case{5, 15.2, -5}}) {
        SCOPED_TRACE(c.n);
        RecordingDrawingSurface s;
        s.SetScale(0, 100, 100, 0);
        DrawCombinationPatterns(s, c.n, "Eng");
        const auto circles = s.OfKind(Kind::Circle);
        ASSERT_EQ(static_cast<int>(circles.size()), c.n);
        for (int i = 1; i <= c.n; ++i) {
            const double mid = 28 + (i - 0.5) * c.w;
            EXPECT_NEAR(circles[i - 1]->points[0].x, mid, 1e-4);
            EXPECT_NEAR(circles[i - 1]->points[0].y, c.yBeam + 1, 1e-4);
            EXPECT_NEAR(circles[i - 1]->radius, 1.6, 1e-6);
            EXPECT_TEXT_AT(s, " " + std::to_string(i) + " ", mid - 1.5, c.yBeam + 2);
            EXPECT_TRUE(HasLine(s, 28 + (i - 1) * c.w, c.yBeam, 28 + i * c.w, c.yBeam, 1e-3));
        }
        for (int j = 0; j <= c.n; ++j) {
            // The lines start at 87, the top of the G row (85 + 2), and end 2 below the beam axis.
            EXPECT_TRUE(HasLine(s, 28 + j * c.w, 87, 28 + j * c.w, c.yBeam - 2, 1e-3)) << j;
        }
    }
    // Four spans: circles at 37, 55, 73, 91 and support lines at 28 ... 100 (checked above with
    // w = 18). Five spans, Q1 row 7: three separate blocks at 28, 58.4 and 88.8.
    RecordingDrawingSurface s;
    s.SetScale(0, 100, 100, 0);
    DrawCombinationPatterns(s, 5, "Eng");
    std::vector<double> lefts;
    for (const Op* box : s.OfKind(Kind::Box)) {
        // Row 7 has its lower edge at 85 - 5 x 7 = 50, and its pattern is spans 1, 3 and 5.
        if (std::fabs(box->points[0].y - 50) < 1e-4) lefts.push_back(box->points[0].x);
    }
    ASSERT_EQ(lefts.size(), 3U);
    EXPECT_NEAR(lefts[0], 28, 1e-4);
    EXPECT_NEAR(lefts[1], 58.4, 1e-4);
    EXPECT_NEAR(lefts[2], 88.8, 1e-4);
}

TEST(CombinationPatterns, RunsOfAdjacentSpansAndTheNorwegianFigure)
{
    // Each row is a list of runs, a run being its first span and the number of adjacent spans.
    // Rows count from 1 in the figure but from 0 here, so row 11 is rows[10].
    const auto rows = PatternRows(4);
    ASSERT_EQ(rows.size(), 12U);
    // Row 11: spans 1-2 and 4, two runs.
    ASSERT_EQ(rows[10].size(), 2U);
    EXPECT_EQ(rows[10][0].first, 1);
    EXPECT_EQ(rows[10][0].count, 2);
    EXPECT_EQ(rows[10][1].first, 4);
    EXPECT_EQ(rows[10][1].count, 1);
    EXPECT_TRUE(PatternRows(1).empty());

    RecordingDrawingSurface eng, nor;
    eng.SetScale(0, 100, 100, 0);
    nor.SetScale(0, 100, 100, 0);
    DrawCombinationPatterns(eng, 2, "Eng");
    DrawCombinationPatterns(nor, 2, "Nor");
    EXPECT_NE(nor.FindText("Permanent last, G"), nullptr);
    EXPECT_NE(nor.FindText("Variabel last Q1 nr.3"), nullptr);
    // The two escapes are the UTF-8 bytes of the letter å. The blank after them ends the second
    // escape; a hexadecimal digit there would be read as part of it.
    EXPECT_NE(nor.FindText("lasttilfelle basert p\xC3\xA5 Q1 og variabel last Q2 som beskrevet nedenfor:"), nullptr);
    EXPECT_NE(eng.FindText("loadcases based upon Q1 and variable load Q2 as described below:"), nullptr);
    // Fatal because the loop takes its count from the English figure and uses it to index the
    // Norwegian one.
    ASSERT_EQ(nor.OfKind(Kind::Box).size(), eng.OfKind(Kind::Box).size());
    for (std::size_t i = 0; i < eng.OfKind(Kind::Box).size(); ++i) {
        EXPECT_DOUBLE_EQ(nor.OfKind(Kind::Box)[i]->points[0].x, eng.OfKind(Kind::Box)[i]->points[0].x);
        EXPECT_DOUBLE_EQ(nor.OfKind(Kind::Box)[i]->points[0].y, eng.OfKind(Kind::Box)[i]->points[0].y);
    }
    EXPECT_EQ(CombinationPatternCaption(3, "Eng"), "Loadcombinations for a three span beam.");
    EXPECT_EQ(CombinationPatternCaption(5, "Nor"), "Lastkombinasjoner for en bjelke med fem felt.");
    // A beam of one span has no patterns, so its caption is empty.
    EXPECT_EQ(CombinationPatternCaption(1, "Eng"), "");
}

TEST(CombinationWindows, LayoutsShareTheMainWindow)
{
    // Left, top, width and height. The total window takes 0.4 of the width and height and is
    // centred: left = 1000 + 7680 - 3072 = 5608.
    const TwipsRect main{1000, 500, 15360, 10800};
    const CombinationWindowLayout total = LayoutCombinationTotalWindow(main);
    EXPECT_DOUBLE_EQ(total.window.width, 6144);
    EXPECT_DOUBLE_EQ(total.window.height, 4320);
    EXPECT_DOUBLE_EQ(total.window.left, 1000 + 7680 - 3072);
    EXPECT_DOUBLE_EQ(total.window.top, 500 + 5400 - 2160);
    EXPECT_NEAR(total.frame.width, 5836.8, 1e-9);
    EXPECT_NEAR(total.picture.height, 0.8 * 0.84 * 4320, 1e-9);
    // OK inside the frame, 50 twips below the picture.
    EXPECT_NEAR(total.ok.top, total.picture.top + total.picture.height + 50, 1e-9);
    // The button's middle lies 2 % of the window width right of the frame's middle: 2918.4 +
    // 122.88, less half its width of 855, gives 2613.78.
    EXPECT_NEAR(total.ok.left, 5836.8 / 2 + 0.02 * 6144 - 855.0 / 2, 1e-9);
    EXPECT_LE(total.ok.top + total.ok.height, total.frame.height) << "the button stays inside its frame";

    // Gives the left and top that the pattern layouts below must keep, whatever height the span
    // count then asks for. Here the top is 5900 - 4590 = 1310.
    const TwipsRect start = InitialPatternWindow(main);
    EXPECT_DOUBLE_EQ(start.height, 0.85 * 10800);
    EXPECT_DOUBLE_EQ(start.top, 500 + 5400 - 0.85 * 10800 / 2);
    for (int n = 2; n <= 5; ++n) {
        const PatternWindowShares shares = PatternWindowSharesFor(n);
        const CombinationWindowLayout l = LayoutPatternWindow(main, start.left, start.top, shares);
        EXPECT_DOUBLE_EQ(l.window.left, start.left);
        EXPECT_DOUBLE_EQ(l.window.top, start.top);
        // No minimum picture height is passed, so the window height is exactly the share for this
        // span count.
        EXPECT_DOUBLE_EQ(l.window.height, shares.windowHeight * 10800);
        EXPECT_NEAR(l.ok.top, l.picture.top + l.picture.height + shares.buttonGap, 1e-9);
        EXPECT_LE(l.ok.top + l.ok.height, l.window.height) << n;
    }
    EXPECT_DOUBLE_EQ(PatternWindowSharesFor(3).pictureHeight, 0.83);
    EXPECT_DOUBLE_EQ(PatternWindowSharesFor(2).buttonGap, 200);
}

TEST(CombinationWindows, ALowPatternPictureGrowsUntilItsTextsStayApart)
{
    // Title lines of 210 twips: 2 x 210 in 7 of the 8 hundredths between y = 95 and the G row's
    // top at 87 need 6000 twips; labels of 180 twips in a row step of 5 hundredths need 3600.
    EXPECT_DOUBLE_EQ(PatternPictureMinimumHeight(210, 180), 6000);
    // Here the labels decide: 350 / 0.05 = 7000 exceeds the 200 / 0.07 = 2857 needed by the
    // titles. The larger of the two needs is returned.
    EXPECT_DOUBLE_EQ(PatternPictureMinimumHeight(100, 350), 7000);

    // Two spans under a main window 10800 twips high: the picture, 0.8 x 0.88 of the window, is
    // 3421 twips at the 0.45 share; 6000 needs a window of 6000 / 0.704 = 8523 twips.
    const TwipsRect main{1000, 500, 15360, 10800};
    const PatternWindowShares two = PatternWindowSharesFor(2);
    const CombinationWindowLayout grown = LayoutPatternWindow(main, 0, 0, two, 6000);
    EXPECT_NEAR(grown.window.height, 6000 / 0.704, 1e-6);
    EXPECT_NEAR(grown.picture.height, 6000, 1e-6);
    EXPECT_NEAR(grown.ok.top, grown.picture.top + grown.picture.height + 200, 1e-9);
    // The gap of 200 does not scale with the window, so the button's lower edge is checked again
    // at the grown size.
    EXPECT_LE(grown.ok.top + grown.ok.height, grown.window.height);
    // A picture already tall enough keeps the share.
    const CombinationWindowLayout five = LayoutPatternWindow(main, 0, 0, PatternWindowSharesFor(5), 6000);
    EXPECT_DOUBLE_EQ(five.window.height, 0.89 * 10800);
}

} // namespace
} // namespace zarvel
