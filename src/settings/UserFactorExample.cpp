// Draws the example table of user-defined load factors and lays out its window: the picture, and the
// line naming where the factors come from.
#include "settings/UserFactorExample.h"

#include "text/NumberFormat.h"

#include <algorithm>

namespace zarvel {

namespace {

using K = ControlKind;

constexpr Color GridColor = Rgb(0, 0, 0);
constexpr Color HeadingFill = Rgb(224, 224, 224);
constexpr const char* Heading = "Load factors for the ultimate limit state";
constexpr const char* CombinationHeading = "Combination of design loads";
constexpr const char* CategoriesHeading = "Load categories";
constexpr std::array<const char*, 3> LegendLines{
    "Load categories are:",
    "G = permanent load,  Q = variable functional load,",
    "E = environmental load,  D = deformation load",
};

// Where the table's parts go for a font: column widths and the line height, in pixels.
struct TableMetrics {
    double margin = 0;
    double line = 0;      // one row of the table
    double firstColumn = 0;
    double column = 0;
    double width = 0;     // of the table
    double height = 0;    // of everything drawn
};

TableMetrics Measure(const DrawingSurface& s)
{
    TableMetrics m;
    const double textHeight = s.TextHeight("Xg");
    m.margin = 0.8 * textHeight;
    m.line = 1.5 * textHeight;
    m.firstColumn = s.TextWidth(CombinationHeading) + 2 * m.margin;
    m.column = std::max(s.TextWidth("0.0"), s.TextWidth(CategoriesHeading) / 4) + 2 * m.margin;
    m.width = m.firstColumn + 4 * m.column;
    double legend = 0;
    for (const char* line : LegendLines) legend = std::max(legend, s.TextWidth(line));
    m.width = std::max({m.width, legend, s.TextWidth(Heading)});
    // The heading, four table rows, a gap and the legend.
    m.height = m.margin + m.line + 4 * m.line + 0.5 * m.line + LegendLines.size() * textHeight * 1.2 + m.margin;
    return m;
}

// A text centred in a cell of the table.
void Centred(DrawingSurface& s, const std::string& text, double left, double right, double top, double height)
{
    s.SetCurrentPoint((left + right - s.TextWidth(text)) / 2, top + (height - s.TextHeight(text)) / 2);
    s.Print(text);
}

} // namespace

void DrawUserFactorExample(DrawingSurface& s)
{
    const double W = s.PixelWidth();
    const double H = s.PixelHeight();
    s.SetScale(0, 0, W, H);
    s.Clear();
    FontSpec font;
    font.name = "Arial";
    TableMetrics m;
    for (font.size = 9.0; font.size > 6.0; font.size -= 0.25) {
        s.SetFont(font);
        m = Measure(s);
        if (m.width + 2 * m.margin <= W && m.height <= H) break;
    }
    s.SetForeColor(ColorBlack);
    s.SetDrawWidth(1);

    const double left = m.margin;
    double top = m.margin;
    FontSpec bold = font;
    bold.bold = true;
    s.SetFont(bold);
    s.SetCurrentPoint(left, top);
    s.Print(Heading);
    s.SetFont(font);
    top += m.line;

    // Two heading rows (the combination heading spans both, the categories heading the four load
    // columns), then a row per combination.
    const double tableTop = top;
    const double columnsLeft = left + m.firstColumn;
    const double right = columnsLeft + 4 * m.column;
    s.Box(left, tableTop, right, tableTop + 2 * m.line, HeadingFill, true);
    Centred(s, CombinationHeading, left, columnsLeft, tableTop, 2 * m.line);
    Centred(s, CategoriesHeading, columnsLeft, right, tableTop, m.line);
    for (std::size_t c = 0; c < ExampleCategories.size(); ++c) {
        const double x = columnsLeft + c * m.column;
        Centred(s, ExampleCategories[c], x, x + m.column, tableTop + m.line, m.line);
    }
    for (std::size_t r = 0; r < ExampleCombinations.size(); ++r) {
        const double y = tableTop + (2 + r) * m.line;
        Centred(s, ExampleCombinations[r].name, left, columnsLeft, y, m.line);
        for (std::size_t c = 0; c < ExampleCategories.size(); ++c) {
            const double x = columnsLeft + c * m.column;
            Centred(s, FormatNumber(ExampleCombinations[r].factors[c], "0.0", '.'), x, x + m.column, y, m.line);
        }
    }
    const double tableBottom = tableTop + 4 * m.line;
    // The grid: the outline, the lines between the rows and between the columns.
    s.Box(left, tableTop, right, tableBottom, GridColor, false);
    s.Line(columnsLeft, tableTop + m.line, right, tableTop + m.line, GridColor);
    for (int r = 2; r < 4; ++r) s.Line(left, tableTop + r * m.line, right, tableTop + r * m.line, GridColor);
    s.Line(columnsLeft, tableTop, columnsLeft, tableBottom, GridColor);
    for (int c = 1; c < 4; ++c) {
        const double x = columnsLeft + c * m.column;
        s.Line(x, tableTop + m.line, x, tableBottom, GridColor);
    }

    double y = tableBottom + 0.5 * m.line;
    for (const char* line : LegendLines) {
        s.SetCurrentPoint(left, y);
        s.Print(line);
        y += 1.2 * s.TextHeight(line);
    }
}

ControlLayout LayoutUserFactorExample(double& width, double& height, const ControlLayout::MinimumHeight& textHeight)
{
    constexpr double Margin = 120;
    ControlLayout L;
    DesignAdder add(L);
    add("Pic1", "", K::Picture, {Margin, Margin, 6600, 2760});
    add("Picture1", "", K::Panel, {Margin, 3000, 6600, 480});
    add("Label1", "Picture1", K::Label, {Margin, Margin, 6360, LabelHeight}, UserFactorExampleSource);
    L.SetMinimumTextHeight(textHeight);
    TwipsRect& panel = L["Picture1"];
    panel.height = std::max(panel.height, L.GrowToTextHeight("Label1").Bottom() + Margin);
    width = L.At("Pic1").Right() + Margin;
    height = panel.Bottom() + Margin;
    return L;
}

} // namespace zarvel
