// The material block with its elastic-design and plate-buckling notes, the designation texts of
// every section type from the chosen profile-table row or the typed dimensions, and the choice of
// the section sketch.
#include "report/MaterialBlock.h"

#include "graphics/SectionSketch.h"
#include "text/NumberFormat.h"

#include <initializer_list>
#include <utility>

namespace zarvel {
namespace {

// The nominal-size columns 1..3 of a table row, joined by "x".
template <typename Table>
std::string Columns(const Table& table, int row, char separator)
{
    // The row must hold its three sizes in columns 1, 2 and 3. A table laid out differently cannot
    // use this helper, as the hot-formed square sections in SectionDesignation show.
    std::string text;
    for (int c = 1; c <= 3; ++c) {
        // The "x" goes in before columns 2 and 3 only, so the text neither starts nor ends with
        // one: 200, 100 and 8 become 200x100x8.
        if (c > 1) text += "x";
        // The separator is the decimal character inside a number, not the sign between two sizes.
        text += ShortestText(table.At(row, c), separator);
    }
    return text;
}

// Each pair is a value and the text that follows it, which lets a designation mix "x" with "/" for
// two unequal flanges. {300, "x"}, {200, "/"}, {250, ""} gives 300x200/250; the last pair carries
// an empty text so that nothing trails.
std::string Dims(char separator, std::initializer_list<std::pair<float, const char*>> parts)
{
    std::string text;
    for (const auto& [value, after] : parts) text += ShortestText(value, separator) + after;
    return text;
}

} // namespace

// The page's y grows upwards, so y - 3 and y - 4 are lower lines. Nothing is returned: the caller
// places the next block at a fixed offset, and a further line here needs room in that layout.
void PrintMaterial(Report& report, float x, float y, int size)
{
    ReportPen& pen = report.pen;
    const Model& m = report.model;
    const DesignSettings& d = m.designSettings;
    const CurrentSection& sec = m.currentSection;
    const SteelGradeTable& grades = m.sectionTables.SteelGrades;
    pen.SetFont("Times New Roman", size, false, false);

    pen.PrintAt(x, y, "Material :");
    // The upper bound is exclusive. With SteelGradeLastIndex at 5, indexes 0 to 4 print a grade
    // name, while 5 and negative values print "General". The test also has to come before the
    // cast, which would turn a negative index into a huge one.
    if (d.SteelGradeIndex >= 0 && d.SteelGradeIndex < grades.SteelGradeLastIndex) {
        pen.PrintRight(x + 31, y, grades.SteelGradeName[static_cast<std::size_t>(d.SteelGradeIndex)]);
    } else {
        pen.PrintRight(x + 30, y, "General");
    }
    pen.PrintAt(x + 48, y, "fy =");
    pen.PrintRight(x + 65, y, report.Number(d.YieldStrength, "#"));
    pen.PrintAt(x + 67, y, "MPa");
    pen.PrintAt(x + 90, y, "E =");
    // The exponent form keeps a six-digit modulus short enough for the space between its label and
    // the unit.
    pen.PrintRight(x + 107, y, report.Number(d.EModulus, "0.00E+0"));
    pen.PrintAt(x + 109, y, "MPa");

    pen.PrintAt(x, y - 3, "gm0 / gm1");
    pen.PrintAt(x + 15, y - 3, "=");
    pen.PrintRight(x + 32, y - 3, report.Number(d.GammaM0, "0.00") + " / " + report.Number(d.GammaM1, "0.00"));

    const int type = sec.SectionType;
    // The gaps are deliberate parts of the test: 0, 10 to 14, 26 and everything above 103 never
    // get the elastic-design note. A new section type must fall inside one of the ranges to have
    // it.
    const bool elasticTypes = (type >= 1 && type <= 9) || (type >= 15 && type <= 25) || (type >= 27 && type <= 103);
    // Eurocode 3 allows plastic resistance in classes 1 and 2, so elastic design is a choice there
    // and is worth recording. In the higher classes the note would say nothing new and is left
    // out.
    if ((sec.SectClass == 1 || sec.SectClass == 2) && sec.ElasticDesign && elasticTypes) {
        if (report.English() || report.Norwegian()) {
            pen.PrintAt(x + 48, y - 4, report.Text("Cross section Class 1-2:", "Tverrsnittsklasse 1-2:"));
            pen.PrintAt(x + 78, y - 4, report.Text("Elastic design", "Elastisk design"));
        }
    }
    // Type 31 is the tube and 41 the section with a free identification text, as
    // SectionDesignation shows; neither gets a note on flange or web buckling.
    if (type != 31 && type != 41) {
        const char* english = nullptr;
        const char* norwegian = nullptr;
        // Both flags are tested together first. If the web test came before it, a section with
        // both flags set would report the web alone.
        if (sec.IgnoreWebBuckling && sec.IgnoreFlangeBuckling) {
            english = "Flange/web buckling not taken into account.";
            norwegian = "Ingen flens eller steg buling.";
        } else if (sec.IgnoreWebBuckling) {
            english = "Web buckling not taken into account.";
            norwegian = "Ingen steg buling.";
        } else if (sec.IgnoreFlangeBuckling) {
            english = "Flange buckling not taken into account.";
            norwegian = "Ingen flens buling.";
        }
        // The pointer stays null when neither flag is set, and then nothing is printed. The x of
        // 120 is a page position, not an offset from x, so this note keeps its place when the
        // block is moved sideways.
        if (english != nullptr && (report.English() || report.Norwegian()))
            pen.PrintAt(120, y - 4, report.Text(english, norwegian));
    }
}

// Builds the text without printing it. Table types look up a row through their index in
// sectionInputs, which must already name an existing row; welded types use typed or current
// dimensions. The leading blanks belong to the result.
std::string SectionDesignation(const Model& m)
{
    const SectionInputs& in = m.sectionInputs;
    const SectionTables& t = m.sectionTables;
    const CurrentSection& s = m.currentSection;
    const std::string& language = m.designSettings.LanguageCode;
    // The language matters only to types 22, 23, 27 and 31, which return an empty text when it is
    // neither of these two. The other designations are the same in every language.
    const bool eng = CodeIs(language, "Eng");
    const bool nor = CodeIs(language, "Nor");
    // Dimensions follow the user's decimal separator like every printed number.
    const char sep = m.appState.DecimalSeparator();
    // No decimals are printed, so the fixed '.' never shows and the user's separator is not
    // needed: 200 gives "200", as in HEA200.
    const auto size = [](float nominal) { return FormatNumber(nominal, "00", '.'); };
    switch (s.SectionType) {
    case 1: return "  HEA" + size(t.HeaTable.At(in.HeaIndex, 1));
    case 2: return "  HEB" + size(t.HebTable.At(in.HebIndex, 1));
    case 3: return "  HEM" + size(t.HemTable.At(in.HemIndex, 1));
    case 4: return "  IPE" + size(t.IpeTable.At(in.IpeIndex, 1));
    case 15: return "  INP" + size(t.InpTable.At(in.InpIndex, 1));
    case 5: return "  UPE" + size(t.UpeTable.At(in.UpeIndex, 1));
    case 16: return "  UNP" + size(t.UnpTable.At(in.UnpIndex, 1));
    case 6: {
        // This table stores the side once, in column 1, and the thickness in column 2, so Columns
        // does not fit. A row with 100 and 5 reads 100x100x5.
        const std::string b = ShortestText(t.ShsTable.At(in.ShsHotIndex, 1), sep);
        return "  RHS " + b + "x" + b + "x" + ShortestText(t.ShsTable.At(in.ShsHotIndex, 2), sep) + " (Hotf.)";
    }
    case 7: return "  RHS " + Columns(t.RhsTable, in.RhsHotIndex, sep) + " (Hotf.)";
    case 8: return "  CHRHS-Sq " + Columns(t.CfshsTable, in.ShsColdIndex, sep) + " (Coldf.)";
    case 9: return "  CFRHS-Rec " + Columns(t.CfrhsTable, in.RhsColdIndex, sep) + " (Coldf.)";
    case 21: return "  I " + Dims(sep, {{s.SectH, "x"}, {s.SectB, "x"}, {s.SectTw, "x"}, {s.SectTf, ""}});
    case 22:
        if (!eng && !nor) return "";
        return "I " + Dims(sep, {{in.MonoIHeight, "x"}, {in.MonoIWidth1, "/"}, {in.MonoIWidth2, "x"},
                            {in.MonoIWebThickness, "x"}, {in.MonoIFlangeThickness1, "/"},
                            {in.MonoIFlangeThickness2, ""}});
    case 23:
        if (!eng && !nor) return "";
        return std::string(eng ? "  Box " : "  Boks ") +
               Dims(sep, {{s.SectH, "x"}, {s.SectB, "x"}, {s.SectTw, "x"}, {s.SectTf, ""}});
    case 24:
        // The first figure is the height less the second flange thickness, not the full height:
        // 300 with a 20 flange prints as 280.
        return " HSQ " + Dims(sep, {{in.HsqSymHeight - in.HsqSymFlangeThickness2, "x"}, {in.HsqSymWidth1, "/"},
                               {in.HsqSymWidth2, "x"}, {s.SectTw, "x"}, {s.SectTf1, "/"}, {s.SectTf2, ""}});
    case 25:
        return " HSQ " + Dims(sep, {{in.HsqUnsymHeight - in.HsqUnsymFlangeThickness2, "x"}, {in.HsqUnsymWidth1, "/"},
                               {in.HsqUnsymWidth2, "x"}, {in.HsqUnsymWebThickness, "x"},
                               {in.HsqUnsymFlangeThickness1, "/"}, {in.HsqUnsymFlangeThickness2, ""}});
    case 27:
        if (!eng && !nor) return "";
        return std::string(eng ? "  Box " : "  Boks ") +
               Dims(sep, {{in.BoxUnsymHeight, "x"}, {in.BoxUnsymWidth1, "/"}, {in.BoxUnsymWidth2, "x"},
                     {in.BoxUnsymWebThickness, "x"}, {in.BoxUnsymFlangeThickness1, "/"},
                     {in.BoxUnsymFlangeThickness2, ""}});
    case 31: {
        if (!eng && !nor) return "";
        const bool hot = in.TubeHotFinished != 0;
        const char* kind = hot ? (eng ? " (Hot formed)" : " ((Varmvalsede)") : (eng ? " (Cold formed)" : " (Kaldformet)");
        return std::string(eng ? "  Tube " : "  Rør ") + Dims(sep, {{s.SectWebC, "x"}, {s.SectTw, ""}}) + kind;
    }
    // The user's own text is passed on unchanged, without the blanks that the other designations
    // put in front.
    case 41: return in.GeneralIdent;
    case 101:
        // A series other than 1, 2 or 3 gives no designation, whereas type 103 below treats every
        // series but 1 as a CH section.
        if (in.UkBeamSeries == 1) return "  UB " + Columns(t.UbTable, in.UbIndex, sep);
        if (in.UkBeamSeries == 2) return "  UC " + Columns(t.UcTable, in.UcIndex, sep);
        if (in.UkBeamSeries == 3) return "  UBP " + Columns(t.UbpTable, in.UbpIndex, sep);
        return "";
    case 102: return "  J " + Columns(t.JoistTable, in.JoistIndex, sep);
    case 103:
        if (in.UkChannelSeries == 1) return "  PFC " + Columns(t.PfcTable, in.PfcIndex, sep);
        return "  CH " + Columns(t.ChTable, in.ChIndex, sep);
    default: return "";
    }
}

void PrintSectionDesignation(Report& report, float x, float y)
{
    report.pen.PrintAt(x, y, SectionDesignation(report.model));
}

std::string SectionSketchName(const Model& m)
{
    return SectionSketchKey(m.currentSection.SectionType, m.sectionInputs);
}

void PrintSectionPicture(Report& report, float x, float y, float width, float height)
{
    const std::string name = SectionSketchName(report.model);
    // Leaves before the surface is touched, so a section without a sketch needs no restoring.
    if (name.empty()) return;
    // The point is read before drawing because the sketch may move it, and other blocks of the
    // report take their start from the pen's current y.
    const PointF current = report.pen.Surface().CurrentPoint();
    // The sketch draws straight on the surface, past the pen, so the pen cannot know which font or
    // line settings have changed.
    DrawSectionSketch(report.pen.Surface(), name, x, y, width, height);
    // Later blocks inherit the pen's state, not the sketch's.
    report.pen.Reapply();
    report.pen.MoveTo(current.x, current.y);
}

} // namespace zarvel
