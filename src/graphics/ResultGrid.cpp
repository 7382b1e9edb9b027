// Fills the result grid from the envelopes of the last recalculation, keeps the span number of the
// block at the top in view while it scrolls, and lays out its window.
#include "graphics/ResultGrid.h"

#include "text/NumberFormat.h"

#include <array>
#include <cmath>

namespace zarvel {
namespace {

constexpr const char* ValueFormat = "##0.0";
constexpr const char* PositionFormat = "##0.000";
constexpr const char* SpanFormat = "##";

struct HeaderText {
    int row;
    int firstColumn;
    int lastColumn;
    const char* english;
    const char* norwegian;
};

// A group spans several columns: each of its cells holds the group's text, so that the merging of
// equal neighbours shows it as one cell.
constexpr std::array HeaderTexts{
    HeaderText{0, 0, 5, "               Forces and Moments", "               Krefter og  Momenter"},
    HeaderText{0, 6, 9, "      Support Reactions", "      Oppleggskrefter"},
    HeaderText{0, 10, 11, "Deformation", "Nedb\xC3\xB8yning"},
    HeaderText{1, 0, 0, "Span", "Felt"},
    HeaderText{1, 1, 1, "   xl", "   xl"},
    HeaderText{1, 2, 3, "Shear (kN)", "Skj\xC3\xA6rkraft (kN)"},
    HeaderText{1, 4, 5, "Moment (kNm)", "Moment (kNm)"},
    HeaderText{1, 6, 7, "  Force (kN)", "  Kraft (kN)"},
    HeaderText{1, 8, 9, "Moment (kNm)", "Moment (kNm)"},
    HeaderText{1, 10, 11, "        (mm)  ", "        (mm)  "},
    HeaderText{2, 0, 0, " no.", " nr."},
    HeaderText{2, 1, 1, "  m", "  m"},
    HeaderText{2, 2, 2, "  max.", "  maks."},
    HeaderText{2, 4, 4, "  max.", "  maks."},
    HeaderText{2, 6, 6, "  max.", "  maks."},
    HeaderText{2, 8, 8, "  max.", "  maks."},
    HeaderText{2, 10, 10, "  max.", "  maks."},
    HeaderText{2, 3, 3, "  min.", "  min."},
    HeaderText{2, 5, 5, "  min.", "  min."},
    HeaderText{2, 7, 7, "  min.", "  min."},
    HeaderText{2, 9, 9, "  min.", "  min."},
    HeaderText{2, 11, 11, "  min.", "  min."},
};

// Column widths in twips as offsets from the mean width w; the last, narrow column is fixed.
constexpr std::array<int, ResultGridColumns - 1> ColumnWidthOffsets{-150, -45, -10, 100, -10, 100,
                                                                    -10,  40,  -10, 40,  -100, -120};
constexpr double NarrowColumnWidth = 100.0;
constexpr double HeaderRowHeight = 300.0;
constexpr double HeaderRuleHeight = 30.0;

// Nearest integer, halves to even.
double RoundHalfEven(double value) { return std::nearbyint(value); }

void SetHeader(GridContent& grid, const std::string& languageCode)
{
    const bool english = languageCode == "Eng";
    if (!english && languageCode != "Nor") return;
    for (const HeaderText& h : HeaderTexts) {
        for (int c = h.firstColumn; c <= h.lastColumn; ++c) grid.At(h.row, c).text = english ? h.english : h.norwegian;
    }
}

void SetGrey(GridCell& cell)
{
    cell.hasBackground = true;
    cell.background = ResultGridGrey;
}

std::string Value(float value, char separator) { return FormatNumber(value, ValueFormat, separator); }

} // namespace

GridContent FillResultGrid(Model& model, double gridWidthTwips)
{
    const StructureModel& beam = model.structureModel;
    const AnalysisResults& r = model.analysisResults;
    AppState& app = model.appState;
    const char sep = app.DecimalSeparator();
    const bool valid = app.ResultsValid && IsSpanIndex(beam.SpanCount);
    const int spanCount = valid ? beam.SpanCount : 0;

    // Rows: the header, one block per span and one spare row between blocks; a span's tenth-point
    // set holds its start, end and interior tenth points.
    int rowCount = ResultGridHeaderRows;
    SpanArray<int> n{};
    for (int l = 1; l <= spanCount; ++l) {
        n[l] = std::max(0, std::min<int>(r.TableStationCount[l], MaxStations));
        rowCount += n[l] + (l > 1 ? 1 : 0);
    }

    GridContent grid;
    grid.Resize(rowCount, ResultGridColumns);
    grid.fixedRows = ResultGridHeaderRows;
    const double w = RoundHalfEven(gridWidthTwips / ResultGridColumns + 40.0);
    for (int c = 0; c < ResultGridColumns - 1; ++c) grid.columnWidthTwips[c] = w + ColumnWidthOffsets[c];
    grid.columnWidthTwips[ResultGridColumns - 1] = NarrowColumnWidth;
    for (int row = 0; row < 3; ++row) grid.rowHeightTwips[row] = HeaderRowHeight;
    grid.rowHeightTwips[3] = HeaderRuleHeight;
    grid.mergeRows[0] = grid.mergeRows[1] = true;
    SetHeader(grid, model.designSettings.LanguageCode);

    // Block rows. Each block starts one spare row after the one before it.
    int nextFirst = ResultGridHeaderRows;
    for (int l = 1; l <= spanCount; ++l) {
        app.GridSpanFirstRow[l] = static_cast<int16_t>(nextFirst);
        app.GridSpanLastRow[l] = static_cast<int16_t>(nextFirst + n[l] - 1);
        nextFirst += n[l] + 1;
    }

    for (int l = 1; l <= spanCount; ++l) {
        if (n[l] < 2) continue;  // no start and end: nothing to list
        const int first = app.GridSpanFirstRow[l];
        const int last = app.GridSpanLastRow[l];
        const auto writeEnd = [&](int row, int k, bool grey) {
            auto& cells = grid.cells[row];
            cells[ColX].text = FormatNumber(r.StationX[l][k], PositionFormat, sep);
            cells[ColShearMax].text = Value(r.ShearMax[l][k], sep);
            cells[ColShearMin].text = Value(r.ShearMin[l][k], sep);
            cells[ColMomentMax].text = Value(r.MomentMax[l][k], sep);
            cells[ColMomentMin].text = Value(r.MomentMin[l][k], sep);
            cells[ColDeflectionMax].text = Value(r.DeflectionMax[l][k], sep);
            cells[ColDeflectionMin].text = Value(r.DeflectionMin[l][k], sep);
            if (grey) {
                for (int c : {ColX, ColShearMax, ColShearMin, ColMomentMax, ColMomentMin, ColDeflectionMax,
                              ColDeflectionMin})
                    SetGrey(cells[c]);
            }
        };

        // Span start: every value whatever its sign, with the span number.
        grid.At(first, ColSpan).text = FormatNumber(l, SpanFormat, sep);
        writeEnd(first, 1, l == 1);
        if (l == 1) SetGrey(grid.At(first, ColSpan));

        // Interior tenth points in list order (ascending x): a maximum only when positive, a
        // minimum only when negative. A block has room for n - 2 of them between its ends.
        int c = 1;
        const int stations = std::min<int>(r.StationCount[l], MaxStations);
        for (int k = 3; k <= stations; ++k) {
            bool tenthPoint = false;
            for (int m = 3; m <= n[l]; ++m) {
                if (std::fabs(r.StationX[l][k] - r.TableStationX[l][m]) < 0.0001F) {
                    tenthPoint = true;
                    break;
                }
            }
            if (!tenthPoint || first + c >= last) continue;
            ++c;
            auto& cells = grid.cells[first + c - 1];
            cells[ColX].text = FormatNumber(r.StationX[l][k], PositionFormat, sep);
            const auto positive = [&](int col, float v) { if (v > 0.0F) cells[col].text = Value(v, sep); };
            const auto negative = [&](int col, float v) { if (v < 0.0F) cells[col].text = Value(v, sep); };
            positive(ColShearMax, r.ShearMax[l][k]);
            negative(ColShearMin, r.ShearMin[l][k]);
            positive(ColMomentMax, r.MomentMax[l][k]);
            negative(ColMomentMin, r.MomentMin[l][k]);
            positive(ColDeflectionMax, r.DeflectionMax[l][k]);
            negative(ColDeflectionMin, r.DeflectionMin[l][k]);
        }

        // Span end: every value whatever its sign, without span number.
        writeEnd(first + c, 2, l == spanCount);
    }

    // Support rows: the first support on the first row of span 1, an inner support on the spare row
    // before its span, the last support on the last row of the last span. The reaction arrays hold
    // one entry per support that carries a reaction, in support order.
    int j = 0;
    for (int i = 1; valid && i <= beam.SupportCount && i <= spanCount + 1; ++i) {
        const std::string& code = beam.SupportCode[i];
        if (code != "I" && code != "R") continue;
        ++j;
        const int row = i == 1 ? ResultGridHeaderRows : i == spanCount + 1 ? app.GridSpanLastRow[spanCount]
                                                                          : app.GridSpanLastRow[i - 1] + 1;
        if (row < ResultGridHeaderRows || row >= grid.RowCount()) continue;
        auto& cells = grid.cells[row];
        const std::array<std::pair<int, float>, 4> reactions{{{ColSupportForceMax, r.SupportForceMax[j]},
                                                              {ColSupportForceMin, r.SupportForceMin[j]},
                                                              {ColSupportMomentMax, r.SupportMomentMax[j]},
                                                              {ColSupportMomentMin, r.SupportMomentMin[j]}}};
        for (const auto& [col, value] : reactions) {
            cells[col].text = Value(value, sep);
            SetGrey(cells[col]);
        }
    }
    return grid;
}

void ScrollResultGrid(GridContent& grid, const Model& model, int topRow)
{
    const AppState& app = model.appState;
    const int spanCount = app.ResultsValid ? std::min<int>(model.structureModel.SpanCount, MaxSpans) : 0;
    const auto inGrid = [&](int row) { return row >= ResultGridHeaderRows && row < grid.RowCount(); };
    const char sep = app.DecimalSeparator();
    // A number that an earlier scroll moved into a block is taken away again, in every block, so
    // that no block shows a span number in its middle once it is no longer cut by the top edge.
    for (int k = 1; k <= spanCount; ++k) {
        for (int row = app.GridSpanFirstRow[k]; row <= app.GridSpanLastRow[k]; ++row) {
            if (inGrid(row)) grid.At(row, ColSpan).text.clear();
        }
    }
    for (int k = 1; k <= spanCount; ++k) {
        if (topRow >= app.GridSpanFirstRow[k] && topRow <= app.GridSpanLastRow[k]) {
            if (inGrid(topRow)) grid.At(topRow, ColSpan).text = FormatNumber(k, SpanFormat, sep);
            break;
        }
    }
    for (int k = 1; k <= spanCount; ++k) {
        if (inGrid(app.GridSpanFirstRow[k])) {
            grid.At(app.GridSpanFirstRow[k], ColSpan).text = FormatNumber(k, SpanFormat, sep);
        }
    }
}

void ResultGridView::Fill(Model& model)
{
    const int top = filled_ ? control_.TopRow() : ResultGridHeaderRows;
    content_ = FillResultGrid(model, widthTwips_);
    if (!filled_) {
        control_.SetContent(content_);
        filled_ = true;
        return;
    }
    ScrollResultGrid(content_, model, top);
    control_.UpdateTexts(content_);
}

void ResultGridView::Scrolled(const Model& model, int topRow)
{
    ScrollResultGrid(content_, model, topRow);
    control_.UpdateTexts(content_);
}

ResultGridCaptions ResultGridCaptionTexts(const std::string& languageCode)
{
    if (languageCode == "Nor") return {"Resultater langs bjelken", "Maks. og Min. krefter og deformasjoner"};
    return {"Results along the beam", "Max. and Min. forces and deformations"};
}

ResultGridLayout LayoutResultGridWindow(const TwipsRect& main)
{
    ResultGridLayout l;
    l.window.width = 0.6 * main.width;
    l.window.height = main.height / 2.2;
    l.window.top = 0.07 * main.height;
    l.window.left = main.left + main.width / 2 - l.window.width / 2;
    l.frame = {0.01 * l.window.width, 0.02 * l.window.height, 0.98 * l.window.width, 0.85 * l.window.height};
    l.grid = {0.01 * l.frame.width, 0.07 * l.frame.height, 0.98 * l.frame.width, 0.901 * l.frame.height};
    return l;
}

} // namespace zarvel
