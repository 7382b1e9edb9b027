// Draws the valid moment-diagram shapes as hatched curves with their captions, and the texts of
// the valid-moment-diagrams window in English or Norwegian.
#include "buckling/ValidDiagrams.h"

#include <array>
#include <map>

namespace zarvel {

namespace {

constexpr Color CurveColor = Rgb(0, 0, 255);

struct CurveShape {
    double a1, h1, a2, h2, e, s0, b;
};

// The end lines (from y + a to y + a + h), the curve's start e, first slope s0 and its change.
const std::map<std::string, CurveShape>& CurveShapes()
{
    static const std::map<std::string, CurveShape> shapes{
        {"1.1", {-3, 6, -3, 6, 3, 1.0, 2.0}},   {"1.2", {-3, 6, -3, 6, 3, 0.8, 1.38}},
        {"1.3", {-3, 6, -3, 6, 3, 0.4, 0.8}},   {"1.4", {3, -6, 3, -6, 0, 0.5, 1.0}},
        {"1.5", {3, -6, 4, -6, 0, 0.7, 1.7}},   {"2.1", {3, -6, 3, -6, -3, -1.0, -2.0}},
        {"2.2", {3, -6, 3, -6, -3, -1.0, -1.78}}, {"2.3", {3, -6, 3, -6, -3, -0.4, -0.8}},
        {"2.4", {-3, 6, -3, 6, 0, -0.5, -1.0}}, {"2.5", {-3, 6, -3, 6, 0, -0.75, -1.75}},
    };
    return shapes;
}

// Start and end ordinates of the straight diagrams.
const std::map<std::string, std::pair<double, double>>& LineShapes()
{
    static const std::map<std::string, std::pair<double, double>> shapes{
        {"3.1", {4, -4}}, {"3.2", {4, 1}}, {"3.3", {-4, 4}}, {"3.4", {-4, -1}}, {"1.6", {4, 0}}, {"2.6", {-4, 0}},
    };
    return shapes;
}

void Write(DrawingSurface& picture, double x, double y, const std::string& text, double size)
{
    FontSpec font;
    font.name = "Arial";
    font.size = size;
    picture.SetFont(font);
    picture.SetForeColor(ColorBlack);
    picture.SetCurrentPoint(x, y);
    picture.Print(text);
}

// Lines of text from y downward, one line height apart.
double WriteLines(DrawingSurface& picture, double x, double y, const std::vector<std::string>& lines, double size)
{
    for (const std::string& line : lines) {
        Write(picture, x, y, line, size);
        y -= picture.TextHeight(line) * 1.05;
    }
    return y;
}

void Caption(DrawingSurface& picture, const std::string& code, double x, double y)
{
    Write(picture, x + 2, y - 5, "Diagram " + code, 7);
}

} // namespace

void DrawDiagramFamilies1And2(DrawingSurface& picture, const std::string& code, double x, double y, double width)
{
    const auto found = CurveShapes().find(code);
    if (found == CurveShapes().end()) return;
    const CurveShape& c = found->second;
    picture.Line(x, y, x + width, y, ColorBlack);
    picture.Line(x, y + c.a1, x, y + c.a1 + c.h1, ColorBlack);
    picture.Line(x + width, y + c.a2, x + width, y + c.a2 + c.h2, ColorBlack);
    // 24 straight segments whose slope changes by b/25 from one to the next: a parabola, each
    // segment hatched down to the base line.
    double ordinate = y + c.e;
    for (int k = 0; k < 24; ++k) {
        const double slope = c.s0 - k * c.b / 25;
        if (k > 0) ordinate -= slope;
        const double xk = x + k * width / 24;
        picture.Line(xk, ordinate, x + (k + 1) * width / 24, ordinate - slope, CurveColor);
        picture.Line(xk, y, xk, ordinate, ColorBlack);
    }
    Caption(picture, code, x, y);
}

void DrawDiagramFamily3(DrawingSurface& picture, const std::string& code, double x, double y, double width)
{
    const auto found = LineShapes().find(code);
    if (found == LineShapes().end()) return;
    const auto [start, end] = found->second;
    picture.Line(x, y, x + width, y, ColorBlack);
    picture.Line(x, y - 4, x, y + 4, ColorBlack);
    picture.Line(x + width, y - 4, x + width, y + 4, ColorBlack);
    const double step = (end - start) / 24;
    for (int k = 0; k < 24; ++k) {
        const double xk = x + k * width / 24;
        const double ordinate = y + start + k * step;
        picture.Line(xk, ordinate, x + (k + 1) * width / 24, ordinate + step, CurveColor);
        picture.Line(xk, y, xk, ordinate, ColorBlack);
    }
    // The signs of the end moments beside the ends: "+" above, "-" below the base line, "0" on it.
    const auto mark = [&](double ordinate, double at) {
        const std::string sign = ordinate > 0 ? "+" : (ordinate < 0 ? "-" : "0");
        const double h = picture.TextHeight(sign);
        Write(picture, at, ordinate > 0 ? y + 4 + h : (ordinate < 0 ? y - 4 : y + h / 2), sign, 7);
    };
    mark(start, x - 2.5);
    mark(end, x + width + 0.8);
    Caption(picture, code, x, y);
}

void DrawValidDiagramsText(DrawingSurface& picture, const std::string& languageCode)
{
    const bool eng = languageCode == "Eng";
    const bool nor = languageCode == "Nor";
    if (eng || nor) {
        const std::string title = eng ? "Valid diagrams for lateral torsional buckling" : "Gyldige diagrammer vippe beregninger";
        Write(picture, 50 - picture.TextWidth(title) / 2, 98, title, 8);
        const std::vector<std::string> body =
            eng ? std::vector<std::string>{"Diagram 1.1-1.4 and 2.1-2.4 represent typical valid moment ",
                                           "diagram shapes, where the program calculates c-values and usage factors ",
                                           "for torsional buckling, according to Table B.4 in NS 3472 3rd.",
                                           "If  Diagram = no for a span, the c - values should be evaluated ",
                                           "by the user and changed by manual input if required."}
                : std::vector<std::string>{"Diagrammene 1.1-1.4 og 2.1-2.4 representerer typiske gyldige moment ",
                                           "kurver for beregning av c-verdier og utnyttelses faktorer for vipping,",
                                           "ifølge Tabell B.4 i NS 3472 3rd.",
                                           "Ved Diagram = Nei for et felt, må brukeren vudere ",
                                           "de kalkulerte c-verdier og eventuellt endre de ved manuell input."};
        // The title's line, then the body lines in the smaller size.
        FontSpec titleFont;
        titleFont.size = 8;
        picture.SetFont(titleFont);
        const double below = 98 - picture.TextHeight(title) * 1.3;
        WriteLines(picture, 4, below, body, 6);
    }

    // Three diagrams in a row, 20 units wide; families 1 and 2 with their cantilever sketches, then
    // the spans with end moments only.
    constexpr double Width = 20;
    constexpr std::array<double, 3> Columns{8, 40, 72};
    constexpr std::array<double, 6> Rows{76, 63, 50, 37, 24, 11};
    const std::array<std::array<const char*, 3>, 4> curves{{
        {"1.1", "1.2", "1.3"}, {"1.4", "1.5", "1.6"}, {"2.1", "2.2", "2.3"}, {"2.4", "2.5", "2.6"},
    }};
    for (std::size_t row = 0; row < curves.size(); ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const std::string code = curves[row][column];
            if (CurveShapes().count(code) != 0)
                DrawDiagramFamilies1And2(picture, code, Columns[column], Rows[row], Width);
            else
                DrawDiagramFamily3(picture, code, Columns[column], Rows[row], Width);
        }
    }
    const std::array<std::array<const char*, 2>, 2> lines{{{"3.1", "3.2"}, {"3.3", "3.4"}}};
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < 2; ++column)
            DrawDiagramFamily3(picture, lines[row][column], Columns[column], Rows[4 + row], Width);
        // The two shapes of a row are alternatives of one kind of span.
        if (eng || nor) Write(picture, Columns[0] + Width + 3, Rows[4 + row] + 1.5, eng ? "or" : "eller", 7);
    }
    if (eng || nor) {
        const std::vector<std::string> note =
            eng ? std::vector<std::string>{"The diagrams 3.1- 3.4", "represents nonloaded", "members with- or without",
                                           "restraints and only ", "start or end moments,", "ref.Table B.3 in NS3472"}
                : std::vector<std::string>{"Diagrammene 3.1- 3.4", "representerer ubelastede", "felt med eller uten ",
                                           "stagpunkter og bare", "start og ende momenter,", "ifølge Tabell B.3 i NS3472"};
        WriteLines(picture, Columns[2], Rows[4] + 5, note, 8);
    }
}

} // namespace zarvel
