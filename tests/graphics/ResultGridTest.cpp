// Tests of the result grid: its rows and blocks, the cells against a fully analysed three-span beam
// under pattern loading (hand-calculated moments and reactions, every cell against the model's
// envelopes, the extremes against the main window's diagram labels), the sign rules of the interior
// cells, the grey cells, the reaction rows, scrolling, the column widths and the window layout.
#include "app/Recalculate.h"
#include "app/Startup.h"
#include "files/ProjectFixture.h"
#include "graphics/EnvelopeDiagrams.h"
#include "graphics/ResultGrid.h"
#include "graphics/GraphicsFixtures.h"
#include "platform/testing/RecordingDrawingSurface.h"
#include "platform/testing/RecordingGrid.h"
#include "platform/testing/RecordingMessageBox.h"
#include "text/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace zarvel {
namespace {

using testing::MakeBeam;

constexpr double GridWidth = 6500.0;

// A beam whose analysis stations are the 50ths (which hold every tenth point) with envelopes that
// tell their span and station: value = sign x (100 span + station / 10).
std::unique_ptr<Model> SyntheticBeam(const std::vector<float>& lengths, const std::string& start = "R",
                                     const std::string& end = "R")
{
    auto model = std::make_unique<Model>(MakeBeam(lengths, start, end));
    AnalysisResults& r = model->analysisResults;
    for (int l = 1; l <= model->structureModel.SpanCount; ++l) {
        const float L = model->structureModel.SpanLength[l];
        r.StationCount[l] = 51;
        r.StationX[l][1] = 0.0F;
        r.StationX[l][2] = L;
        for (int k = 3; k <= 51; ++k) r.StationX[l][k] = L * static_cast<float>(k - 2) / 50.0F;
    }
    int reacting = 0;
    for (int i = 1; i <= model->structureModel.SupportCount; ++i) {
        if (model->structureModel.SupportCode[i] != "F") ++reacting;
    }
    for (int j = 1; j <= reacting; ++j) {
        r.SupportForceMax[j] = 10.0F * j;
        r.SupportForceMin[j] = -1.0F * j;
        r.SupportMomentMax[j] = 0.5F * j;
        r.SupportMomentMin[j] = -0.5F * j;
    }
    model->appState.ResultsValid = true;
    model->designSettings.LanguageCode = "Eng";
    return model;
}

std::string Cell(const GridContent& g, int row, int column) { return g.At(row, column).text; }

TEST(ResultGrid, RowsBlocksAndSupportRowsFollowTheSpanCount)
{
    struct Case {
        std::vector<float> spans;
        int rows;
        std::vector<int> firstRows;
        std::vector<int> supportRows;  // row of each support's reactions
    };
    // 11 tenth-point rows per span, one spare row between blocks, four header rows.
    const std::vector<Case> cases{
        {{6.0F}, 15, {4}, {4, 14}},
        {{4.0F, 6.0F}, 27, {4, 16}, {4, 15, 26}},
        {{5, 5, 5, 5, 5}, 63, {4, 16, 28, 40, 52}, {4, 15, 27, 39, 51, 62}},
    };
    for (const Case& c : cases) {
        auto model = SyntheticBeam(c.spans);
        const GridContent g = FillResultGrid(*model, GridWidth);
        ASSERT_EQ(g.RowCount(), c.rows);
        EXPECT_EQ(g.ColumnCount(), 13);
        EXPECT_EQ(g.fixedRows, 4);
        for (std::size_t l = 1; l <= c.firstRows.size(); ++l) {
            EXPECT_EQ(model->appState.GridSpanFirstRow[l], c.firstRows[l - 1]);
            EXPECT_EQ(model->appState.GridSpanLastRow[l], c.firstRows[l - 1] + 10);
            EXPECT_EQ(Cell(g, c.firstRows[l - 1], ColSpan), std::to_string(l));
        }
        for (std::size_t i = 0; i < c.supportRows.size(); ++i) {
            const int row = c.supportRows[i];
            const int j = static_cast<int>(i) + 1;
            EXPECT_EQ(Cell(g, row, ColSupportForceMax), FormatNumber(10.0F * j, "##0.0")) << "support " << j;
            EXPECT_EQ(Cell(g, row, ColSupportForceMin), FormatNumber(-1.0F * j, "##0.0"));
            EXPECT_EQ(Cell(g, row, ColSupportMomentMax), FormatNumber(0.5F * j, "##0.0"));
            EXPECT_EQ(Cell(g, row, ColSupportMomentMin), FormatNumber(-0.5F * j, "##0.0"));
            EXPECT_TRUE(g.At(row, ColSupportForceMax).hasBackground);
        }
    }

    // Five spans: the spare row 27 between span 2 (16..26) and span 3 (28..38) holds support 3's
    // reactions and nothing else.
    auto five = SyntheticBeam({5, 5, 5, 5, 5});
    const GridContent g = FillResultGrid(*five, GridWidth);
    for (int col : {ColSpan, ColX, ColShearMax, ColMomentMin, ColDeflectionMax}) EXPECT_EQ(Cell(g, 27, col), "");
}

TEST(ResultGrid, StationRowsShowTheTenthPointsInOrderWithTheSignRulesOfInteriorCells)
{
    auto model = SyntheticBeam({5.0F, 4.0F});
    AnalysisResults& r = model->analysisResults;
    // Span 1: positive maxima, negative minima at every station...
    for (int k = 1; k <= 51; ++k) {
        r.ShearMax[1][k] = r.MomentMax[1][k] = r.DeflectionMax[1][k] = 1.0F + 0.01F * k;
        r.ShearMin[1][k] = r.MomentMin[1][k] = r.DeflectionMin[1][k] = -1.0F - 0.01F * k;
    }
    // ...but at x = 1.0 m (station 12, the second tenth point) zeros and values of the wrong sign.
    r.ShearMax[1][12] = 0.0F;
    r.MomentMax[1][12] = -3.0F;
    r.DeflectionMin[1][12] = 2.0F;
    // At the span end zeros and wrong signs are shown all the same.
    r.ShearMax[1][2] = 0.0F;
    r.MomentMin[1][2] = 4.25F;

    const GridContent g = FillResultGrid(*model, GridWidth);
    const std::vector<std::string> xs{"0.000", "0.500", "1.000", "1.500", "2.000", "2.500",
                                      "3.000", "3.500", "4.000", "4.500", "5.000"};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Cell(g, 4 + i, ColX), xs[i]) << "row " << 4 + i;
    EXPECT_EQ(Cell(g, 5, ColShearMax), "1.1");   // station 7 (x = 0.5): 1.07
    EXPECT_EQ(Cell(g, 5, ColShearMin), "-1.1");
    EXPECT_EQ(Cell(g, 6, ColShearMax), "");      // zero maximum inside the span
    EXPECT_EQ(Cell(g, 6, ColMomentMax), "");     // negative maximum
    EXPECT_EQ(Cell(g, 6, ColDeflectionMin), ""); // positive minimum
    EXPECT_EQ(Cell(g, 6, ColMomentMin), "-1.1");
    EXPECT_EQ(Cell(g, 14, ColShearMax), "0.0");  // span end: zero shown
    EXPECT_EQ(Cell(g, 14, ColMomentMin), "4.3"); // 4.25 rounded half away from zero
    EXPECT_EQ(Cell(g, 14, ColSpan), "");
    EXPECT_EQ(Cell(g, 4, ColShearMax), "1.0");
    // Span 2 starts at 0 again, its rows at 0.4 m steps; its first row shows the span number.
    EXPECT_EQ(Cell(g, 16, ColSpan), "2");
    EXPECT_EQ(Cell(g, 16, ColX), "0.000");
    EXPECT_EQ(Cell(g, 17, ColX), "0.400");
    EXPECT_EQ(Cell(g, 26, ColX), "4.000");
    // Interior zeros of span 2 stay empty; its ends show "0.0".
    EXPECT_EQ(Cell(g, 20, ColMomentMax), "");
    EXPECT_EQ(Cell(g, 26, ColMomentMax), "0.0");
}

TEST(ResultGrid, GreyCellsMarkTheBeamEndsAndTheReactions)
{
    auto model = SyntheticBeam({5, 5, 5});
    const GridContent g = FillResultGrid(*model, GridWidth);
    const std::set<int> stationColumns{ColX, ColShearMax, ColShearMin, ColMomentMax, ColMomentMin, ColDeflectionMax,
                                       ColDeflectionMin};
    const auto grey = [&](int row, int col) { return g.At(row, col).hasBackground; };
    for (int col : stationColumns) {
        EXPECT_TRUE(grey(4, col)) << col;          // first row of span 1
        EXPECT_TRUE(grey(38, col)) << col;         // last row of span 3
        EXPECT_FALSE(grey(14, col)) << col;        // last row of span 1
        EXPECT_FALSE(grey(16, col)) << col;        // first row of span 2
        EXPECT_FALSE(grey(28, col)) << col;        // first row of span 3
    }
    EXPECT_TRUE(grey(4, ColSpan));
    EXPECT_FALSE(grey(38, ColSpan));
    EXPECT_EQ(g.At(4, ColX).background, Rgb(192, 192, 192));
    // Reaction cells are grey on their rows only.
    for (int row : {4, 15, 27, 38}) EXPECT_TRUE(grey(row, ColSupportMomentMin)) << row;
    EXPECT_FALSE(grey(5, ColSupportForceMax));
}

TEST(ResultGrid, AFreeEndCarriesNoReactionAndTheNextSupportTakesTheFirstEntry)
{
    auto model = SyntheticBeam({2.0F, 6.0F}, "F", "I");
    const GridContent g = FillResultGrid(*model, GridWidth);
    for (int col : {ColSupportForceMax, ColSupportForceMin, ColSupportMomentMax, ColSupportMomentMin}) {
        EXPECT_EQ(Cell(g, 4, col), "") << col;
        EXPECT_FALSE(g.At(4, col).hasBackground);
    }
    EXPECT_EQ(Cell(g, 15, ColSupportForceMax), "10.0"); // support 2: reaction entry 1
    EXPECT_EQ(Cell(g, 26, ColSupportForceMax), "20.0"); // support 3 (fixed): entry 2
    EXPECT_EQ(Cell(g, 26, ColSupportMomentMin), "-1.0");
}

TEST(ResultGrid, HeaderTextsMergeInTheirGroupsInBothLanguages)
{
    auto model = SyntheticBeam({5.0F});
    GridContent g = FillResultGrid(*model, GridWidth);
    EXPECT_EQ(Cell(g, 0, 3), "               Forces and Moments");
    EXPECT_EQ((g.MergedSpan(0, 3).first), 0);
    EXPECT_EQ((g.MergedSpan(0, 3).count), 6);
    EXPECT_EQ((g.MergedSpan(0, 7).first), 6);
    EXPECT_EQ((g.MergedSpan(0, 7).count), 4);
    EXPECT_EQ((g.MergedSpan(0, 11).count), 2);
    // "Moment (kNm)" stands over columns 4-5 and 8-9, which do not touch: two groups.
    EXPECT_EQ((g.MergedSpan(1, 4).count), 2);
    EXPECT_EQ((g.MergedSpan(1, 8).first), 8);
    EXPECT_EQ(Cell(g, 1, 10), "        (mm)  ");
    EXPECT_EQ(Cell(g, 2, 2), "  max.");
    EXPECT_EQ((g.MergedSpan(2, 2).count), 1) << "row 2 does not merge";
    EXPECT_EQ(Cell(g, 2, 12), "");
    EXPECT_DOUBLE_EQ(g.rowHeightTwips[0], 300.0);
    EXPECT_DOUBLE_EQ(g.rowHeightTwips[3], 30.0);

    model->designSettings.LanguageCode = "Nor";
    g = FillResultGrid(*model, GridWidth);
    EXPECT_EQ(Cell(g, 0, 10), "Nedb\xC3\xB8yning");
    EXPECT_EQ(Cell(g, 1, 2), "Skj\xC3\xA6rkraft (kN)");
    EXPECT_EQ(Cell(g, 2, 1), "  m");
    EXPECT_EQ(Cell(g, 2, 0), " nr.");
    EXPECT_EQ(Cell(g, 2, 4), "  maks.");
    EXPECT_EQ(ResultGridCaptionTexts("Nor").window, "Resultater langs bjelken");
    EXPECT_EQ(ResultGridCaptionTexts("Eng").frame, "Max. and Min. forces and deformations");
}

TEST(ResultGrid, ColumnWidthsComeFromTheGridWidth)
{
    // w = 6500 / 13 + 40 = 540 twips.
    auto model = SyntheticBeam({5.0F});
    const GridContent g = FillResultGrid(*model, 6500.0);
    const std::vector<double> widths{390, 495, 530, 640, 530, 640, 530, 580, 530, 580, 440, 420, 100};
    EXPECT_EQ(g.columnWidthTwips, widths);
    // 6545.5 / 13 + 40 = 543.5 and 6532.5 / 13 + 40 = 542.5: halves go to the even 544 and 542.
    EXPECT_DOUBLE_EQ(FillResultGrid(*model, 6545.5).columnWidthTwips[2], 544.0 - 10.0);
    EXPECT_DOUBLE_EQ(FillResultGrid(*model, 6532.5).columnWidthTwips[2], 542.0 - 10.0);
}

TEST(ResultGrid, ScrollingKeepsTheSpanNumberOfTheBlockAtTheTop)
{
    auto model = SyntheticBeam({5, 5, 5});
    GridContent g = FillResultGrid(*model, GridWidth);
    ScrollResultGrid(g, *model, 21); // the middle of span 2 (rows 16..26)
    EXPECT_EQ(Cell(g, 21, ColSpan), "2");
    EXPECT_EQ(Cell(g, 16, ColSpan), "2") << "every block's first row keeps its number";
    for (int row = 22; row <= 26; ++row) EXPECT_EQ(Cell(g, row, ColSpan), "") << row;
    ScrollResultGrid(g, *model, 27); // a spare row: only the blocks' first rows are numbered
    EXPECT_EQ(Cell(g, 28, ColSpan), "3");
    EXPECT_EQ(Cell(g, 27, ColSpan), "");
    ScrollResultGrid(g, *model, 4);  // back to the top: "1" in row 4 and no number inside a block
    EXPECT_EQ(Cell(g, 4, ColSpan), "1");
    for (int row = 5; row <= 14; ++row) EXPECT_EQ(Cell(g, row, ColSpan), "") << "span 1 row " << row;
    for (int row = 17; row <= 26; ++row) EXPECT_EQ(Cell(g, row, ColSpan), "") << "span 2 row " << row;
}

TEST(ResultGrid, ARefillOnReactivationKeepsTheRowsInViewAndTheSpanNumberAtTheTop)
{
    auto model = SyntheticBeam({5, 5, 5});
    RecordingGrid control;
    ResultGridView view(control, GridWidth);
    view.Fill(*model);
    EXPECT_EQ(control.contentsSet, 1);
    EXPECT_EQ(control.TopRow(), 4);
    control.ScrollToRow(21);  // the user scrolls into the middle of span 2
    view.Scrolled(*model, control.TopRow());
    EXPECT_EQ(Cell(control.shown, 21, ColSpan), "2");
    view.Fill(*model);  // the window is activated again
    EXPECT_EQ(control.contentsSet, 1) << "texts written again, not scrolled back to the top";
    EXPECT_EQ(control.TopRow(), 21);
    EXPECT_EQ(Cell(control.shown, 21, ColSpan), "2");
    EXPECT_EQ(Cell(control.shown, 21, ColX), "2.500");
}

TEST(ResultGrid, ResultsOfAStoppedRunAreNotShown)
{
    auto model = SyntheticBeam({5, 5});
    model->appState.ResultsValid = false;
    GridContent g = FillResultGrid(*model, GridWidth);
    EXPECT_EQ(g.RowCount(), 4) << "the header only";
    EXPECT_EQ(Cell(g, 1, 0), "Span");
    ScrollResultGrid(g, *model, 10);
    EXPECT_EQ(g.RowCount(), 4);
}

TEST(ResultGrid, ExtraStationsAtATenthPointNeverWriteOutsideTheirBlock)
{
    // Analysis stations listing every tenth point twice: the block holds nine interior rows, the
    // surplus is dropped and the span end keeps the block's last row.
    auto model = SyntheticBeam({5.0F, 5.0F});
    AnalysisResults& r = model->analysisResults;
    for (int k = 52; k <= 60; ++k) r.StationX[1][k] = 0.5F * static_cast<float>(k - 51);
    r.StationCount[1] = 60;
    const GridContent g = FillResultGrid(*model, GridWidth);
    EXPECT_EQ(Cell(g, 14, ColX), "5.000");
    EXPECT_EQ(Cell(g, 15, ColX), "");
    EXPECT_EQ(Cell(g, 16, ColX), "0.000");
}

TEST(ResultGridWindow, LayoutIsSharedOutOfTheMainWindow)
{
    // Main window 15360 x 10800 twips (1024 x 720 px at 96 dpi) at left 1500.
    const ResultGridLayout l = LayoutResultGridWindow({1500, 300, 15360, 10800});
    EXPECT_DOUBLE_EQ(l.window.width, 9216);
    EXPECT_NEAR(l.window.height, 4909.09, 0.01);
    EXPECT_DOUBLE_EQ(l.window.top, 756);
    EXPECT_DOUBLE_EQ(l.window.left, 1500 + 7680 - 4608);
    EXPECT_NEAR(l.frame.width, 9031.68, 1e-6);
    EXPECT_NEAR(l.frame.left, 92.16, 1e-9);
    EXPECT_NEAR(l.grid.width, 0.98 * 9031.68, 1e-6);
    EXPECT_NEAR(l.grid.top, 0.07 * 0.85 * 4909.0909, 1e-3);
    EXPECT_NEAR(l.grid.height, 0.901 * 0.85 * 4909.0909, 1e-3);
}

// ---- A fully analysed beam ----

// The program as started (two 5 m spans, HEA 200 in S355, G 2 kN/m, Q1 4 kN/m, recommended
// values, 6.10a) turned into three 5 m spans under pattern loading of Q1.
class AnalysedThreeSpanBeam : public ::testing::Test {
protected:
    void SetUp() override
    {
        model = std::make_unique<Model>();
        StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
        testing::MakeThreeSpansUnderPatternLoading(*model);
        RecalculateContext context{messages, nullptr, nullptr, nullptr};
        ASSERT_EQ(Recalculate(*model, context), RecalculateOutcome::Completed);
        grid = FillResultGrid(*model, GridWidth);
    }

    double Number(int row, int column) const
    {
        const std::string& text = grid.At(row, column).text;
        EXPECT_FALSE(text.empty()) << "row " << row << " column " << column;
        return text.empty() ? std::nan("") : std::stod(text);
    }

    std::unique_ptr<Model> model;
    RecordingMessageBox messages;
    GridContent grid;
};

TEST_F(AnalysedThreeSpanBeam, CellsMatchTheHandCalculatedPatternResults)
{
    ASSERT_EQ(grid.RowCount(), 39);
    // g = 1.35 x 2 = 2.7 kN/m on every span, q = 1.5 x 0.7 x 4 = 4.2 kN/m by pattern, L = 5 m.
    // Support B hogging: 0.1 g L^2 + 7/60 q L^2 (Q on spans 1 and 2) = 6.75 + 12.25 = 19.0 kNm,
    // on the last row of span 1 and the first of span 2.
    EXPECT_NEAR(Number(14, ColMomentMax), 19.0, 0.05);
    EXPECT_NEAR(Number(16, ColMomentMax), 19.0, 0.05);
    // Span 1 at x = 2.0 m, Q on spans 1 and 3: R_A = 0.4 g L + 0.45 q L = 5.4 + 9.45 = 14.85 kN,
    // M = 14.85 x 2 - 6.9 x 2^2 / 2 = 15.9 kNm sagging.
    EXPECT_EQ(grid.At(8, ColX).text, "2.000");
    EXPECT_NEAR(Number(8, ColMomentMin), -15.9, 0.05);
    // Reaction A = 14.85 kN (row 4), reaction B: 1.1 g L + 1.2 q L (Q on spans 1 and 2)
    // = 14.85 + 25.2 = 40.05 kN on the spare row 15.
    EXPECT_NEAR(Number(4, ColSupportForceMax), 14.85, 0.051);
    EXPECT_NEAR(Number(15, ColSupportForceMax), 40.05, 0.051);
    // The shear at A is the reaction; the beam is symmetrical, so D mirrors A and C mirrors B.
    EXPECT_NEAR(std::fabs(Number(4, ColShearMax)), 14.85, 0.051);
    EXPECT_EQ(grid.At(38, ColSupportForceMax).text, grid.At(4, ColSupportForceMax).text);
    EXPECT_EQ(grid.At(27, ColSupportForceMax).text, grid.At(15, ColSupportForceMax).text);
    // Rollers carry no moment.
    EXPECT_EQ(grid.At(15, ColSupportMomentMax).text, "0.0");
}

TEST_F(AnalysedThreeSpanBeam, EveryCellEqualsTheModelsEnvelopeAtItsStation)
{
    const AnalysisResults& r = model->analysisResults;
    const auto fmt = [](float v) { return FormatNumber(v, "##0.0"); };
    int compared = 0;
    for (int l = 1; l <= 3; ++l) {
        const int first = model->appState.GridSpanFirstRow[l];
        // The tenth points in ascending x: table entries 1, 3..11, 2.
        std::vector<int> tableOrder{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2};
        for (int i = 0; i < 11; ++i) {
            const int row = first + i;
            const float x = r.TableStationX[l][tableOrder[i]];
            int k = 0;
            for (int s = 1; s <= r.StationCount[l]; ++s) {
                if (std::fabs(r.StationX[l][s] - x) < 1e-4F) k = s;
            }
            ASSERT_GT(k, 0) << "tenth point " << x << " of span " << l << " is an analysis station";
            const bool end = i == 0 || i == 10;
            const auto expectMax = [&](int col, float v) {
                EXPECT_EQ(grid.At(row, col).text, end || v > 0 ? fmt(v) : "") << "row " << row << " col " << col;
                ++compared;
            };
            const auto expectMin = [&](int col, float v) {
                EXPECT_EQ(grid.At(row, col).text, end || v < 0 ? fmt(v) : "") << "row " << row << " col " << col;
                ++compared;
            };
            EXPECT_EQ(grid.At(row, ColX).text, FormatNumber(x, "##0.000"));
            EXPECT_EQ(grid.At(row, ColSpan).text, i == 0 ? std::to_string(l) : "");
            expectMax(ColShearMax, r.ShearMax[l][k]);
            expectMin(ColShearMin, r.ShearMin[l][k]);
            expectMax(ColMomentMax, r.MomentMax[l][k]);
            expectMin(ColMomentMin, r.MomentMin[l][k]);
            expectMax(ColDeflectionMax, r.DeflectionMax[l][k]);
            expectMin(ColDeflectionMin, r.DeflectionMin[l][k]);
            // Reactions only on the support rows.
            const bool supportRow = row == 4 || row == 38;
            EXPECT_EQ(grid.At(row, ColSupportForceMax).text.empty(), !supportRow) << "row " << row;
        }
    }
    const std::vector<int> supportRows{4, 15, 27, 38};
    for (int j = 1; j <= 4; ++j) {
        const int row = supportRows[j - 1];
        EXPECT_EQ(grid.At(row, ColSupportForceMax).text, fmt(r.SupportForceMax[j]));
        EXPECT_EQ(grid.At(row, ColSupportForceMin).text, fmt(r.SupportForceMin[j]));
        EXPECT_EQ(grid.At(row, ColSupportMomentMax).text, fmt(r.SupportMomentMax[j]));
        EXPECT_EQ(grid.At(row, ColSupportMomentMin).text, fmt(r.SupportMomentMin[j]));
    }
    EXPECT_EQ(compared, 3 * 11 * 6);
}

TEST_F(AnalysedThreeSpanBeam, SupportExtremesEqualTheLabelsOfTheMainWindowsDiagrams)
{
    RecordingDrawingSurface result(600, 300);
    RecordingDrawingSurface deflection(600, 300);
    result.SetScale(0, 100, 100, 0);
    deflection.SetScale(0, 100, 100, 0);
    PlotEnvelopes(result, deflection, *model);
    std::set<std::string> labels;
    for (const auto* op : result.Texts()) labels.insert(op->text);
    for (const auto* op : deflection.Texts()) labels.insert(op->text);
    // The support moments and the end shears stand at span ends, where the diagrams label them.
    const std::string hogging = grid.At(14, ColMomentMax).text;
    EXPECT_TRUE(labels.count(hogging)) << hogging;
    double largestHogging = 0;
    for (int row = 4; row < grid.RowCount(); ++row) {
        const std::string& text = grid.At(row, ColMomentMax).text;
        if (!text.empty()) largestHogging = std::max(largestHogging, std::stod(text));
    }
    EXPECT_EQ(FormatNumber(largestHogging, "##0.0"), hogging);
    EXPECT_TRUE(labels.count(grid.At(4, ColShearMax).text)) << grid.At(4, ColShearMax).text;
}

} // namespace
} // namespace zarvel
