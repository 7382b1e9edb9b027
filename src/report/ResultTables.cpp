// The printed result tables: a row at the span start, at every analysis station that is a print
// station, and at the span end, with right-aligned values; then one line per support.
#include "report/ResultTables.h"

#include <algorithm>
#include <cmath>

namespace zarvel {
namespace {

// Right edges of the value columns (mm).
constexpr float PositionEdge = 35, ShearMaxEdge = 51, ShearMinEdge = 67, MomentMaxEdge = 83, MomentMinEdge = 100,
                DeflectionMaxEdge = 122, DeflectionMinEdge = 134;
// The smallest support moment ends 1 mm left of MomentMinEdge, which the span rows use; the other
// reaction columns share their edges with the span table.
constexpr float ReactionMomentMinEdge = 99;

// Headings are placed by their left edge and values by their right edge, so moving a column means
// changing both the x here and its edge constant. The reaction table passes false because it has
// no deflection columns.
void SubHeadings(Report& report, float y, bool withDeflections)
{
    ReportPen& pen = report.pen;
    const std::string max = report.Text("Max.", "Maks.");
    const std::string min = report.Text("Min.", "Min.");
    pen.PrintAt(45, y, max);
    pen.PrintAt(61, y, min);
    pen.PrintAt(76, y, max);
    pen.PrintAt(93, y, min);
    if (withDeflections) {
        pen.PrintAt(117, y, max);
        pen.PrintAt(130, y, min);
    }
}

// Prints three lines: title, column headings, Max./Min. The font set here, with bold switched off
// again, is the one the rows below are printed in, so a continued page gets it back by calling
// this again.
void TableHeadings(Report& report, float x0, float y0, int size)
{
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size, true);
    pen.PrintAt(49, y0, report.Text("F o r c e s   a n d   M o m e n t s", "K r e f t e r   o g   M o m e n t e r"));
    pen.PrintAt(111, y0, report.Text("D e f o r m a t i o n s", "D e f o r m a s j o n e r"));
    pen.SetBold(false);
    // Read once, because each print moves the current y down a line and these headings must share
    // one line.
    const auto y1 = static_cast<float>(pen.CurrentY());
    pen.PrintAt(x0, y1, report.Text("Span no.", "Felt nr."));
    pen.PrintAt(27, y1, "xl (m)");
    pen.PrintAt(50, y1, report.Text("Shear force", "Skjærkraft"));
    pen.PrintAt(82, y1, "Moment");
    SubHeadings(report, static_cast<float>(pen.CurrentY()), true);
}

void ReactionHeadings(Report& report, float x0, float y0, int size)
{
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size, true);
    pen.PrintAt(49, y0, report.Text("S u p p o r t   R e a c t i o n s", "O p p l e g g s k r e f t e r"));
    pen.SetBold(false);
    const auto y1 = static_cast<float>(pen.CurrentY());
    pen.PrintAt(x0, y1, report.Text("Support no.", "Oppleggs nr."));
    pen.PrintAt(52, y1, report.Text("Force", "Kraft"));
    pen.PrintAt(82, y1, "Moment");
    SubHeadings(report, static_cast<float>(pen.CurrentY()), false);
}

// Breaks the page when a line at y would run below the page's lower edge; y then moves to the
// first line under the repeated headings.
bool KeepOnPage(Report& report, float& y, const TablePageBreak& pageBreak, const std::function<void()>& headings)
{
    // y falls towards 0 at the lower edge. With a line height of 4, a row at y = 4 still fits,
    // while one at y = 3 goes to the next page.
    if (y - report.pen.LineHeight() >= 0.0) return true;
    if (!pageBreak()) return false;
    headings();
    // The caller's y still belongs to the old page, so it is taken anew from below the headings.
    y = static_cast<float>(report.pen.CurrentY());
    return true;
}

// One row of span l at analysis station k; the span's ends print every value.
void PrintRow(Report& report, float y, int l, int k, bool end)
{
    ReportPen& pen = report.pen;
    const AnalysisResults& r = report.model.analysisResults;
    const auto li = static_cast<std::size_t>(l);
    const auto ki = static_cast<std::size_t>(k);
    // A value that is not shown leaves its column blank; the row keeps its line because the
    // position is printed in any case.
    const auto value = [&](float edge, float v, const char* pattern, bool shown) {
        if (shown) pen.PrintRight(edge, y, report.Number(v, pattern));
    };
    // The position is measured with a trailing blank, so that its digits end one blank early.
    const std::string position = report.Number(r.StationX[li][ki], "##0.00");
    pen.PrintAt(PositionEdge - static_cast<float>(pen.TextWidth(position + " ")), y, position);
    // Between the span ends a maximum prints only when positive and a minimum only when negative:
    // a shear envelope of -3.20 to -8.50 shows just -8.50. The test uses the unrounded value, so
    // 0.001 prints as 0.00.
    value(ShearMaxEdge, r.ShearMax[li][ki], "##0.00 ", end || r.ShearMax[li][ki] > 0.0F);
    value(ShearMinEdge, r.ShearMin[li][ki], "##0.00 ", end || r.ShearMin[li][ki] < 0.0F);
    value(MomentMaxEdge, r.MomentMax[li][ki], "##0.00 ", end || r.MomentMax[li][ki] > 0.0F);
    value(MomentMinEdge, r.MomentMin[li][ki], "##0.00 ", end || r.MomentMin[li][ki] < 0.0F);
    value(DeflectionMaxEdge, r.DeflectionMax[li][ki], "##0.0", end || r.DeflectionMax[li][ki] > 0.0F);
    value(DeflectionMinEdge, r.DeflectionMin[li][ki], "##0.0", end || r.DeflectionMin[li][ki] < 0.0F);
}

// Stations are matched by position, not index, since the two lists are numbered separately. Two
// analysis stations at the same x both match, and each gets a row.
bool IsPrintStation(const AnalysisResults& r, int l, float x)
{
    const auto li = static_cast<std::size_t>(l);
    const int count = std::clamp<int>(r.PrintStationCount[li], 0, MaxStations);
    // Entries 1 and 2 are not compared; the caller prints the span's start and end itself.
    for (int m = 3; m <= count; ++m) {
        if (std::fabs(x - r.PrintStationX[li][static_cast<std::size_t>(m)]) < 0.0001F) return true;
    }
    return false;
}

} // namespace

bool PrintResultTables(Report& report, float x0, float y0, int size, int firstSpan, int lastSpan,
                       const TablePageBreak& pageBreak)
{
    ReportPen& pen = report.pen;
    const AnalysisResults& r = report.model.analysisResults;
    // For continued pages only; the first headings stand at y0, where the caller must leave room
    // for them.
    const auto headings = [&] { TableHeadings(report, x0, ContinuedTablesTop, size); };
    TableHeadings(report, x0, y0, size);
    for (int l = std::max(firstSpan, 1); l <= std::min(lastSpan, MaxSpans); ++l) {
        const auto li = static_cast<std::size_t>(l);
        const int count = std::clamp<int>(r.StationCount[li], 0, MaxStations);
        // Stations 1 and 2 are the span's start and end, so a span with fewer has no rows to
        // print.
        if (count < 2) continue;
        // Sets each span 4 mm apart from what stands above it; after a page break this gap is
        // dropped.
        auto y = static_cast<float>(pen.CurrentY()) - 4;
        if (!KeepOnPage(report, y, pageBreak, headings)) return false;
        pen.PrintAt(20, y, report.Number(l, "##"));
        PrintRow(report, y, l, 1, true);
        // Inner stations start at index 3 and print in index order. With five stations, all of
        // them print stations, the rows run 1, 3, 4, 5, 2.
        for (int k = 3; k <= count; ++k) {
            if (!IsPrintStation(r, l, r.StationX[li][static_cast<std::size_t>(k)])) continue;
            y = static_cast<float>(pen.CurrentY());
            if (!KeepOnPage(report, y, pageBreak, headings)) return false;
            PrintRow(report, y, l, k, false);
        }
        y = static_cast<float>(pen.CurrentY());
        if (!KeepOnPage(report, y, pageBreak, headings)) return false;
        PrintRow(report, y, l, 2, true);
    }
    return true;
}

bool PrintSupportReactions(Report& report, float x0, float y0, int size, const TablePageBreak& pageBreak)
{
    ReportPen& pen = report.pen;
    const StructureModel& structure = report.model.structureModel;
    const AnalysisResults& r = report.model.analysisResults;
    const auto headings = [&] { ReactionHeadings(report, x0, ContinuedTablesTop, size); };
    // The check below counts four lines: title, headings, Max./Min. and the first support. With a
    // line height of 4, y0 = 16 stays on the page and y0 = 15 breaks it.
    float y = y0;
    // The title and headings stay together with the first support's line.
    if (y - 4 * pen.LineHeight() < 0.0) {
        if (!pageBreak()) return false;
        y = ContinuedTablesTop;
    }
    ReactionHeadings(report, x0, y, size);
    // Counts only supports with code R or I, as the reaction arrays are packed that way. If
    // support 2 has another code, support 3 reads entry 2.
    int j = 0;
    for (int i = 1; i <= std::min<int>(structure.SupportCount, MaxSupports); ++i) {
        y = static_cast<float>(pen.CurrentY());
        if (!KeepOnPage(report, y, pageBreak, headings)) return false;
        // Printed before the code is tested, so a support without reactions still gets a line with
        // its number.
        pen.PrintAt(20, y, report.Number(i, "0 "));
        const std::string& code = structure.SupportCode[static_cast<std::size_t>(i)];
        if (code != "R" && code != "I") continue;
        ++j;
        const auto ji = static_cast<std::size_t>(j);
        // Unlike the inner span rows, reactions print whatever their sign, zeros included.
        pen.PrintRight(ShearMaxEdge, y, report.Number(r.SupportForceMax[ji], "##0.00 "));
        pen.PrintRight(ShearMinEdge, y, report.Number(r.SupportForceMin[ji], "##0.00 "));
        // The largest support moment under "Max.", the smallest under "Min.", as the result grid.
        pen.PrintRight(MomentMaxEdge, y, report.Number(r.SupportMomentMax[ji], "##0.00 "));
        pen.PrintRight(ReactionMomentMinEdge, y, report.Number(r.SupportMomentMin[ji], "##0.00 "));
    }
    return true;
}

} // namespace zarvel
