// Builds the dimension and property labels of each section type and fills the profile lists from
// the tables' valid rows.
#include "sections/SectionDisplay.h"

#include "sections/BritishSections.h"
#include "sections/ProfileRow.h"
#include "sections/SectionTexts.h"

#include <algorithm>

namespace zarvel {

namespace {

// The value travels unrounded beside its pattern, and the window does the formatting. The unit
// brings its own leading blank (" mm") because it is appended directly; the input boxes pass an
// empty unit so that they hold the bare number.
SectionLabel Number(const char* control, double value, const char* format, const char* unit)
{
    SectionLabel label;
    label.control = control;
    label.value = value;
    label.format = format;
    label.unit = unit;
    return label;
}

// Leaves format empty, which is the mark by which the window shows text instead of value. Setting
// a format on such a label would make it print the default 0.0.
SectionLabel Text(const char* control, std::string text, bool visible = true)
{
    SectionLabel label;
    label.control = control;
    label.text = std::move(text);
    label.visible = visible;
    return label;
}

// h and b, then tw, tf (and what follows) of the dimension frame.
void AddMainDimensions(std::vector<SectionLabel>& labels, const CurrentSection& s, const char* whole,
                       const char* decimal)
{
    // The caller chooses both patterns because the British types pass the decimal one twice: a
    // depth of 203.2 keeps its decimal there, while the other types show it as 203.
    labels.push_back(Number("sth", s.SectH, whole, " mm"));
    labels.push_back(Number("stb", s.SectB, whole, " mm"));
    labels.push_back(Number("sttw", s.SectTw, decimal, " mm"));
    labels.push_back(Number("sttf", s.SectTf, decimal, " mm"));
}

// Used for the channel types only (5, 16 and 103), each time after the main dimensions, with the
// pattern of the calling window.
void AddChannelDistances(std::vector<SectionLabel>& labels, const CurrentSection& s, const char* format)
{
    labels.push_back(Number("ste", s.SectChannelDist1, format, " mm"));
    labels.push_back(Number("stes", s.SectChannelDist2, format, " mm"));
}

// Serves the sections that have a single class and one effective modulus. The class arrives as
// finished text, not as a number, because the caller adds a remark to it for type 3. Sections with
// a class per flange go through AddPerFlangeProperties instead.
void AddProperties(std::vector<SectionLabel>& labels, const CurrentSection& s, const std::string& classText)
{
    const char* sci = "0.000E+0";
    labels.push_back(Number("osta", s.SectArea, "##0", " mm2"));
    labels.push_back(Number("ostix", s.SectIt, sci, " mm4"));
    labels.push_back(Number("ostiy", s.SectIy, sci, " mm4"));
    labels.push_back(Number("ostiz", s.SectIz, sci, " mm4"));
    labels.push_back(Number("ostwely", s.SectWelY, sci, " mm3"));
    labels.push_back(Number("ostwply", s.SectWplY, sci, " mm3"));
    labels.push_back(Number("ostiw", s.SectIw, sci, " mm6"));
    labels.push_back(Number("ostg", s.SectMass, "#0.0", " kg/m"));
    labels.push_back(Number("ostf", s.SectSurface, "#0.000", " m2/m"));
    labels.push_back(Number("ostweffy", s.SectWeffY, sci, " mm3"));
    labels.push_back(Text("osectionclass", classText));
    labels.push_back(Number("ovzd", s.SectVRd, "#0.0", " kN"));
    labels.push_back(Number("omyd", s.SectMcRd, "#0.0", " kNm"));
}

// The typed plates of the welded I windows: widths and depth as whole millimetres, thicknesses
// with one decimal.
void AddWeldedIBoxes(std::vector<SectionLabel>& labels, const SectionInputs& in)
{
    // The values come from SectionInputs, so the boxes show what was typed, not the dimensions
    // held in CurrentSection.
    labels.push_back(Number("istb1", in.WeldedIWidth, "##0", ""));
    labels.push_back(Number("isttf", in.WeldedIFlangeThickness, "##0.0", ""));
    labels.push_back(Number("isth", in.WeldedIHeight, "##0", ""));
    labels.push_back(Number("isttw", in.WeldedIWebThickness, "##0.0", ""));
}

// The two flanges have their own width and thickness, so the suffix 1 or 2 of a control must match
// that of its field. A swapped pair would still show plausible numbers, but for the wrong flange.
void AddMonoIBoxes(std::vector<SectionLabel>& labels, const SectionInputs& in)
{
    labels.push_back(Number("istb1", in.MonoIWidth1, "##0", ""));
    labels.push_back(Number("istb2", in.MonoIWidth2, "##0", ""));
    labels.push_back(Number("isttf1", in.MonoIFlangeThickness1, "##0.0", ""));
    labels.push_back(Number("isttf2", in.MonoIFlangeThickness2, "##0.0", ""));
    labels.push_back(Number("isth", in.MonoIHeight, "##0", ""));
    labels.push_back(Number("isttw", in.MonoIWebThickness, "##0.0", ""));
}

// The windows of the sections with unequal flanges show both elastic moduli and neutral axes, and a
// class, two effective moduli and a moment resistance per compressed flange (1: bottom flange
// compressed, 2: top); the mono-symmetric I adds its torsion, weak-axis and warping constants and
// its shear centre. Each window lists the four effective moduli in its own order.
enum class PerFlangeWindow { MonoI, Hsq, UnequalBox };

void AddPerFlangeProperties(std::vector<SectionLabel>& labels, const CurrentSection& s, PerFlangeWindow window)
{
    const char* sci = "0.000E+0";
    const bool monoI = window == PerFlangeWindow::MonoI;
    labels.push_back(Number("osta", s.SectArea, "##0", " mm2"));
    if (monoI) labels.push_back(Number("ostix", s.SectIt, sci, " mm4"));
    labels.push_back(Number("ostiy", s.SectIy, sci, " mm4"));
    if (monoI) {
        labels.push_back(Number("ostiz", s.SectIz, sci, " mm4"));
        labels.push_back(Number("ostiw", s.SectIw, sci, " mm6"));
    }
    labels.push_back(Number("ostwelyt", s.SectWelTop, sci, " mm3"));
    labels.push_back(Number("ostwelyb", s.SectWelBottom, sci, " mm3"));
    labels.push_back(Number("ostwply", s.SectWplY, sci, " mm3"));
    // The remark in brackets is part of the unit text, so an axis at 150 reads "150.0 mm
    // (elastic)" and cannot be mistaken for the plastic one below it.
    labels.push_back(Number("ostezel", s.SectZc, "#0.0", " mm (elastic)"));
    labels.push_back(Number("ostezpl", s.SectZpl, "#0.0", " mm (plastic)"));
    if (monoI) labels.push_back(Number("ozs", s.SectZs, "#0.0", " mm"));
    labels.push_back(Number("ostg", s.SectMass, "#0.0", " kg/m"));
    labels.push_back(Number("ostf", s.SectSurface, "#0.000", " m2/m"));
    // There is no single class here: a section can be class 1 with one flange compressed and class
    // 3 with the other, so both are written, each to its own control.
    labels.push_back(Text("osectionclass1", std::to_string(s.SectClassBottomCompressed)));
    labels.push_back(Text("osectionclass2", std::to_string(s.SectClassTopCompressed)));
    // The four labels are built once and only ordered below. In the control names the digit tells
    // which flange is compressed and the last letter pairs with the Yt or Yb of the field, so
    // "ostweffy2b" takes SectWeffYbTopCompressed.
    const SectionLabel bottomT = Number("ostweffy1t", s.SectWeffYtBottomCompressed, sci, " mm3");
    const SectionLabel bottomB = Number("ostweffy1b", s.SectWeffYbBottomCompressed, sci, " mm3");
    const SectionLabel topT = Number("ostweffy2t", s.SectWeffYtTopCompressed, sci, " mm3");
    const SectionLabel topB = Number("ostweffy2b", s.SectWeffYbTopCompressed, sci, " mm3");
    switch (window) {
    case PerFlangeWindow::MonoI: labels.insert(labels.end(), {bottomT, bottomB, topT, topB}); break;
    case PerFlangeWindow::Hsq: labels.insert(labels.end(), {topT, topB, bottomT, bottomB}); break;
    case PerFlangeWindow::UnequalBox: labels.insert(labels.end(), {topT, bottomT, bottomB, topB}); break;
    }
    labels.push_back(Number("oMycRd1", s.SectMcRdBottomCompressed, "0.0", " kNm"));
    labels.push_back(Number("oMycRd2", s.SectMcRdTopCompressed, "0.0", " kNm"));
    labels.push_back(Number("ovrzd", s.SectVRd, "0.0", " kN"));
}

void AddGeneralProfileBoxes(std::vector<SectionLabel>& labels, const SectionInputs& in)
{
    const char* sci = "0.000E+0";
    // The name is the only free text among these boxes; the properties are typed by the user too,
    // so none of them is read from CurrentSection.
    labels.push_back(Text("iident", in.GeneralIdent));
    labels.push_back(Number("istax", in.GeneralArea, "##0", ""));
    labels.push_back(Number("istaz", in.GeneralShearAreaZ, "##0", ""));
    labels.push_back(Number("istix", in.GeneralIt, sci, ""));
    labels.push_back(Number("istiz", in.GeneralIz, sci, ""));
    labels.push_back(Number("istiy", in.GeneralIy, sci, ""));
    labels.push_back(Number("istiw", in.GeneralIw, sci, ""));
    labels.push_back(Number("istwely", in.GeneralWelY, sci, ""));
    labels.push_back(Number("istwply", in.GeneralWplY, sci, ""));
}

// Hollow sections: h, b, wall thickness and outer corner radius; no flange thickness.
void AddHollowDimensions(std::vector<SectionLabel>& labels, const CurrentSection& s)
{
    labels.push_back(Number("sth", s.SectH, "##0", " mm"));
    labels.push_back(Number("stb", s.SectB, "##0", " mm"));
    labels.push_back(Number("sttw", s.SectTw, "##0.0", " mm"));
    labels.push_back(Number("str", s.SectR, "##0.0", " mm"));
}

// A round tube has the same second moment of area about every axis through its centre, so one
// value is enough and no weak-axis label is written. Warping and effective modulus are left out as
// well, which is why the tube does not use AddProperties.
void AddTubeProperties(std::vector<SectionLabel>& labels, const CurrentSection& s, const std::string& classText)
{
    const char* sci = "0.000E+0";
    labels.push_back(Text("osectionclass", classText));
    labels.push_back(Number("osta", s.SectArea, "##0", " mm2"));
    labels.push_back(Number("ostix", s.SectIt, sci, " mm4"));
    labels.push_back(Number("ostiy", s.SectIy, sci, " mm4"));
    labels.push_back(Number("ostwely", s.SectWelY, sci, " mm3"));
    labels.push_back(Number("ostwply", s.SectWplY, sci, " mm3"));
    labels.push_back(Number("ostg", s.SectMass, "#0.0", " kg/m"));
    labels.push_back(Number("ostf", s.SectSurface, "#0.000", " m2/m"));
    labels.push_back(Number("ovzd", s.SectVRd, "#0.0", " kN"));
    labels.push_back(Number("omyd", s.SectMcRd, "#0.0", " kNm"));
}

// The windows of the HSQ beams (24, 25) and the box with unequal flanges (27): the typed plates in
// the input boxes, the flange-loading option of the HSQ beams, then the properties per flange.
void AddUnequalFlangeClosedWindow(SectionWindowState& state, const CurrentSection& s, const SectionInputs& in)
{
    std::vector<SectionLabel>& labels = state.labels;
    // Type 25 is what remains when both flags are false. The function must therefore be called for
    // 24, 25 and 27 only, since any other type would be shown with the fields of type 25.
    const bool box = s.SectionType == 27;
    const bool symmetric = s.SectionType == 24;
    if (box) {
        labels.push_back(Number("istb1", in.BoxUnsymWidth1, "##0", ""));
        labels.push_back(Number("istb2", in.BoxUnsymWidth2, "##0", ""));
        labels.push_back(Number("isth", in.BoxUnsymHeight, "##0", ""));
        labels.push_back(Number("istc", in.BoxUnsymC, "##0", ""));
        labels.push_back(Number("isttf1", in.BoxUnsymFlangeThickness1, "##0.0", ""));
        labels.push_back(Number("isttf2", in.BoxUnsymFlangeThickness2, "##0.0", ""));
        labels.push_back(Number("isttw", in.BoxUnsymWebThickness, "##0.0", ""));
    } else {
        // The window shows the depth above the bottom flange.
        const float tf2 = symmetric ? in.HsqSymFlangeThickness2 : in.HsqUnsymFlangeThickness2;
        // This is the full depth including the bottom flange. With h = 300 and tf2 = 20 the box
        // shows 280, so code that reads the box back has to add tf2 again.
        const float h = symmetric ? in.HsqSymHeight : in.HsqUnsymHeight;
        labels.push_back(Number("istb1", symmetric ? in.HsqSymWidth1 : in.HsqUnsymWidth1, "##0", ""));
        labels.push_back(Number("istb2", symmetric ? in.HsqSymWidth2 : in.HsqUnsymWidth2, "##0", ""));
        labels.push_back(Number("isth", static_cast<double>(h) - tf2, "##0", ""));
        labels.push_back(Number("isttw", symmetric ? in.HsqSymWebThickness : in.HsqUnsymWebThickness, "##0.0", ""));
        labels.push_back(Number("isttf1", symmetric ? in.HsqSymFlangeThickness1 : in.HsqUnsymFlangeThickness1,
                                "##0.0", ""));
        labels.push_back(Number("isttf2", tf2, "##0.0", ""));
        // The two HSQ windows differ in one box: type 24 has the load percentage of the flange,
        // type 25 the distance istc, here with one decimal although the box section shows its own
        // as a whole number.
        if (symmetric) {
            labels.push_back(Number("iload", in.HsqFlangeLoadPercent, "##0", ""));
        } else {
            labels.push_back(Number("istc", in.HsqUnsymC, "##0.0", ""));
        }
        // Two separate tests instead of an else: a stored value other than 0 or 1 leaves
        // seriesOption empty, and no option button is set.
        if (in.FlangeLoadingIgnored == 0) state.seriesOption = "opthsq0";
        if (in.FlangeLoadingIgnored == 1) state.seriesOption = "opthsq1";
        // This entry is there to show or hide the frame, not to write into it: visible for option
        // 0, hidden for option 1. Type 25 gets no such entry, nor does a stored value outside 0
        // and 1.
        if (symmetric && (in.FlangeLoadingIgnored == 0 || in.FlangeLoadingIgnored == 1)) {
            labels.push_back(Text("frame_loading", "", in.FlangeLoadingIgnored == 0));
        }
    }
    AddPerFlangeProperties(labels, s, box ? PerFlangeWindow::UnequalBox : PerFlangeWindow::Hsq);
}

// The smaller of the window's own limit and the table's valid rows: 24 listed and 20 valid gives
// 20. With no valid row the list comes out empty, yet still counts as filled.
template <typename Table>
int OfferedRows(const Table& table, int listed)
{
    // A row that holds no section (missing or short file) is never offered.
    return std::min(listed, table.ValidRowCount());
}

template <typename Table>
void AddPrefixedItems(SectionListFill& fill, const Table& table, int listed, const std::string& prefix)
{
    // Rows are taken from 0 upwards without gaps, so the position of an item in the list equals
    // its table row. The stored row indexes depend on this; skipping or sorting rows here would
    // make them point to other profiles.
    const int rows = OfferedRows(table, listed);
    for (int row = 0; row < rows; ++row) fill.items.push_back(prefix + PlainNumberText(table.At(row, 1)));
}

// "RHS 100x100x10" from the columns of size, side (or the size again) and wall thickness.
template <typename Table>
void AddHollowItems(SectionListFill& fill, const Table& table, int listed, const std::string& prefix,
                    const int (&columns)[3], char separator)
{
    const int rows = OfferedRows(table, listed);
    for (int row = 0; row < rows; ++row) {
        std::string item = prefix;
        // With columns {1, 1, 2}, a row holding 100 and 6.3 and a comma as separator, the item
        // grows from "RHS " to "RHS 100x100x6,3". The "x" is put before the second and third
        // number only.
        for (int i = 0; i < 3; ++i) {
            if (i > 0) item += "x";
            item += PlainNumberText(table.At(row, columns[i]), separator);
        }
        fill.items.push_back(item);
    }
}

// British designations are composed by UkDesignation from the prefix and the row, not joined here
// from column values, so a change to their form belongs there.
template <typename Table>
void AddUkItems(SectionListFill& fill, const Table& table, int listed, const std::string& prefix)
{
    const int rows = OfferedRows(table, listed);
    for (int row = 0; row < rows; ++row) fill.items.push_back(UkDesignation(prefix, RowOf(table, row)));
}

} // namespace

// A type leaves the switch in one of two ways. Those that break get the British additions, where
// they apply, and then the common AddProperties; those that return have already added every label
// they need. A new type that returns without adding its properties would show dimensions only.
SectionWindowState ShowSectionResults(const Model& model)
{
    const CurrentSection& s = model.currentSection;
    const SectionInputs& in = model.sectionInputs;
    SectionWindowState state;
    std::vector<SectionLabel>& labels = state.labels;
    const std::string classText = std::to_string(s.SectClass);

    switch (s.SectionType) {
    case 1:
        AddMainDimensions(labels, s, "#0", "#0.0");
        labels.push_back(Number("str", s.SectR, "#0.0", " mm"));
        break;
    case 2: case 3: case 4: case 15:
        AddMainDimensions(labels, s, "##0", "##0.0");
        labels.push_back(Number("str", s.SectR, "##0.0", " mm"));
        break;
    case 5:
        AddMainDimensions(labels, s, "##0", "##0.0");
        AddChannelDistances(labels, s, "##0.0");
        labels.push_back(Number("str", s.SectR, "##0.0", " mm"));
        break;
    case 16:
        AddMainDimensions(labels, s, "##0", "##0.0");
        AddChannelDistances(labels, s, "##0.0");
        labels.push_back(Number("str1", s.SectR, "##0.0", " mm"));
        labels.push_back(Number("str2", s.SectToeRadius, "##0.0", " mm"));
        break;
    case 6: case 7: case 8: case 9:
        AddHollowDimensions(labels, s);
        break;
    case 23:
        // The welded box shows typed plates like types 24, 25 and 27, but it has one class for
        // both bending directions, so it breaks and takes the common properties.
        labels.push_back(Number("istb1", in.BoxWidth, "##0", ""));
        labels.push_back(Number("isth", in.BoxHeight, "##0", ""));
        labels.push_back(Number("ista", in.BoxFlangeOverhang, "##0", ""));
        labels.push_back(Number("isttf", in.BoxFlangeThickness, "##0.0", ""));
        labels.push_back(Number("isttw", in.BoxWebThickness, "##0.0", ""));
        if (in.BoxWeldOption == 0) state.seriesOption = "oweld0";
        if (in.BoxWeldOption == 1) state.seriesOption = "oweld1";
        break;
    case 31:
        labels.push_back(Number("istd", in.TubeDiameter, "##0.0", ""));
        labels.push_back(Number("isttw", in.TubeThickness, "##0.0", ""));
        // The finish is matched value by value, so anything but 0 or 1 sets neither button.
        if (in.TubeHotFinished == 1) state.seriesOption = "opthot";
        if (in.TubeHotFinished == 0) state.seriesOption = "optcold";
        AddTubeProperties(labels, s, classText);
        return state;
    case 24: case 25: case 27:
        AddUnequalFlangeClosedWindow(state, s, in);
        return state;
    case 21:
        AddWeldedIBoxes(labels, in);
        AddProperties(labels, s, classText);
        return state;
    case 22:
        AddMonoIBoxes(labels, in);
        AddPerFlangeProperties(labels, s, PerFlangeWindow::MonoI);
        return state;
    case 41:
        // The typed values are themselves the properties of this section, so no result labels
        // follow.
        AddGeneralProfileBoxes(labels, in);
        // Class 1 sets the first button and every other stored value the second, so one of the two
        // is always named.
        state.seriesOption = in.GeneralClass == 1 ? "opMy1" : "opMy3";
        return state;
    case 101: case 102: case 103:
        AddMainDimensions(labels, s, "#0.0", "#0.0");
        labels.push_back(Number("str", s.SectR, "#0.0", " mm"));
        break;
    default:
        return state;
    }

    // The range test protects both array lookups below: series 2 reads element 1, giving "prof2"
    // and UcIndex. Outside 1 to 3 no option or list entry is named, but the dimensions and
    // properties are still shown.
    if (s.SectionType == 101 && in.UkBeamSeries >= 1 && in.UkBeamSeries <= 3) {
        static const char* const options[] = {"prof1", "prof2", "prof3"};
        const int16_t indexes[] = {in.UbIndex, in.UcIndex, in.UbpIndex};
        state.seriesOption = options[in.UkBeamSeries - 1];
        state.listIndex = indexes[in.UkBeamSeries - 1];
    }
    if (s.SectionType == 103) {
        AddChannelDistances(labels, s, "#0.0");
        if (in.UkChannelSeries == 1) {
            state.seriesOption = "prof1";
            state.listIndex = in.PfcIndex;
            labels.push_back(Text("lr1", "r ="));
            // The first series shows one radius only, so the second caption and its value are sent
            // hidden instead of being left out. Otherwise they would stay on screen after a change
            // from the second series, whose branch sends both as visible.
            labels.push_back(Text("lr2", "r2 =", false));
            SectionLabel toe = Number("str2", s.SectToeRadius, "#0.0", " mm");
            toe.visible = false;
            labels.push_back(toe);
        } else if (in.UkChannelSeries == 2) {
            state.seriesOption = "prof2";
            state.listIndex = in.ChIndex;
            labels.push_back(Text("lr1", "r1 ="));
            labels.push_back(Text("lr2", "r2 ="));
            labels.push_back(Number("str2", s.SectToeRadius, "#0.0", " mm"));
        }
    }
    // For type 3 the class is marked as that for bending about y, so class 1 reads "1 (My)".
    AddProperties(labels, s, s.SectionType == 3 ? classText + " (My)" : classText);
    return state;
}

// Builds the list afresh from the tables and the stored rows; the model is only read. Each case
// supplies the items and the stored row, and changes the selection mode where matching by text
// does not apply.
SectionListFill FillSectionList(const Model& model, int16_t sectionType)
{
    const SectionTables& t = model.sectionTables;
    const SectionInputs& in = model.sectionInputs;
    SectionListFill fill;
    // Set in advance for all types. The branches that have no list return a new SectionListFill
    // instead of this one, because its filled flag would tell the window to replace its entries.
    fill.filled = true;
    fill.selection = SectionListFill::Selection::ByText;
    switch (sectionType) {
    case 1:
        AddPrefixedItems(fill, t.HeaTable, 24, "HEA");
        fill.selection = SectionListFill::Selection::ByIndex;
        fill.index = in.HeaIndex;
        break;
    case 2:
        AddPrefixedItems(fill, t.HebTable, 24, "HEB");
        fill.index = in.HebIndex;
        break;
    case 3:
        // The HEM window selects its stored row itself after filling.
        AddPrefixedItems(fill, t.HemTable, 24, "HEM");
        fill.selection = SectionListFill::Selection::None;
        fill.index = in.HemIndex;
        break;
    case 4:
        AddPrefixedItems(fill, t.IpeTable, 18, "IPE");
        fill.index = in.IpeIndex;
        break;
    case 5:
        AddPrefixedItems(fill, t.UpeTable, 14, "UPE");
        fill.index = in.UpeIndex;
        break;
    case 6:
        // This table holds the side once, so column 1 is read twice and the thickness comes from
        // column 2. The other three hollow tables keep both sides, with the thickness in column 3.
        AddHollowItems(fill, t.ShsTable, 101, "RHS ", {1, 1, 2}, model.appState.DecimalSeparator());
        fill.index = in.ShsHotIndex;
        break;
    case 7:
        AddHollowItems(fill, t.RhsTable, 158, "RHS ", {1, 2, 3}, model.appState.DecimalSeparator());
        fill.index = in.RhsHotIndex;
        break;
    case 8:
        AddHollowItems(fill, t.CfshsTable, 99, "CFRHS ", {1, 2, 3}, model.appState.DecimalSeparator());
        fill.index = in.ShsColdIndex;
        break;
    case 9:
        AddHollowItems(fill, t.CfrhsTable, 116, "CFRHS ", {1, 2, 3}, model.appState.DecimalSeparator());
        fill.index = in.RhsColdIndex;
        break;
    case 15:
        AddPrefixedItems(fill, t.InpTable, 21, "INP");
        fill.index = in.InpIndex;
        break;
    case 16:
        AddPrefixedItems(fill, t.UnpTable, 16, "UNP");
        fill.index = in.UnpIndex;
        break;
    case 101:
        fill.selection = SectionListFill::Selection::ByIndex;
        if (in.UkBeamSeries == 1) {
            AddUkItems(fill, t.UbTable, 81, "UB ");
            fill.index = in.UbIndex;
        } else if (in.UkBeamSeries == 2) {
            AddUkItems(fill, t.UcTable, 31, "UC ");
            fill.index = in.UcIndex;
        } else if (in.UkBeamSeries == 3) {
            // The list stops at row 16 although the table holds 18 rows.
            AddUkItems(fill, t.UbpTable, 17, "UBP ");
            fill.index = in.UbpIndex;
        } else {
            // An unknown series leaves the window's list as it was instead of emptying it.
            return SectionListFill{};
        }
        // Only series 1 to 3 get this far, so the name is one of "prof1" to "prof3", the same
        // names that ShowSectionResults gives.
        fill.seriesOption = "prof" + std::to_string(in.UkBeamSeries);
        break;
    case 102:
        fill.selection = SectionListFill::Selection::ByIndex;
        // Joists have a single table, so there is no series to check and seriesOption stays empty.
        AddUkItems(fill, t.JoistTable, 13, "J ");
        fill.index = in.JoistIndex;
        break;
    case 103:
        fill.selection = SectionListFill::Selection::ByIndex;
        if (in.UkChannelSeries == 1) {
            AddUkItems(fill, t.PfcTable, 16, "PFC ");
            fill.index = in.PfcIndex;
        } else if (in.UkChannelSeries == 2) {
            AddUkItems(fill, t.ChTable, 17, "CH ");
            fill.index = in.ChIndex;
        } else {
            return SectionListFill{};
        }
        // Reached for series 1 and 2 only; the option and the items therefore always belong to the
        // same table.
        fill.seriesOption = "prof" + std::to_string(in.UkChannelSeries);
        break;
    default:
        return SectionListFill{};
    }
    return fill;
}

} // namespace zarvel
