// The load-input windows of G, Q1 and Q2 as data: controls, places in twips, tab order, captions.
#include "loads/LoadWindowLayout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zarvel {

namespace {

// One column of a frame. `heading` is the label's control name and also the key by which
// FixedHeadingText finds its text. `left` and `width` serve the label and the boxes below it.
struct ColumnDesign {
    LoadColumn column;
    const char* heading;
    double left;  // twips, in the frame
    double width;
};

// One frame with its optional sketch and its columns. The array has five slots, but only the first
// `columnCount` are filled. The others have a null heading, so loops must stop at `columnCount`.
struct FrameDesign {
    const char* frame;
    const char* picture;  // nullptr: the frame has no sketch
    LoadKind kind;
    int rows;
    std::array<ColumnDesign, 5> columns;
    int columnCount;
};

// The frames in the order the window places them: uniform, moments, trapezoidal, point loads.
const std::array<FrameDesign, 4>& Frames()
{
    // The table is built on the first call and then shared. Its frame order sets the creation
    // order of the controls. The column order inside a frame also sets the tab order within a
    // line, so the span column has to stay first.
    static const std::array<FrameDesign, 4> frames{{
        {"Fra_jevn", nullptr, LoadKind::Uniform, UniformRows,
         {{{LoadColumn::UniformSpan, "Lblf_j", 120, 855}, {LoadColumn::UniformLoad, "Lblq_j", 960, 1935}}}, 2},
        {"Fra_mom", "Picmom", LoadKind::Moment, MomentRows,
         {{{LoadColumn::MomentSpan, "Lblf_m", 240, 855},
           {LoadColumn::MomentLoad, "Lblm_m", 1080, 855},
           {LoadColumn::MomentPos, "Lbld_m", 1920, 975}}},
         3},
        {"Fra_trap", "Pictrapes", LoadKind::Trapezoid, TrapezoidRows,
         {{{LoadColumn::TrapezoidSpan, "Lblf_t", 120, 735},
           {LoadColumn::TrapezoidLoadStart, "Lblq1_t", 840, 735},
           {LoadColumn::TrapezoidLoadEnd, "Lblq2_t", 1560, 735},
           {LoadColumn::TrapezoidStart, "lbla1_t", 2280, 735},
           {LoadColumn::TrapezoidEnd, "lblb1_t", 3000, 735}}},
         5},
        {"Fra_punkt", "Picpunkt", LoadKind::Point, PointRows,
         {{{LoadColumn::PointSpan, "Lblf_p", 240, 855},
           {LoadColumn::PointLoad, "Lblp_p", 1080, 855},
           {LoadColumn::PointPos, "lblc_p", 1920, 975}}},
         3},
    }};
    return frames;
}

// Headings that never change, the G window's and the Q windows' texts.
struct FixedHeading {
    const char* name;
    const char* g;
    const char* q;
};
// The four span headings (Lblf_j, Lblf_m, Lblf_t, Lblf_p) are absent because their text depends on
// the language and comes from LoadWindowCaptions.
constexpr std::array<FixedHeading, 9> FixedHeadings{{
    {"Lblq_j", "q ", " q"},
    {"Lblq1_t", "q1", "q1"},
    {"Lblq2_t", "q2", "q2"},
    {"lbla1_t", " x1", " x1"},
    {"lblb1_t", "x2", " x2"},
    {"Lblm_m", " M ", " M"},
    {"Lbld_m", " x ", " x"},
    {"Lblp_p", " P", " P "},
    {"lblc_p", " x ", " x"},
}};

// Room kept between a frame's last line and its bottom line, twips.
constexpr double FrameBottomMargin = 90.0;

const char* FixedHeadingText(LoadGroup group, const std::string& heading)
{
    for (const FixedHeading& h : FixedHeadings) {
        if (heading == h.name) return group == LoadGroup::G ? h.g : h.q;
    }
    // A span heading ends up here and starts blank until the captions are written.
    return "";
}

// The heading's top as a share of the frame height. It has to clear the sketch: the moment sketch
// ends at 0.06 + 0.2 = 0.26 and the trapezoidal and point sketches at 0.25. The uniform frame has
// no sketch, so its headings begin higher.
double HeadingTopFraction(LoadKind kind)
{
    switch (kind) {
    case LoadKind::Uniform: return 0.1;
    case LoadKind::Moment: return 0.28;
    default: return 0.27;
    }
}

} // namespace

// Q1 and Q2 use the same two button names, so a button name alone does not tell which window it
// belongs to. The window name and the suffix do.
LoadWindowNames LoadWindowNamesOf(LoadGroup group)
{
    switch (group) {
    case LoadGroup::G: return {"frm_Z_egenlast", "E", "Cmdok_e", "cmd_e_last_clear"};
    case LoadGroup::Q1: return {"frm_Z_nyttelast", "N", "Cmdok_n", "cmd_n_last_clear"};
    case LoadGroup::Q2: return {"frm_Z_nyttelast_2", "N_2", "Cmdok_n", "cmd_n_last_clear"};
    }
    // Reached only by a value outside the enumeration, which gets the names of G.
    return {"frm_Z_egenlast", "E", "Cmdok_e", "cmd_e_last_clear"};
}

std::string LoadBoxArrayName(LoadGroup group, LoadColumn column)
{
    const std::string s = LoadWindowNamesOf(group).suffix;
    switch (column) {
    case LoadColumn::UniformSpan: return "Txtfelt" + s + "_j";
    case LoadColumn::UniformLoad: return "TxtQ" + s + "_j";
    case LoadColumn::TrapezoidSpan: return "Txtfelt" + s + "_t";
    case LoadColumn::TrapezoidLoadStart: return "TxtQ1" + s + "_t";
    case LoadColumn::TrapezoidLoadEnd: return "TxtQ2" + s + "_t";
    case LoadColumn::TrapezoidStart: return "Txta" + s + "_t";
    case LoadColumn::TrapezoidEnd: return "Txtb" + s + "_t";
    case LoadColumn::PointSpan: return "Txtfelt" + s + "_p";
    // Load and position arrays of points and moments end in the bare suffix. Row 2 of the Q1 array
    // TxtpN is therefore named TxtpN_2, which is also the Q2 array's name, so a name has to be
    // read together with its group.
    case LoadColumn::PointLoad: return "Txtp" + s;
    case LoadColumn::PointPos: return "Txtc" + s;
    case LoadColumn::MomentSpan: return "Txtfelt" + s + "_m";
    case LoadColumn::MomentLoad: return "Txtm" + s;
    case LoadColumn::MomentPos: return "Txtd" + s;
    }
    return {};
}

std::string LoadBoxName(LoadGroup group, LoadColumn column, int row)
{
    return ArrayName(LoadBoxArrayName(group, column), row);
}

LoadKind LoadColumnKind(LoadColumn column)
{
    switch (column) {
    case LoadColumn::UniformSpan:
    case LoadColumn::UniformLoad: return LoadKind::Uniform;
    case LoadColumn::PointSpan:
    case LoadColumn::PointLoad:
    case LoadColumn::PointPos: return LoadKind::Point;
    case LoadColumn::MomentSpan:
    case LoadColumn::MomentLoad:
    case LoadColumn::MomentPos: return LoadKind::Moment;
    // The five trapezoidal columns arrive here. A new column of another kind needs its own case
    // above, or it is counted as trapezoidal.
    default: return LoadKind::Trapezoid;
    }
}

bool IsSpanColumn(LoadColumn column)
{
    return column == LoadColumn::UniformSpan || column == LoadColumn::TrapezoidSpan ||
           column == LoadColumn::PointSpan || column == LoadColumn::MomentSpan;
}

int LoadColumnRows(LoadColumn column)
{
    switch (LoadColumnKind(column)) {
    case LoadKind::Uniform: return UniformRows;
    case LoadKind::Trapezoid: return TrapezoidRows;
    case LoadKind::Point: return PointRows;
    case LoadKind::Moment: return MomentRows;
    }
    return 0;
}

// Reads the columns from the frame table, so the tab order follows the same definition as the
// placing. A kind without a frame gives an empty list, which LayoutLoadWindow does not expect: it
// takes the first element.
std::vector<LoadColumn> LoadKindColumns(LoadKind kind)
{
    for (const FrameDesign& frame : Frames()) {
        if (frame.kind != kind) continue;
        std::vector<LoadColumn> columns;
        for (int c = 0; c < frame.columnCount; ++c) columns.push_back(frame.columns[static_cast<std::size_t>(c)].column);
        return columns;
    }
    return {};
}

// Places the window, then the buttons, then each frame with its sketch, headings and boxes, and
// last builds the tab order from the same box names. Frame places are shares of the window,
// control places are relative to their frame, and column places and line steps are fixed twips.
LoadWindowLayout LayoutLoadWindow(LoadGroup group, const TwipsRect& mainWindow, ControlLayout::MinimumHeight textHeight)
{
    LoadWindowLayout layout;
    // The rule is set before the GrowToTextHeight calls below that depend on it.
    layout.controls.SetMinimumTextHeight(std::move(textHeight));
    const LoadWindowNames names = LoadWindowNamesOf(group);

    // The window: half the main window wide, centred on it, 8 % of its height from the screen top.
    TwipsRect& win = layout.window;
    win.width = 0.51 * mainWindow.width;
    win.height = 0.9 * mainWindow.height;
    // For a main window at left 1000 and 10000 wide, the width is 5100 and the left edge 1000 +
    // 5000 - 2550 = 3450.
    win.left = mainWindow.left + mainWindow.width / 2 - win.width / 2;
    win.top = 0.08 * mainWindow.height;
    const double W = win.width;
    const double H = win.height;

    // Two columns of frames: the left one ends at 0.52 W at most and the right one starts at 0.55
    // W. The upper frames end by 0.392 H and the lower ones start at 0.4 H. The last return serves
    // Fra_punkt.
    const auto frameRect = [&](const std::string& frame) -> TwipsRect {
        if (frame == "Fra_jevn") return {0.02 * W, 0.17 * H, 0.4 * W, 0.22 * H};
        if (frame == "Fra_mom") return {0.55 * W, 0.022 * H, 0.4 * W, 0.37 * H};
        if (frame == "Fra_trap") return {0.02 * W, 0.4 * H, 0.5 * W, 0.55 * H};
        return {0.55 * W, 0.4 * H, 0.4 * W, 0.55 * H};
    };
    // `w` and `h` are the size of the containing frame, not of the window. The last return serves
    // Picpunkt.
    const auto pictureRect = [](const std::string& picture, double w, double h) -> TwipsRect {
        if (picture == "Picmom") return {0.06 * w, 0.06 * h, 0.85 * w, 0.2 * h};
        if (picture == "Pictrapes") return {0.03 * w, 0.05 * h, 0.92 * w, 0.2 * h};
        return {0.06 * w, 0.05 * h, 0.85 * w, 0.2 * h};
    };

    // Buttons first in creation, so that the frames (created later) never cover them.
    TwipsRect ok{0.1 * W, 0.05 * H, 855, 495};
    const double gap = group == LoadGroup::Q1 ? 100 : 200;
    TwipsRect clear{ok.left + ok.width + gap, ok.top, 2040, 495};
    // "OK" is not among the texts of LoadWindowCaptions and stays the same in both languages,
    // while the clear button's text is replaced from there.
    layout.controls.Add({names.okButton, "", ControlKind::Button, ok, true, "OK"});
    layout.controls.Add({names.clearButton, "", ControlKind::Button, clear, true, "Remove all loads"});

    for (const FrameDesign& frame : Frames()) {
        // `f` is a copy of the design rectangle. The sketch and heading places are taken from it,
        // so they do not shift when the frame grows at the end of the loop.
        const TwipsRect f = frameRect(frame.frame);
        layout.controls.Add({frame.frame, "", ControlKind::Frame, f, true, ""});
        if (frame.picture != nullptr) {
            layout.controls.Add(
                {frame.picture, frame.frame, ControlKind::Picture, pictureRect(frame.picture, f.width, f.height), true, ""});
        }
        const double headingTop = HeadingTopFraction(frame.kind) * f.height;
        // Measured from the top of the frame, like the boxes, and so comparable with the frame's
        // height.
        double lowestBox = 0.0;
        for (int c = 0; c < frame.columnCount; ++c) {
            const ColumnDesign& col = frame.columns[static_cast<std::size_t>(c)];
            // Only the heading is widened in the G window; the boxes below it keep the column's
            // 735.
            const bool wideQ2 = group == LoadGroup::G && std::string(col.heading) == "Lblq2_t";
            const TwipsRect heading{col.left, headingTop, wideQ2 ? 855.0 : col.width, 360};
            layout.controls.Add({col.heading, frame.frame, ControlKind::Label, heading, true,
                                 FixedHeadingText(group, col.heading)});
            layout.controls.GrowToTextHeight(col.heading);
            for (int i = 0; i < frame.rows; ++i) {
                // Uniform lines lie 300 apart with boxes 322 high, the others 355 apart, 375 high.
                const bool uniform = frame.kind == LoadKind::Uniform;
                // The third line (i = 2) of a uniform column starts 360 + 4 + 600 = 964 below the
                // heading's top, and that of another column 360 + 710 = 1070. Boxes are higher
                // than their step, so neighbours overlap by 22 or 20 twips.
                const TwipsRect box{col.left, uniform ? headingTop + 360 + 4 + 300.0 * i : headingTop + 360 + 355.0 * i,
                                    col.width, uniform ? 322.0 : 375.0};
                layout.controls.Add({LoadBoxName(group, col.column, i), frame.frame, ControlKind::TextBox, box, true, ""});
                // The bottom is read after the box has grown, so a taller font also counts in the
                // frame's height.
                const TwipsRect& grown = layout.controls.GrowToTextHeight(LoadBoxName(group, col.column, i));
                lowestBox = std::max(lowestBox, grown.Bottom());
            }
        }
        // The last line of the trapezoidal and point frames ends a little below the frame's 0.55 H:
        // the frame grows to hold its lines, so that no box crosses its bottom line.
        TwipsRect& placed = layout.controls[frame.frame];
        // The frame never shrinks. With the lowest box ending at 4000, a frame of 3900 becomes
        // 4090 and one of 4500 stays.
        placed.height = std::max(placed.height, lowestBox + FrameBottomMargin);
    }
    // Row 1 is the second line of the column.
    if (group == LoadGroup::G) layout.smallFontBoxes.push_back(LoadBoxName(group, LoadColumn::TrapezoidEnd, 1));

    // Tab order: the uniform lines, the trapezoidal, the moment and the point-load lines, each line
    // from its span box, then "Remove all loads" and OK.
    for (const LoadKind kind : {LoadKind::Uniform, LoadKind::Trapezoid, LoadKind::Moment, LoadKind::Point}) {
        // This order differs from that of Frames(), so the focus chain is built in a pass of its
        // own.
        const std::vector<LoadColumn> columns = LoadKindColumns(kind);
        // All columns of a kind have the same number of rows, so the first one stands for them.
        for (int i = 0; i < LoadColumnRows(columns.front()); ++i) {
            for (const LoadColumn column : columns) layout.tabOrder.push_back(LoadBoxName(group, column, i));
        }
    }
    layout.tabOrder.push_back(names.clearButton);
    layout.tabOrder.push_back(names.okButton);
    return layout;
}

// Returns pairs of control name and text. The names repeat those in Frames() and
// LoadWindowNamesOf, so a control renamed there must be renamed here too.
std::vector<std::pair<std::string, std::string>> LoadWindowCaptions(LoadGroup group, const std::string& languageCode)
{
    // The comparison is exact: "eng" or an empty code gives the Norwegian texts.
    const bool english = languageCode == "Eng";
    const bool g = group == LoadGroup::G;
    const LoadWindowNames names = LoadWindowNamesOf(group);
    const char* window = nullptr;
    switch (group) {
    case LoadGroup::G: window = english ? "Permanent loads (G)" : "Permanente laster (G)"; break;
    case LoadGroup::Q1: window = english ? "Variable loads (Q1)" : "Variabel last (Q1)"; break;
    case LoadGroup::Q2: window = english ? "Variable loads (Q2)" : "Variabel last (Q2)"; break;
    }
    const char* span = english ? " Span" : " Felt";
    if (english) {
        return {{names.window, window},
                {names.clearButton, "Remove all loads"},
                {"Fra_mom", "Moment loads (kNm, m)"},
                {"Lblf_m", span},
                {"Fra_jevn", "Uniform loads (kN/m)"},
                {"Lblf_j", span},
                {"Fra_trap", "Trapezoidal loads (kN/m, m)"},
                {"Lblf_t", span},
                {"Fra_punkt", "Point loads (kN, m)"},
                {"Lblf_p", span}};
    }
    // The Norwegian moment and uniform captions differ between G and the Q windows. In the English
    // set only the window's own caption depends on the group.
    return {{names.window, window},
            {names.clearButton, "Fjern alle laster"},
            {"Fra_mom", g ? "Moment laster (kNm, m)" : "Moment laster (kNm ,m)"},
            {"Lblf_m", span},
            {"Fra_jevn", g ? "Jevn fordelte laster (kN/m)" : "Jevn fordelte laster kN/m)"},
            {"Lblf_j", span},
            {"Fra_trap", "Trapes laster (kN/m)"},
            {"Lblf_t", span},
            {"Fra_punkt", "Punkt laster (kN, m)"},
            {"Lblf_p", span}};
}

} // namespace zarvel
