// The stiffener table, the buckling-parameter table with its C cells, its variant without buckling
// values, and the load-level sketch of page 2.
#include "report/BucklingTables.h"

#include "graphics/LoadLevelSketch.h"

#include <initializer_list>

namespace zarvel {
namespace {

// Clamps the count to 0..MaxSpans, so the loops from 1 to this count stay within the span limit
// and a zero or negative count prints no rows.
int SpanCount(const Model& m)
{
    const int n = m.analysisResults.GeometrySpanCount;
    return n < 1 ? 0 : (n > MaxSpans ? MaxSpans : n);
}

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A governing combination as an index of the per-combination results.
std::size_t Combination(int16_t comb) { return static_cast<std::size_t>(comb < 0 ? 0 : (comb > MaxCombinations ? MaxCombinations : comb)); }

// Sets the font for the whole table and draws its top rule. The y values fall towards the foot of
// the page, so the callers subtract to go down.
void Start(Report& r, float x, float y, int size, float width)
{
    r.pen.SetFont("Times New Roman", size, false, false);
    r.pen.Line(x, y, x + width, y);
}

// Vertical rules from `from` to `to` at x + each offset.
void Verticals(Report& r, float x, float from, float to, std::initializer_list<float> offsets)
{
    for (const float dx : offsets) r.pen.Line(x + dx, from, x + dx, to);
}

// Draws a header of two rows, each 4 high, below the table's top rule. In a language other than
// Norwegian or English the rules are still drawn but the titles are left out.
void BucklingHeader(Report& r, float x, float y)
{
    ReportPen& pen = r.pen;
    const float mid = y - 4;
    if (r.Norwegian()) {
        pen.PrintAt(x + 1, y - 1, "Felt ");
        pen.PrintAt(x + 1, y - 5, "nr ");
        pen.PrintAt(x + 14, y - 1, " k ");
        pen.PrintAt(x + 25, y - 1, "Stagpunkter");
        pen.PrintAt(x + 41, y - 0.5F, " C - verdier top");
        pen.PrintAt(x + 69, y - 0.5F, " C - verdier bunn");
    } else if (r.English()) {
        pen.PrintAt(x + 1, y - 1, "Span ");
        pen.PrintAt(x + 1, y - 5, "no. ");
        pen.PrintAt(x + 14, y - 0.5F, " k ");
        pen.PrintAt(x + 24.5F, y - 0.5F, "Restraints");
        pen.PrintAt(x + 41, y - 0.5F, "C - values top");
        pen.PrintAt(x + 69, y - 0.5F, "C - values bot.");
    }
    // This rule starts at x + 8, so the span number column keeps one cell over both header rows.
    pen.Line(x + 8, mid, x + 94, mid);
    if (r.English() || r.Norwegian()) {
        const bool nor = r.Norwegian();
        const float flangeY = mid - (nor ? 1.0F : 0.5F);
        pen.PrintAt(x + 10, flangeY, "Top ");
        pen.PrintAt(x + (nor ? 17 : 18), flangeY, nor ? "Bunn" : "Bot.");
        pen.PrintAt(x + 26, flangeY, "Top ");
        pen.PrintAt(x + (nor ? 33 : 34), flangeY, nor ? "Bunn" : "Bot.");
        const float cY = mid - 0.5F;
        const char* names[] = {"C1", "C2", "C3"};
        // The C columns are 9 wide, so the top flange's titles stand at 42, 51 and 60 and the
        // bottom flange's at 69, 78 and 87, just inside the vertical rules at 40, 49, 58, 67, 76
        // and 85.
        for (int k = 0; k < 3; ++k) {
            pen.PrintAt(x + 42 + 9 * k, cY, names[k]);
            pen.PrintAt(x + 69 + 9 * k, cY, names[k]);
        }
    }
    pen.Line(x, y - 8, x + 94, y - 8);
}

} // namespace

void PrintStiffenerTable(Report& r, float x, float y, int size)
{
    ReportPen& pen = r.pen;
    const CheckResults& c = r.model.checkResults;
    Start(r, x, y, size, 50);
    if (r.English() || r.Norwegian()) {
        pen.PrintAt(x + 1, y - 1, r.Text("Span ", "Felt"));
        pen.PrintAt(x + 1, y - 5, r.Text("no. ", " nr."));
        pen.PrintAt(x + 9, y - 1, r.Text("Support ", "Ende "));
        pen.PrintAt(x + 9, y - 5, r.Text("stiffeners ", "stivere"));
        pen.PrintAt(x + 24, y - 1, r.Text("Distance between", "Avstand mellom"));
        pen.PrintAt(x + 24, y - 5, r.Text("web stiffeners (mm)", "steg stivere (mm)"));
    }
    pen.Line(x, y - 8, x + 50, y - 8);
    // The first row starts 1 below the header's lower rule at y - 8. From here the rows follow the
    // pen: the loop computes no y of its own and relies on PrintAt leaving the pen at the next
    // row.
    pen.MoveTo(x, y - 9);
    for (int i = 1; i <= SpanCount(r.model); ++i) {
        // Read once before the first cell, so that all cells of the span share one height even
        // though printing moves the pen.
        const float row = static_cast<float>(pen.CurrentY());
        pen.PrintAt(x + 2, row, AsNumber(i));
        pen.PrintAt(x + 9, row, c.EndStiffenerType[At(i)] == 0 ? r.Text("Weak", "Myke") : r.Text("Stiff", "Stive"));
        // A span without web stiffeners gets an empty cell, not a spacing of 0.
        pen.PrintAt(x + 32, row, c.HasWebStiffeners[At(i)] != 0 ? r.Number(c.WebStiffenerSpacing[At(i)], "0") : "");
    }
    const float bottom = static_cast<float>(pen.CurrentY()) - 1;
    pen.Line(x, bottom, x + 50, bottom);
    // The vertical rules come last because their lower end depends on how many rows were printed.
    Verticals(r, x, bottom, y, {0, 8, 22, 50});
}

// Prints the six C cells of one span at height y, three for each flange. The widths w1 to w5 cover
// the first five columns; the sixth needs none as nothing follows it. With x = 40 and all widths
// 9, the cells start at 40, 49 and 58 for the top flange and at 67, 76 and 85 for the bottom one.
void PrintCValueCells(Report& r, float x, float y, float w1, float w2, float w3, float w4, float w5, int span)
{
    ReportPen& pen = r.pen;
    const Model& m = r.model;
    const BucklingData& b = m.bucklingData;
    const std::size_t i = At(span);
    const bool loaded = m.loadTables.SpanLoaded[i];
    // C3 is printed for section type 22 alone; other types show N/A in both C3 cells.
    const bool monoI = m.currentSection.SectionType == 22;
    // Gathers what differs between the flanges so that one loop prints both. The tables are
    // references into the model's buckling data, so nothing is copied.
    struct Flange {
        int16_t restraints;
        bool manual;
        std::size_t comb;
        const SpanCombinationArray<float>& c1;
        const SpanCombinationArray<float>& c2;
        const SpanCombinationArray<float>& c3;
        const SpanCombinationArray<float>& segmentC1;
        const SpanCombinationArray<float>& segmentC3;
        bool top;
        float left, second, third;  // x of the flange's first cell, widths of its first two columns
    };
    // Each flange reads its values at its own governing combination, so the top and bottom cells
    // of one row can come from different combinations.
    const Flange flanges[] = {
        {b.TopRestraintCount[i], b.TopCFactorsManual[i], Combination(m.checkResults.SpanMaxLtbTopComb[i]), b.LtbTopC1,
         b.LtbTopC2, b.LtbTopC3, b.LtbTopSegmentC1, b.LtbTopSegmentC3, true, x, w1, w2},
        {b.BottomRestraintCount[i], b.BottomCFactorsManual[i], Combination(m.checkResults.SpanMaxLtbBottomComb[i]),
         b.LtbBottomC1, b.LtbBottomC2, b.LtbBottomC3, b.LtbBottomSegmentC1, b.LtbBottomSegmentC3, false, x + w1 + w2 + w3, w4, w5},
    };
    for (const Flange& f : flanges) {
        // Restraints switch C1 and C3 to the segment tables and turn C2 into N/A. A top flange
        // with 2 restraints and section type 22 thus prints segment C1, N/A and segment C3.
        // Without restraints, C2 still needs a loaded span.
        const bool restrained = f.restraints > 0;
        const auto value = [&](const SpanCombinationArray<float>& table) { return r.Number(table[i][f.comb], "0.000"); };
        // Typed C factors are used only on a loaded span by a flange without intermediate restraints.
        const bool underline = !restrained && loaded && f.manual;
        if (underline) pen.SetUnderline(true);
        // The top flange's C1 of a restrained span stands 1 mm further left.
        const float c1x = f.left + ((restrained && f.top) ? 0.0F : 1.0F);
        pen.PrintAt(c1x, y, value(restrained ? f.segmentC1 : f.c1));
        pen.PrintAt(f.left + f.second + 1, y, !restrained && loaded ? value(f.c2) : "N/A");
        pen.PrintAt(f.left + f.second + f.third + 1, y, monoI ? value(restrained ? f.segmentC3 : f.c3) : "N/A");
        // Switched off before the next flange, whose factors may not be typed.
        if (underline) pen.SetUnderline(false);
    }
}

void PrintBucklingTable(Report& r, float x, float y, int size)
{
    ReportPen& pen = r.pen;
    const BucklingData& b = r.model.bucklingData;
    Start(r, x, y, size, 94);
    BucklingHeader(r, x, y);
    pen.MoveTo(x, y - 9);
    for (int span = 1; span <= SpanCount(r.model); ++span) {
        const std::size_t i = At(span);
        const float row = static_cast<float>(pen.CurrentY());
        pen.PrintAt(x + 2, row, AsNumber(span));
        pen.PrintAt(x + 10, row, r.Number(b.TopBucklingLengthFactor[i], "0.0"));
        pen.PrintAt(x + 18, row, r.Number(b.BottomBucklingLengthFactor[i], "0.0"));
        pen.PrintAt(x + 29, row, r.Number(b.TopRestraintCount[i], "0"));
        pen.PrintAt(x + 37, row, r.Number(b.BottomRestraintCount[i], "0"));
        // Passes the same `row` as the other cells and the left edge of the C columns; the widths
        // of 9 must match the rules drawn below.
        PrintCValueCells(r, x + 40, row, 9, 9, 9, 9, 9, span);
    }
    const float bottom = static_cast<float>(pen.CurrentY()) - 1;
    pen.Line(x, bottom, x + 94, bottom);
    Verticals(r, x, bottom, y, {0, 8, 24, 40, 67});
    // These rules divide the columns under a shared title, so they stop at the header's middle
    // rule, while those above run up to the table's top.
    Verticals(r, x, bottom, y - 4, {16, 32, 49, 58, 76, 85});
    Verticals(r, x, bottom, y, {94});
}

// Uses the same header and span numbers as PrintBucklingTable, but one message takes the place of
// the values.
void PrintBucklingTableNone(Report& r, float x, float y, int size)
{
    ReportPen& pen = r.pen;
    Start(r, x, y, size, 94);
    BucklingHeader(r, x, y);
    pen.MoveTo(x, y - 9);
    for (int span = 1; span <= SpanCount(r.model); ++span) pen.PrintAt(x + 2, static_cast<float>(pen.CurrentY()), AsNumber(span));
    // Taken before the message is printed, since that moves the pen away from the end of the rows.
    const float bottom = static_cast<float>(pen.CurrentY()) - 1;
    pen.Line(x, bottom, x + 94, bottom);
    const float headerBottom = y - 8;
    // Centres the message in the body, raised by 2 for the height of the text. With y = 200 and
    // bottom = 170 the header ends at 192 and the text is placed at 183.
    pen.PrintAt(x + 20, (headerBottom + bottom) / 2 + 2,
                r.Text("************  No torsional buckling *********", "**************  Ingen Vipping **************"));
    Verticals(r, x, bottom, y, {0, 8});
    // The inner rules end at the header's lower edge so that they don't cut through the message.
    Verticals(r, x, y, headerBottom, {24, 40, 67});
    Verticals(r, x, y - 4, headerBottom, {16, 32, 49, 58, 76, 85});
    Verticals(r, x, bottom, y, {94});
}

// Draws nothing for a load level outside 1 to 4. Level 4 gets a smaller sketch, 16 x 12 instead of
// 20 x 15, and its typed distance is printed beneath it.
void PrintLoadLevelPicture(Report& r, float x, float y)
{
    ReportPen& pen = r.pen;
    const BucklingData& b = r.model.bucklingData;
    const int level = b.LoadLevel;
    if (level < 1 || level > 4) return;
    // Saved because the sketch draws straight on the surface and may move the current point, which
    // the rows of the tables depend on.
    const PointF current = pen.Surface().CurrentPoint();
    const bool typed = level == 4;
    DrawLoadLevelSketch(pen.Surface(), level, x, y, typed ? 16 : 20, typed ? 12 : 15);
    // Later blocks inherit the pen's state, not the sketch's.
    pen.Reapply();
    pen.MoveTo(current.x, current.y);
    if (!typed) return;
    pen.PrintAt(x, y - 12, "Z-distance from Cog");
    pen.PrintOn(x, y - 15, "Za=");
    const std::string distance = r.Number(b.LoadLevelDistance, "0");
    pen.PrintOn(x + 6, y - 15, distance);
    // The unit follows the measured width of the number, so it stays clear of distances with more
    // digits.
    pen.PrintAt(x + 6 + pen.TextWidth(distance), y - 15, "mm");
}

} // namespace zarvel
