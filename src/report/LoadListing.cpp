// The load listing: group titles, the self-weight note, the empty-G note and the ruled tables of
// uniform, trapezoidal, moment and point loads, placed side by side.
#include "report/LoadListing.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zarvel {
namespace {

// One column of a load table: its left rule (0 for the span column), heading and cell pattern.
struct Column {
    float rule;
    const char* heading;
    const char* pattern;
};

// One table: width, title and the columns after the span column.
struct TableShape {
    float width;
    const char* englishTitle;
    const char* norwegianTitle;
    // In the order of a row's values: PrintLoadTable pairs column c with values[c].
    std::vector<Column> columns;
};

// Rules are measured from the table's left edge; a column reaches to the next rule, and the last
// one to the table's width.
const TableShape UniformShape{27, "Uniform loads", "Jevnt fordelt last", {{9, "q", "0.00"}}};
const TableShape TrapezoidShape{
    47, "Trapezoidal loads", "Trapes laster",
    {{9, "q1", "0.00"}, {18, "q2 ", "0.00"}, {27, "x1", "0.000"}, {37, "x2", "0.00"}}};
const TableShape MomentShape{36, "Moment loads", "Moment laster", {{12, "M", "#0.00"}, {24, "x ", "0.00"}}};
const TableShape PointShape{36, "Point loads", "Punkt laster", {{12, "P", "0.00"}, {24, "x ", "0.00"}}};

// A table's rows: the span and one value per column, or empty texts.
struct Row {
    std::string span;
    // Must hold at least as many texts as the table has columns, since PrintLoadTable indexes it
    // by column without a check. That is why a blank uniform row still carries one empty text.
    std::vector<std::string> values;
};

// Draws one table with its top edge at y; returns its width.
float PrintLoadTable(Report& report, float x, float y, int size, const TableShape& shape, const std::vector<Row>& rows,
                     bool uniform)
{
    ReportPen& pen = report.pen;
    pen.SetFont("Times New Roman", size);
    const float w = shape.width;
    pen.Line(x, y, x + w, y);
    pen.PrintAt(x + (uniform ? 1.0F : 5.0F), y - 0.5F, report.Text(shape.englishTitle, shape.norwegianTitle));
    const float y1 = y - 4;
    pen.Line(x, y1, x + w, y1);
    pen.PrintAt(x + 1, y1 - 0.5F, report.Text("Span", "Felt"));
    for (const Column& c : shape.columns) {
        const bool known = report.English() || report.Norwegian();
        pen.PrintAt(uniform ? x + 12 : x + c.rule + 2, y1 - 0.5F, known ? c.heading : "");
    }
    const float y2 = y1 - 4;
    pen.Line(x, y2, x + w, y2);
    // From the second row on, the row's y comes from the pen: the cells of a row share one rowY,
    // and the pen's position after the last cell gives the next row.
    double rowY = y2 - 1;
    for (const Row& row : rows) {
        pen.PrintAt(x + 1, static_cast<float>(rowY), row.span);
        for (std::size_t c = 0; c < shape.columns.size(); ++c) {
            const float cx = uniform ? x + 11 : x + shape.columns[c].rule + 1;
            pen.PrintAt(cx, static_cast<float>(rowY), row.values[c]);
        }
        rowY = pen.CurrentY();
    }
    // A table without rows gets a blank box 5 mm high: with y = 200 the header rules lie at 196
    // and 192 and the bottom at 187.
    const float bottom = rows.empty() ? y2 - 5 : static_cast<float>(rowY) - 1;
    pen.Line(x, bottom, x + w, bottom);
    pen.Line(x, bottom, x, y);
    // The inner rules stop at the rule below the title, which leaves the title row undivided.
    for (const Column& c : shape.columns) pen.Line(x + c.rule, bottom, x + c.rule, y1);
    pen.Line(x + w, bottom, x + w, y);
    return w;
}

std::string SpanText(int span) { return AsNumber(span); }

} // namespace

int PrintGroupLoadTables(Report& report, float x, float y, int size, const LoadGroupTable& g)
{
    const auto at = [](const auto& list, int i) { return list[static_cast<std::size_t>(i)]; };
    std::vector<Row> uniform;
    // The uniform table is padded with blank rows to a fixed five, so the count returned at the
    // end is never below LoadBandRows.
    for (int i = 1; i <= LoadBandRows; ++i) {
        if (i <= g.UniformCount)
            uniform.push_back({SpanText(at(g.UniformSpan, i)), {report.Number(at(g.UniformLoad, i), "0.00")}});
        else
            uniform.push_back({"", {""}});
    }
    std::vector<Row> trapezoids;
    // The limit keeps the index inside the arrays should the stored count be larger; the moment
    // and point tables below do the same.
    for (int i = 1; i <= std::min<int>(g.TrapezoidCount, MaxTrapezoidLoads); ++i) {
        trapezoids.push_back({SpanText(at(g.TrapezoidSpan, i)),
                              {report.Number(at(g.TrapezoidLoadStart, i), "0.00"),
                               report.Number(at(g.TrapezoidLoadEnd, i), "0.00"),
                               report.Number(at(g.TrapezoidStart, i), "0.000"),
                               report.Number(at(g.TrapezoidEnd, i), "0.00")}});
    }
    std::vector<Row> moments;
    for (int i = 1; i <= std::min<int>(g.MomentCount, MaxMomentLoads); ++i) {
        moments.push_back({SpanText(at(g.MomentSpan, i)),
                           {report.Number(at(g.MomentLoad, i), "#0.00"), report.Number(at(g.MomentPos, i), "0.00")}});
    }
    std::vector<Row> points;
    for (int i = 1; i <= std::min<int>(g.PointCount, MaxPointLoads); ++i) {
        points.push_back({SpanText(at(g.PointSpan, i)),
                          {report.Number(at(g.PointLoad, i), "0.00"), report.Number(at(g.PointPos, i), "0.00")}});
    }
    // The tables stand 5 mm apart. With the widths 27, 47, 36 and 36 they begin at x, x + 32, x +
    // 84 and x + 125, and the last one ends at x + 161.
    const float uniformWidth = PrintLoadTable(report, x, y, size, UniformShape, uniform, true);
    const float trapezoidWidth =
        PrintLoadTable(report, x + uniformWidth + 5, y, size, TrapezoidShape, trapezoids, false);
    const float momentWidth =
        PrintLoadTable(report, x + uniformWidth + trapezoidWidth + 10, y, size, MomentShape, moments, false);
    PrintLoadTable(report, x + uniformWidth + trapezoidWidth + momentWidth + 15, y, size, PointShape, points, false);
    return static_cast<int>(std::max({uniform.size(), trapezoids.size(), moments.size(), points.size()}));
}

float PrintLoadListing(Report& report, float x, float y, int size, int gap)
{
    ReportPen& pen = report.pen;
    const Model& model = report.model;
    const float g = static_cast<float>(gap);
    const auto band = [&](int rows) {
        // Five rows need 26 mm, seven rows 26 mm plus two line heights. The line height is read
        // after the tables have been printed, because their row count is the argument, so it is
        // measured in the font they left set.
        return 26.0F + static_cast<float>(std::max(0, rows - LoadBandRows)) * static_cast<float>(pen.LineHeight());
    };

    pen.SetFont("Times New Roman", size, true);
    if (model.structureModel.IncludeSelfWeight) {
        pen.PrintAt(x, y - g, report.Text("Permanent loads G:", "Permanent last G:"));
        pen.SetBold(false);
        pen.PrintAt(x + 25, y - g,
                    report.Text("(Selfweight of beam included as permanent load)",
                                "(Egenvekt av bjelke er inkludert som permanent last)"));
    } else {
        pen.PrintAt(x, y - g, report.Text("Permanent loads G: ", "Permanent last G: "));
    }
    pen.SetBold(false);

    if (model.loadTables.NoPermanentLoads) {
        // Sets the y from which the five short lines run down: each is printed at the current y,
        // which the print before it has moved.
        pen.MoveTo(x, y - g - 3);
        const char* note = report.Norwegian() ? "Ingen permanent last: " : "No permanent load: ";
        for (const char* line : {"* ", "* ", note, "*", "*"}) pen.PrintAt(x, static_cast<float>(pen.CurrentY()), line);
        // A fixed step for the note, independent of the gap and the font size.
        y -= 20;
    } else {
        y -= g + 5;
        y -= band(PrintGroupLoadTables(report, x, y, size, model.loadTables.G));
    }

    const struct {
        const char* english;
        const char* norwegian;
        // A reference, so that the array copies no load tables; the model must outlive it.
        const LoadGroupTable& table;
    } variable[] = {{"Variable loads Q1: ", "Variabel last Q1: ", model.loadTables.Q1},
                    {"Variable loads Q2: ", "Variabel last Q2: ", model.loadTables.Q2}};
    // Q1 and Q2 get their tables even when they hold no loads, with blank boxes; a note in place
    // of the tables exists for G alone.
    for (const auto& group : variable) {
        pen.SetFont("Times New Roman", size, true);
        pen.PrintAt(x, y, report.Text(group.english, group.norwegian));
        pen.SetBold(false);
        y -= 4;
        y -= band(PrintGroupLoadTables(report, x, y, size, group.table));
    }
    report.LoadListingEndY = y;
    return y;
}

} // namespace zarvel
