// The texts of the seven load-combination windows and their layouts: the annex windows' three
// expressions in two frames, the user window's table of factor symbols with its explanation.
#include "settings/CombinationWindows.h"

#include <algorithm>
#include <stdexcept>

namespace zarvel {

namespace {

using K = ControlKind;

// Design sizes, twips: the annex windows 5700 wide (380 px at 96 dpi, the width that 0.37 of the
// start-up main window gives), Frame3 inside with 120 around it; the frames inside Frame3 keep 120
// to every side.
constexpr double DesignWindowWidth = 5700;
// The design height fixes where the introductory lines start, 0.05 x 3700 = 185 from the top of
// Frame3. The height shown in the end comes from PlaceOkButton, so a change here moves the text
// and not the lower edge directly.
constexpr double DesignFrameHeight = 3700;
constexpr double UserDesignFrameHeight = 4200;
constexpr double Margin = 120;
constexpr double RowGap = 90;
constexpr double ButtonWidth = 1100;
constexpr double ButtonHeight = 375;
constexpr double RowHeadWidth = 600;
// The user window's table: the left heading column and the three load columns.
constexpr double HeadingColumnWidth = 1000;
// The table keeps this column width at every window size. With the margins and the heading column
// the table is 240 + 1000 + 3 x 800 = 3640 wide, and the explanation beside it takes up the rest.
constexpr double LoadColumnWidth = 800;
// Room between the introductory lines of the user window.
constexpr double UserIntroGap = 15;

// Norway's two ultimate expressions differ from the window as first designed, which showed Kfi on
// G and none on Q2 in 6.10b: the load factors of the Norwegian annex apply K_FI to the variable
// loads only, Q2 in 6.10b included (1.35 G and 0.89 x 1.35 G = 1.2015 G, whatever the class).
const std::vector<AnnexCombinationWindow> AnnexWindows = {
    {"frm_Z_loadcomb_ec", "Euc", {"Loadcombination 6.10a og 6.10b", nullptr},
     {"The following combinations of basic loads and loadfactors", nullptr},
     {"are used to establish design situasjon 6.10a and 6.10b", nullptr}, "Variable load V1 as main load",
     "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2", "0.85*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2", "G + V1 + psi0_2*Q2", true,
     true},
    {"frm_Z_loadcomb_no", "Nor",
     {"Design situation 6.10a og 6.10.b - Norway", "Design situasjon 6.10a og 6.10.b - Norge"},
     {"The following combinations of basic loads and loadfactors",
      "F\xC3\xB8lgende kombinasjoner av basis laster og lastfaktorer"},
     {"are used to establish design situation 6.10a and 6.10b",
      "er brukt for \xC3\xA5 etablere design situasjon 6.10a og 6.10b"},
     "", " 1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2", " 0.89*1.35*G +  Kfi*1.5*Q1 +Kfi*1.5*psi0_2*Q2",
     "G + Q1 + psi0_2*Q2", false, true},
    {"frm_Z_loadcomb_sw", "Swe", {"Loadcombination 6.10a og 6.10b - Sweden", nullptr},
     {"The following combinations of basic loads and loadfactors", nullptr},
     {"are used to establish design situasjon 6.10a og 6.10b", nullptr}, "",
     "Sk*1.35*G + Sk*1.5*psi0_1*Q1 +Sk*1.5*psi0_2*Q2", "Sk*0.89*1.35*G +Sk*1.5*Q1 +Sk*1.5*psi0_2*Q2",
     "G + Q1 + psi0_2*Q2", false, false},
    {"frm_Z_loadcomb_fin", "Fin", {"Loadcombination 6.10a og 6.10b - Finland", nullptr},
     {"The following combinations of basic loads and loadfactors", nullptr},
     {"are used to establish design situasjon 6.10a and 6.10b", nullptr}, "", "Kfi*1.35*G ",
     "Kfi*1.15*G + Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2", "G + V1 + psi0_2*Q2", false, true},
    {"frm_Z_loadcomb_den", "Den", {"Loadcombination 6.10a og 6.10b - Denmark", nullptr},
     {"The following combinations of basic loads and loadfactors", nullptr},
     {"are used to establish design situasjon 6.10a og 6.10b", nullptr}, "", "Kfi*1.2*G ",
     "Kfi*1.0*G +Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2", false, false},
    {"frm_Z_loadcomb_uk", "Uk ", {"Loadcombination 6.10a og 6.10b - United Kingdom", nullptr},
     {"The following combinations of basic loads and loadfactors ", nullptr},
     {"are used to establish design situasjon 6.10a og 6.10b", nullptr}, "",
     "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2", "0.925*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2", false,
     false},
};

// The user window's texts that follow the language.
const TwoLanguageText UserTitle{"Design situation a og b", "Design situasjon a og b - User defined"};
// One sentence runs on over UserIntro1 to UserIntro3, each in a label of its own, so a changed
// wording has to be divided over the three again in both languages.
const TwoLanguageText UserIntro1{"For loadcombination a and b , the user must define the loadfactors",
                                 "For lastkombinasjon a og b m\xC3\xA5 brukeren definere lastfaktorer i"};
const TwoLanguageText UserIntro2{"in the load form for permanent load G and the two variable",
                                 "lastformene for permanent last G og de to variable "};
const TwoLanguageText UserIntro3{"loads Q1 and Q2", "laster Q1 og Q2"};
// The explanation is two pieces joined with nothing between them.
const TwoLanguageText UserExplanation{
    "LF_uls og LF_sls represent user defined loadfactors for repektive ULS og SLS. ",
    "LF_uls og LF_sls representerer valgte lastfakatorer for repektive ULS og SLS. "};
const TwoLanguageText UserLoadsHeading{"      Loads", "      Laster"};
// The run of blanks after the hyphen lets the word wrap break the heading there. Label7 is
// designed two label heights tall for it and goes through Wrapped in the layout.
const TwoLanguageText UserCombinationHeading{"Load-    combination ", "Last-    kombinasjon"};

// The user window's table: column headings, row headings and the factor symbol of each cell, by
// row a and b and column G, Q1, Q2.
struct UserCell {
    // The control names do not follow the order of the cells (row b is Label4, Label18, Label14),
    // so take a name from the table and do not work it out from row and column.
    const char* control;
    const char* symbol;
};
// Each entry is control name, then caption; the leading blanks of the captions shift the text
// inside its column. Names are unique within one window only: Label12 is the Q2 heading here and
// the "6.14b :" row head in the annex windows.
constexpr const char* ColumnHeads[3][2] = {{"Label5", "      G"}, {"Label8", "    Q1"}, {"Label12", "    Q2"}};
constexpr const char* RowHeads[2][2] = {{"Label1", "       a :"}, {"Label3", "       b :"}};
constexpr UserCell UserCells[2][3] = {
    {{"Label2", "LF_uls_a"}, {"Label15", "LF_uls_a"}, {"Label16", "LF_uls_a"}},
    {{"Label4", "LF_uls_b "}, {"Label18", "LF_uls_b"}, {"Label14", "LF_uls_b"}},
};
constexpr const char* UserSlsLine = "LF_sls*G + LF_sls*Q1 +LF_sls*Q2";

// A text (or label) rectangle grown to a line of its font.
TwipsRect& Line(ControlLayout& L, const std::string& name, double left, double top, double width)
{
    TwipsRect& r = L[name];
    r.left = left;
    r.top = top;
    r.width = width;
    // Growing comes last, so that the rectangle returned has its final height: callers read
    // Bottom() from it to place whatever stands below.
    return L.GrowToTextHeight(name);
}

// A word-wrapped label grown to the lines its text needs at its width.
TwipsRect& Wrapped(ControlLayout& L, const std::string& name, const WrappedTextHeight& wrappedHeight)
{
    TwipsRect& r = L.GrowToTextHeight(name);
    // The wrapped height is measured at r.width, so the caller must set the width first. The
    // larger height wins, so a short text does not shrink the label; with an empty wrappedHeight
    // the height from GrowToTextHeight stays.
    if (wrappedHeight) r.height = std::max(r.height, wrappedHeight(L.Entry(name), L.Entry(name).text, r.width));
    return r;
}

// The window's width and Frame3's left and width, then the introductory lines one below the other
// from 0.05 of Frame3's width and height. Returns Frame3.
TwipsRect& PlaceFrameAndIntro(ControlLayout& L, double W, bool frameLeft, bool frameWidth,
                              const std::vector<const char*>& lines, double gap)
{
    // Left and width change only where the flags ask for it; otherwise the design values stay. The
    // frame's height must still be the design height here, because the first line's top is taken
    // from it, so this runs before PlaceOkButton overwrites that height.
    TwipsRect& frame = L["Frame3"];
    if (frameLeft) frame.left = 0.019 * W;
    if (frameWidth) frame.width = 0.95 * W;
    // For the fixed annex frame, 5460 wide, the left is 273 and the line width 5460 - 273 - 120 =
    // 5067.
    const double left = 0.05 * frame.width;
    double top = 0.05 * frame.height;
    for (const char* line : lines) {
        // Each line starts at the grown bottom of the one before plus the gap, so a larger font
        // pushes the later lines down and does not overlap them.
        top = Line(L, line, left, top, frame.width - left - Margin).Bottom() + gap;
    }
    return frame;
}

// OK centred below `above` in Frame3, and Frame3 down to hold it.
double PlaceOkButton(ControlLayout& L, TwipsRect& frame, double above)
{
    // `above` is a bottom edge in Frame3's own coordinates. Frame3 becomes above + 150 + 375 + 150
    // high, and the value returned is the window height that leaves Margin below it: with Frame3
    // at top 60 and above = 3000, the frame is 3675 high and the window 3855.
    TwipsRect& ok = L["Command1"];
    ok = {(frame.width - ButtonWidth) / 2, above + 150, ButtonWidth, ButtonHeight};
    frame.height = ok.Bottom() + 150;
    return frame.Bottom() + Margin;
}

CombinationWindowLayout LayoutAnnexWindow(const AnnexCombinationWindow& w, const std::string& language,
                                          double mainOuterWidth, const ControlLayout::MinimumHeight& textHeight)
{
    // The rectangles added first are design positions, each relative to the parent named in the
    // second argument. The code after SetMinimumTextHeight then works from top to bottom, since
    // each top depends on the grown bottom of what stands above it.
    ControlLayout L;
    DesignAdder add(L);
    add("Frame3", "", K::Frame, {Margin, 60, DesignWindowWidth - 2 * Margin, DesignFrameHeight});
    add("Label9", "Frame3", K::Label, {270, 185, 5000, LabelHeight}, w.intro1.In(language));
    add("Label10", "Frame3", K::Label, {270, 425, 5000, LabelHeight}, w.intro2.In(language));
    add("Frame1", "Frame3", K::Frame, {Margin, 780, 5220, 2220}, w.variableLoadCaption);
    add("Frame4", "Frame1", K::Frame, {Margin, 240, 4980, 1020}, "ULS");
    add("Label1", "Frame4", K::Label, {Margin, 300, RowHeadWidth, LabelHeight}, "6.10a :");
    add("Label2", "Frame4", K::Label, {780, 300, 4100, LabelHeight}, w.expression610a);
    add("Label3", "Frame4", K::Label, {Margin, 630, RowHeadWidth, LabelHeight}, "6.10b :");
    add("Label4", "Frame4", K::Label, {780, 630, 4100, LabelHeight}, w.expression610b);
    add("Frame5", "Frame1", K::Frame, {Margin, 1380, 4980, 690}, "SLS (Characteristic combination)");
    add("Label12", "Frame5", K::Label, {Margin, 300, RowHeadWidth, LabelHeight}, "6.14b :");
    add("Label13", "Frame5", K::Label, {780, 300, 4100, LabelHeight}, w.expression614b);
    add("Command1", "Frame3", K::Button, {2150, 3150, ButtonWidth, ButtonHeight}, "OK");
    L.SetMinimumTextHeight(textHeight);

    // A main window 15400 wide gives 0.37 x 15400 = 5698, close to the design width. Windows that
    // do not follow the main window keep 5700 whatever its size.
    const double W = w.widthFollowsMainWindow ? 0.37 * mainOuterWidth : DesignWindowWidth;
    TwipsRect& frame3 =
        PlaceFrameAndIntro(L, W, w.frameLeftFollowsWindow, w.widthFollowsMainWindow, {"Label9", "Label10"}, 0);

    // The expression frames fill Frame3 below the introductory lines.
    TwipsRect& frame1 = L["Frame1"];
    frame1.width = frame3.width - 2 * Margin;
    // The design top is a lower limit: Frame1 moves down only when the grown introductory lines
    // come within Margin of it.
    frame1.top = std::max(frame1.top, L.At("Label10").Bottom() + Margin);
    // The two frames are stacked: Frame4 starts at the top that ClearCaption gives it, Frame5 at
    // Frame4's bottom plus Margin.
    double top = ClearCaption(L, "Frame4").top;
    for (const char* frame : {"Frame4", "Frame5"}) {
        TwipsRect& f = L[frame];
        f.top = top;
        f.width = frame1.width - 2 * Margin;
        const double valueLeft = Margin + RowHeadWidth + 60;
        const double valueWidth = f.width - valueLeft - FrameLineRoom - 60;
        // The first row starts 300 down, or lower when a line of the frame's own font, in which
        // its caption stands, is taller than that.
        double rowTop = std::max(300.0, L.LineHeight(frame));
        const bool uls = std::string(frame) == "Frame4";
        const std::vector<std::pair<const char*, const char*>> rows =
            uls ? std::vector<std::pair<const char*, const char*>>{{"Label1", "Label2"}, {"Label3", "Label4"}}
                : std::vector<std::pair<const char*, const char*>>{{"Label12", "Label13"}};
        double bottom = rowTop;
        for (const auto& [head, value] : rows) {
            bottom = std::max(Line(L, head, Margin, rowTop, RowHeadWidth).Bottom(),
                              Line(L, value, valueLeft, rowTop, valueWidth).Bottom());
            rowTop = bottom + RowGap;
        }
        f.height = bottom + 150;
        top = f.Bottom() + Margin;
    }
    frame1.height = L.At("Frame5").Bottom() + 150;

    CombinationWindowLayout result;
    // The button is placed only now because it needs Frame1's final bottom. The layout is moved
    // into the result last, since frame3 and frame1 refer to rectangles inside L.
    result.height = PlaceOkButton(L, frame3, frame1.Bottom());
    result.width = W;
    // Tells the caller how to apply the width: a share of the main window's outer width is itself
    // an outer width, the fixed 5700 is not.
    result.widthIsOuter = w.widthFollowsMainWindow;
    result.layout = std::move(L);
    return result;
}

CombinationWindowLayout LayoutUserWindow(const std::string& language, double mainOuterWidth,
                                         const ControlLayout::MinimumHeight& textHeight,
                                         const WrappedTextHeight& wrappedHeight)
{
    ControlLayout L;
    DesignAdder add(L);
    add("Frame3", "", K::Frame, {Margin, 60, 5690, UserDesignFrameHeight});
    add("Label9", "Frame3", K::Label, {285, 210, 5300, LabelHeight}, UserIntro1.In(language));
    add("Label10", "Frame3", K::Label, {285, 465, 5300, LabelHeight}, UserIntro2.In(language));
    add("Label11", "Frame3", K::Label, {285, 720, 5300, LabelHeight}, UserIntro3.In(language));
    const double tableWidth = 2 * Margin + HeadingColumnWidth + 3 * LoadColumnWidth;
    add("Frame4", "Frame3", K::Frame, {Margin, 1110, tableWidth, 1650}, "ULS");
    add("Label7", "Frame4", K::Label, {Margin, 300, HeadingColumnWidth, 2 * LabelHeight},
        UserCombinationHeading.In(language));
    // The load columns start at 1120, 1920 and 2720 and end at 3520, which leaves Margin to the
    // table's right edge at 3640. The final layout uses the same column positions; only the tops
    // and heights are worked out again.
    const double firstColumn = Margin + HeadingColumnWidth;
    add("Label6", "Frame4", K::Label, {firstColumn, 300, 3 * LoadColumnWidth, LabelHeight},
        UserLoadsHeading.In(language));
    for (int c = 0; c < 3; ++c) {
        add(ColumnHeads[c][0], "Frame4", K::Label, {firstColumn + c * LoadColumnWidth, 540, LoadColumnWidth, LabelHeight},
            ColumnHeads[c][1]);
    }
    for (int r = 0; r < 2; ++r) {
        const double rowTop = 840.0 + 330 * r;
        add(RowHeads[r][0], "Frame4", K::Label, {Margin, rowTop, HeadingColumnWidth, LabelHeight}, RowHeads[r][1]);
        for (int c = 0; c < 3; ++c) {
            add(UserCells[r][c].control, "Frame4", K::Label,
                {firstColumn + c * LoadColumnWidth, rowTop, LoadColumnWidth, LabelHeight}, UserCells[r][c].symbol);
        }
    }
    add("Label17", "Frame3", K::Label, {tableWidth + 2 * Margin, 1210, 1690, 1200}, UserExplanation.In(language));
    add("Frame5", "Frame3", K::Frame, {Margin, 2880, 5450, 690}, "SLS ");
    add("Label13", "Frame5", K::Label, {Margin, 300, 4000, LabelHeight}, UserSlsLine);
    add("Command1", "Frame3", K::Button, {2295, 3720, ButtonWidth, ButtonHeight}, "OK");
    L.SetMinimumTextHeight(textHeight);

    // Unlike the annex windows, this one follows the main window in every case, so both flags are
    // true and the 5690 given to Frame3 above is only a design value.
    const double W = 0.39 * mainOuterWidth;
    TwipsRect& frame3 = PlaceFrameAndIntro(L, W, true, true, {"Label9", "Label10", "Label11"}, UserIntroGap);

    // The ULS table: the two-line heading beside the loads heading over the column headings, then
    // the rows a and b.
    TwipsRect& table = L["Frame4"];
    table.top = std::max(table.top, L.At("Label11").Bottom() + Margin);
    const double headTop = std::max(300.0, L.LineHeight("Frame4"));
    // The top is set before wrapping so that the copied rectangle's Bottom() counts from headTop,
    // level with the loads heading.
    L["Label7"].top = headTop;
    const TwipsRect heading = Wrapped(L, "Label7", wrappedHeight);
    const double loadsBottom = Line(L, "Label6", firstColumn, headTop, 3 * LoadColumnWidth).Bottom();
    double columnsBottom = loadsBottom;
    for (int c = 0; c < 3; ++c) {
        columnsBottom = std::max(
            columnsBottom, Line(L, ColumnHeads[c][0], firstColumn + c * LoadColumnWidth, loadsBottom, LoadColumnWidth)
                               .Bottom());
    }
    // The heading at the left and the two heading lines at the right grow independently, so row a
    // starts below whichever reaches further down.
    double rowTop = std::max(heading.Bottom(), columnsBottom) + RowGap;
    for (int r = 0; r < 2; ++r) {
        double bottom = Line(L, RowHeads[r][0], Margin, rowTop, HeadingColumnWidth).Bottom();
        for (int c = 0; c < 3; ++c) {
            bottom = std::max(
                bottom, Line(L, UserCells[r][c].control, firstColumn + c * LoadColumnWidth, rowTop, LoadColumnWidth)
                            .Bottom());
        }
        rowTop = bottom + RowGap;
    }
    // After the last row rowTop already includes a gap for a row that does not follow; it is taken
    // off before the 150 of room at the bottom.
    table.height = rowTop - RowGap + 150;

    // The explanation beside the table, as wide as Frame3 leaves.
    TwipsRect& explanation = L["Label17"];
    explanation.left = table.Right() + Margin;
    explanation.top = table.top + 100;
    // With a main window 15400 wide Frame3 is 0.95 x 6006 = 5706 wide, the explanation starts at
    // 3640 + 240 = 3880 and gets 5706 - 3880 - 120 = 1706. Wrapped measures at this width, so it
    // has to be set first.
    explanation.width = frame3.width - explanation.left - Margin;
    Wrapped(L, "Label17", wrappedHeight);

    TwipsRect& sls = L["Frame5"];
    // Either the table or the wrapped explanation can be the taller, depending on font and width,
    // so the SLS frame goes below both.
    sls.top = std::max(table.Bottom(), explanation.Bottom()) + Margin;
    sls.width = frame3.width - 2 * Margin;
    const double lineTop = std::max(300.0, L.LineHeight("Frame5"));
    sls.height = Line(L, "Label13", Margin, lineTop, sls.width - 2 * Margin).Bottom() + 150;

    CombinationWindowLayout result;
    result.height = PlaceOkButton(L, frame3, sls.Bottom());
    result.width = W;
    result.widthIsOuter = true;
    result.layout = std::move(L);
    return result;
}

} // namespace

std::string TwoLanguageText::In(const std::string& languageCode) const
{
    // Norwegian is used only for the exact code "Nor" and where a text exists; every other case
    // falls back to English. The english pointer must therefore never be null, as a std::string is
    // built from it.
    return languageCode == "Nor" && norwegian != nullptr ? norwegian : english;
}

const std::vector<AnnexCombinationWindow>& AnnexCombinationWindows() { return AnnexWindows; }

// The code is compared in full, so the United Kingdom is found as "Uk " with its trailing blank.
// The pointer leads into the constant table and is not the caller's to delete; "Use" and unknown
// codes give nullptr.
const AnnexCombinationWindow* AnnexCombinationWindowOf(const std::string& annexCode)
{
    const auto it = std::find_if(AnnexWindows.begin(), AnnexWindows.end(),
                                 [&](const AnnexCombinationWindow& w) { return annexCode == w.annexCode; });
    return it == AnnexWindows.end() ? nullptr : &*it;
}

// The user window is not in the annex table and is answered first. An unknown code gives an empty
// name, which callers should test before asking for a layout.
std::string CombinationWindowName(const std::string& annexCode)
{
    if (annexCode == "Use") return UserCombinationWindowName;
    const AnnexCombinationWindow* w = AnnexCombinationWindowOf(annexCode);
    return w != nullptr ? w->window : "";
}

// The first pair is keyed by the window's own name and carries its title; the others are keyed by
// label. Only texts that follow the language are listed, so expressions and factor symbols are
// absent. An unknown window gives an empty list, while LayoutCombinationWindow throws.
std::vector<std::pair<std::string, std::string>> CombinationWindowTexts(const std::string& window,
                                                                         const std::string& languageCode)
{
    if (window == UserCombinationWindowName) {
        return {{window, UserTitle.In(languageCode)},           {"Label9", UserIntro1.In(languageCode)},
                {"Label10", UserIntro2.In(languageCode)},       {"Label11", UserIntro3.In(languageCode)},
                {"Label17", UserExplanation.In(languageCode)},  {"Label6", UserLoadsHeading.In(languageCode)},
                {"Label7", UserCombinationHeading.In(languageCode)}};
    }
    for (const AnnexCombinationWindow& w : AnnexWindows) {
        if (window == w.window) {
            return {{window, w.title.In(languageCode)},
                    {"Label9", w.intro1.In(languageCode)},
                    {"Label10", w.intro2.In(languageCode)}};
        }
    }
    return {};
}

// The layout is built anew from the design positions at each call, so nothing carries over from an
// earlier language or width. wrappedHeight matters to the user window alone, as the annex windows
// have no wrapped labels.
CombinationWindowLayout LayoutCombinationWindow(const std::string& window, const std::string& languageCode,
                                                double mainOuterWidth, const ControlLayout::MinimumHeight& textHeight,
                                                const WrappedTextHeight& wrappedHeight)
{
    if (window == UserCombinationWindowName) {
        return LayoutUserWindow(languageCode, mainOuterWidth, textHeight, wrappedHeight);
    }
    for (const AnnexCombinationWindow& w : AnnexWindows) {
        if (window == w.window) return LayoutAnnexWindow(w, languageCode, mainOuterWidth, textHeight);
    }
    throw std::out_of_range("no combination window " + window);
}

// No window name is needed: Label9 and Label10 are introductory lines in every window, and Label11
// and Label17 occur only in the user window.
bool IsCombinationIntroLine(const std::string& control)
{
    return control == "Label9" || control == "Label10" || control == "Label11" || control == "Label17";
}

// These are the labels that LayoutUserWindow passes to Wrapped; keep the two in step, or a label
// is measured for several lines but drawn without wrapping.
bool IsCombinationWrappedLabel(const std::string& control) { return control == "Label7" || control == "Label17"; }

// The window name is ignored, since all the combination windows share one font.
FontSpec CombinationWindowFont(const std::string&)
{
    FontSpec font;
    font.name = "Arial";
    font.size = 8.25;
    return font;
}

} // namespace zarvel
