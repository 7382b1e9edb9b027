// Design rectangles of the settings window's controls, their placing by fractions of the window
// and of their frames, the window's size from the main window, its fonts and its tab order.
#include "settings/SetupLayout.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zarvel {

namespace {

using K = ControlKind;

// Design sizes of the controls that the layout does not size.
constexpr double ButtonHeight = 375;
// Least room between the material frame and the buttons below it, twips.
constexpr double ButtonGap = 120;
// The picture buttons hold a picture of 30 by 30 pixels and their frame: 34 px at 96 dpi.
constexpr double PictureButtonSize = 510;
// Width in twips of the number fields for eta, the partial factors and the twelve load factors.
// LayoutSetupWindow moves these fields but does not stretch them, so they stay this wide in a
// window of any size.
constexpr double FactorFieldWidth = 555;

// One row of the factor grid: the row's head label and its two text boxes, one under the ULS head
// and one under the SLS head. The strings are the keys under which the layout stores the controls.
struct GridRow {
    const char* head;
    const char* uls;
    const char* sls;
};

// The twelve user-factor fields by set, row G, Q1, Q2, with their row heads.
struct FactorSet {
    const char* frame;
    const char* caption;
    const char* ulsHead;
    const char* slsHead;
    GridRow rows[3];
};
// The design layout, the placing by fractions and the tab order all take the grid's names from
// this table. A name with irregular case, such as "lbl_V1_a" beside "lbl_v1_b", is therefore
// spelled once and stays the same in all three.
constexpr FactorSet FactorSets[] = {
    {"Fra_uls_a",
     "Lastfaktorer (a)",
     "Lbl_uls_a",
     "lbl_sls_a",
     {{"Lbl_g_a", "TxtlfE_brudd_a", "TxtlfE_bruk_a"},
      {"lbl_V1_a", "TxtlfN_brudd_a", "TxtlfN_bruk_a"},
      {"lbl_v2_a", "TxtlfN_2_brudd_a", "TxtlfN_2_bruk_a"}}},
    {"Fra_uls_b",
     "Lastfaktorer (b)",
     "lbl_uls_b",
     "lbl_sls_b",
     {{"Lbl_g_b", "TxtlfE_brudd_b", "TxtlfE_bruk_b"},
      {"lbl_v1_b", "TxtlfN_brudd_b", "TxtlfN_bruk_b"},
      {"lbl_v2_b", "TxtlfN_2_brudd_b", "TxtlfN_2_bruk_b"}}},
};
// Indexed by the row number, like RowTops and FactorSet::rows, so the three must keep the same
// length and order.
constexpr const char* RowCaptions[] = {"(G) =", "(Q1) =", "(Q2) ="};
// Tops of the rows as fractions of the set's frame. They are the least tops: LayoutSetupWindow
// puts a row lower when the row above it ends too far down.
constexpr double RowTops[] = {0.3, 0.52, 0.735};
// Room between two rows of the grid, twips (one pixel at 96 dpi).
constexpr double GridRowGap = 15;

// A control placed at fractions of its container's width w and height h.
void PlaceAt(ControlLayout& L, const std::string& name, const TwipsRect& container, double left, double top)
{
    // Only left and top are written. Width and height stay as SetupDesignLayout gave them, which
    // is why that layout has to be built first.
    TwipsRect& r = L[name];
    r.left = left * container.width;
    r.top = top * container.height;
}

// A frame or panel at fractions of its container.
TwipsRect& PlaceBox(ControlLayout& L, const std::string& name, const TwipsRect& container, double left, double top,
                    double width, double height)
{
    // All four values are replaced, unlike in PlaceAt. The result refers to the stored rectangle:
    // a caller that keeps it as a value has a snapshot, one that binds a reference works on the
    // layout itself.
    TwipsRect& r = L[name];
    r = {left * container.width, top * container.height, width * container.width, height * container.height};
    return r;
}

} // namespace

// Adds every control with its parent's name, rectangle in the parent's coordinates, and caption. A
// parent must be added before its children, because the closing passes of LayoutSetupWindow walk
// the entries in this order and settle a frame before what lies in it.
ControlLayout SetupDesignLayout()
{
    ControlLayout layout;
    DesignAdder add(layout);
    add("Fra_set_annex", "", K::Frame, {120, 60, 5250, 2070}, "En 1993-1-1 National Annex Settings");
    add("Comb_country_annex", "Fra_set_annex", K::ComboList, {105, 250, 3300, ListHeight});
    add("Fra_shear", "Fra_set_annex", K::Frame, {105, 650, 2360, 1340}, "Shear acc to 6.2.6 (3)");
    add("Pic_shear", "Fra_shear", K::Panel, {50, 270, 2240, 1000});
    add("Lbl_n", "Pic_shear", K::Label, {150, 50, 1500, LabelHeight}, "Factor (n) =");
    add("Txt_n_shear", "Pic_shear", K::TextBox, {1680, 50, FactorFieldWidth, TextBoxHeight}, " ");
    add("Lbl_shear_text", "Pic_shear", K::Label, {150, 600, 2080, LabelHeight}, "See : EN 1993-1-5 ch.5.1 ");
    add("Fra_part_fac", "Fra_set_annex", K::Frame, {2515, 650, 2620, 1340}, "Partial factors (ch.6.1) ");
    add("Pic_part_fac", "Fra_part_fac", K::Panel, {50, 270, 2490, 1000});
    add("Lbl_sect_gamma0", "Pic_part_fac", K::Label, {125, 50, 1740, LabelHeight}, "Section Control gm0 =");
    add("Txt_sect_gamma0", "Pic_part_fac", K::TextBox, {1870, 50, FactorFieldWidth, TextBoxHeight}, " ");
    add("Lbl_buck_gamma1", "Pic_part_fac", K::Label, {125, 600, 1740, LabelHeight}, "Buckling Control gm1 =");
    add("Txt_buck_gamma1", "Pic_part_fac", K::TextBox, {1870, 600, FactorFieldWidth, TextBoxHeight}, " ");

    // Has no design caption: SetupWindow::ShowFactorsOfAnnex sets it, since the text depends on
    // whether the annex is "Use".
    add("Fra_loadcomb", "", K::Frame, {120, 2180, 5250, 1940});
    add("Fra_psi0", "Fra_loadcomb", K::Frame, {105, 195, 3100, 1550}, "psi0 verdier");
    add("Lbl_psi0_1", "Fra_psi0", K::Label, {155, 265, 1240, LabelHeight}, "V1 :");
    add("Comb_psi0_1", "Fra_psi0", K::ComboList, {1645, 265, 1330, ListHeight});
    add("Lbl_psi0_2", "Fra_psi0", K::Label, {155, 700, 1240, LabelHeight}, "V2 :");
    add("Comb_psi0_2", "Fra_psi0", K::ComboList, {1645, 700, 1330, ListHeight});
    add("Cmd_psi0", "Fra_psi0", K::Button, {1150, 1000, PictureButtonSize, PictureButtonSize});
    // Both class frames get the same rectangle. SetupWindow::ChooseAnnex shows at most one of
    // them, depending on the annex code.
    for (const char* frame : {"Fra_sik_class", "Fra_class_nor"}) {
        add(frame, "Fra_loadcomb", K::Frame, {3255, 195, 1840, 1550}, "Safety class");
    }
    add("Opt_class1", "Fra_sik_class", K::Option, {150, 465, 450, OptionHeight}, "1");
    add("Opt_class2", "Fra_sik_class", K::Option, {735, 465, 450, OptionHeight}, "2");
    add("Opt_class3", "Fra_sik_class", K::Option, {1290, 465, 450, OptionHeight}, "3");
    add("Lbl_kfi_sfd_1", "Fra_sik_class", K::Label, {185, 1010, 600, LabelHeight}, "Kfi=");
    // Starts empty. SetupWindow::ShowClassFactor writes the factor of the chosen class here, and
    // does the same with Lbl_kfi_2 for the Norwegian frame.
    add("Lbl_kfi_sfd_2", "Fra_sik_class", K::Label, {830, 1010, 600, LabelHeight});
    add("Opt_class_nor_1", "Fra_class_nor", K::Option, {550, 330, 900, OptionHeight}, "1");
    add("Opt_class_nor_2_4", "Fra_class_nor", K::Option, {550, 700, 900, OptionHeight}, "2 - 4");
    add("Lbl_kfi_1", "Fra_class_nor", K::Label, {185, 1160, 600, LabelHeight}, "Kfi=");
    add("Lbl_kfi_2", "Fra_class_nor", K::Label, {830, 1160, 600, LabelHeight});
    // Lies over Fra_psi0 and the class frames. The window shows either this frame, under "Use", or
    // the others, so the overlap is intended and visibility must be switched together.
    add("Fra_user_load", "Fra_loadcomb", K::Frame, {105, 195, 4990, 1590});
    for (const FactorSet& set : FactorSets) {
        add(set.frame, "Fra_user_load", K::Frame, {100, 160, 2000, 1270}, set.caption);
        add(set.ulsHead, set.frame, K::Label, {700, 190, 500, LabelHeight}, "ULS");
        add(set.slsHead, set.frame, K::Label, {1320, 190, 500, LabelHeight}, "  SLS");
        // The rows stand 280 twips apart from 380, so their design tops are 380, 660 and 940. Head
        // and both boxes of a row share one top.
        for (int row = 0; row < 3; ++row) {
            const GridRow& r = set.rows[row];
            add(r.head, set.frame, K::Label, {40, 380.0 + 280 * row, 560, LabelHeight}, RowCaptions[row]);
            add(r.uls, set.frame, K::TextBox, {600, 380.0 + 280 * row, FactorFieldWidth, TextBoxHeight}, " ");
            add(r.sls, set.frame, K::TextBox, {1285, 380.0 + 280 * row, FactorFieldWidth, TextBoxHeight}, " ");
        }
    }
    add("Cmd_user", "Fra_user_load", K::Button, {4240, 715, PictureButtonSize, PictureButtonSize});

    add("Fra_mat", "", K::Frame, {120, 4175, 5250, 780}, "Material");
    add("cbofyk", "Fra_mat", K::ComboList, {105, 300, 1450, ListHeight});
    add("Lbl_fyk", "Fra_mat", K::Label, {1640, 340, 500, LabelHeight}, "fyk =");
    add("ifyk", "Fra_mat", K::TextBox, {2140, 300, 620, TextBoxHeight}, " ");
    add("Lbl_e_modulus", "Fra_mat", K::Label, {2900, 340, 1000, LabelHeight}, "E-modulus =");
    add("Txt_emod", "Fra_mat", K::TextBox, {3900, 300, 1000, TextBoxHeight}, " ");

    add("Cmd_save", "", K::Button, {1660, 5510, 1300, ButtonHeight}, "Save to file");
    add("Cmd_ok", "", K::Button, {3875, 5510, 1100, ButtonHeight}, "OK");
    return layout;
}

// Works from the outside in: a frame is placed and corrected first, then its children by fractions
// of the corrected size. The three outer frames are stacked from top to bottom, each starting at
// the bottom of the one before, so a frame that grows pushes down what follows. With no growth the
// material frame ends at 0.75 H + 105 twips: 0.33 H + 50 + 0.3 H + 55 + 0.12 H.
ControlLayout LayoutSetupWindow(double W, double H, ControlLayout::MinimumHeight textHeight)
{
    ControlLayout L = SetupDesignLayout();
    // Must come before any GrowToTextHeight call below, since those calls use this rule. The
    // argument is moved from and not used again.
    L.SetMinimumTextHeight(std::move(textHeight));
    const TwipsRect window{0, 0, W, H};

    // The copy is the base for all fractions inside the annex frame. For W = H = 10000 it is {200,
    // 100, 9500, 3200}.
    const TwipsRect annex = PlaceBox(L, "Fra_set_annex", window, 0.02, 0.01, 0.95, 0.32);
    PlaceAt(L, "Comb_country_annex", annex, 0.02, 0.12);
    // The position after the caption is cleared is what counts: the two frames below hang 80 twips
    // under the list's bottom, so they follow it if it had to move down.
    const TwipsRect list = ClearCaption(L, "Comb_country_annex");
    TwipsRect& shear = L["Fra_shear"];
    shear = {list.left, list.Bottom() + 80, 0.45 * annex.width, 0.65 * annex.height};
    TwipsRect& partial = L["Fra_part_fac"];
    // Shares top and height with the shear frame and starts 50 twips to its right. In an annex
    // frame 9500 wide with the list at 190, shear takes 190 to 4465 and this frame 4515 to 9265.
    partial = {shear.Right() + 50, shear.top, 0.5 * annex.width, shear.height};
    // Done before the panels are placed, because their size is a fraction of these frames as
    // corrected here.
    for (const char* frame : {"Fra_shear", "Fra_part_fac"}) KeepInsideFrame(L, frame);
    for (const auto& [frame, panel] : {std::pair{"Fra_shear", "Pic_shear"}, std::pair{"Fra_part_fac", "Pic_part_fac"}}) {
        PlaceBox(L, panel, L.At(frame), 0.02, 0.2, 0.95, 0.75);
        ClearCaption(L, panel);
        // A panel starts at 0.2 and is 0.75 high, which leaves only 0.05 of the frame below it.
        // Moving it under the caption can use that up, so it is fitted into the frame afterwards.
        KeepInsideFrame(L, panel);
    }
    {
        const TwipsRect p = L.At("Pic_shear");
        PlaceAt(L, "Lbl_n", p, 0.07, 0.05);
        // The field has the label's top but its own left at three quarters of the panel, so the
        // two stay on one line whatever the width.
        L["Txt_n_shear"].left = 0.75 * p.width;
        L["Txt_n_shear"].top = L.At("Lbl_n").top;
        L["Lbl_shear_text"].left = L.At("Lbl_n").left;
        L["Lbl_shear_text"].top = 0.6 * p.height;
    }
    {
        const TwipsRect p = L.At("Pic_part_fac");
        PlaceAt(L, "Lbl_sect_gamma0", p, 0.05, 0.05);
        L["Txt_sect_gamma0"].left = 0.75 * p.width;
        L["Txt_sect_gamma0"].top = L.At("Lbl_sect_gamma0").top;
        L["Lbl_buck_gamma1"].left = L.At("Lbl_sect_gamma0").left;
        L["Lbl_buck_gamma1"].top = 0.6 * p.height;
        // The second line takes its left edges from the first, which keeps labels and fields in
        // two straight columns. The first line must therefore be placed before it.
        L["Txt_buck_gamma1"].left = L.At("Txt_sect_gamma0").left;
        L["Txt_buck_gamma1"].top = L.At("Lbl_buck_gamma1").top;
    }

    TwipsRect& combinations = L["Fra_loadcomb"];
    combinations = {annex.left, annex.Bottom() + 50, annex.width, 0.3 * H};
    // Taken before the frame can grow further down. The frames inside are sized by this first
    // height; the later growth changes only the height, so comb.left and comb.width remain valid
    // for the material frame.
    const TwipsRect comb = combinations;
    PlaceBox(L, "Fra_psi0", comb, 0.02, 0.1, 0.59, 0.8);
    // The class frames beside it copy this top and height, so they need the rectangle as it is
    // after the caption has been cleared.
    const TwipsRect psi0 = ClearCaption(L, "Fra_psi0");
    {
        TwipsRect& q1 = L["Lbl_psi0_1"];
        q1 = {0.05 * psi0.width, 0.17 * psi0.height, 0.4 * psi0.width, q1.height};
        TwipsRect& list1 = L["Comb_psi0_1"];
        // The gap of 250 twips is fixed while the rest scales. Label margin, label and list take
        // 0.05 + 0.4 + 0.43 = 0.88 of the width, so the list ends inside the frame as long as the
        // frame is at least about 2084 twips wide.
        list1 = {q1.Right() + 250, q1.top, 0.43 * psi0.width, list1.height};
        TwipsRect& q2 = L["Lbl_psi0_2"];
        q2 = {q1.left, 0.45 * psi0.height, q1.width, q2.height};
        TwipsRect& list2 = L["Comb_psi0_2"];
        list2 = {list1.left, q2.top, list1.width, list2.height};
        PlaceAt(L, "Cmd_psi0", psi0, 0.37, 0.72);
    }
    for (const char* frame : {"Fra_sik_class", "Fra_class_nor"}) {
        // Margin and widths add up to 0.02 + 0.59 + 0.35 = 0.96 of the frame, plus the gap of 50.
        // In a combination frame narrower than 1250 twips this runs past the right edge, which is
        // what the next call is for.
        L[frame] = {psi0.Right() + 50, psi0.top, 0.35 * comb.width, psi0.height};
        KeepInsideFrame(L, frame);
    }
    {
        const TwipsRect c = L.At("Fra_sik_class");
        const double lefts[] = {0.08, 0.4, 0.7};
        const char* options[] = {"Opt_class1", "Opt_class2", "Opt_class3"};
        for (int i = 0; i < 3; ++i) PlaceAt(L, options[i], c, lefts[i], 0.3);
        PlaceAt(L, "Lbl_kfi_sfd_1", c, 0.1, 0.65);
        PlaceAt(L, "Lbl_kfi_sfd_2", c, 0.45, 0.65);
        const TwipsRect n = L.At("Fra_class_nor");
        // Only the left edge is set; the top stays at its design value of 330, while the second
        // option below is placed by fractions in both directions.
        L["Opt_class_nor_1"].left = 0.3 * n.width;
        PlaceAt(L, "Opt_class_nor_2_4", n, 0.3, 0.45);
        PlaceAt(L, "Lbl_kfi_1", n, 0.1, 0.75);
        PlaceAt(L, "Lbl_kfi_2", n, 0.45, 0.75);
    }
    PlaceBox(L, "Fra_user_load", comb, 0.02, 0.1, 0.95, 0.82);
    const TwipsRect user = ClearCaption(L, "Fra_user_load");
    {
        // Kept as a reference, so that set b takes its position and size from the stored rectangle
        // of set a. For a user frame 9025 wide, a spans 180.5 to 3790.5, b spans 3840.5 to 7450.5,
        // and the button starts at 7671.25.
        TwipsRect& a = PlaceBox(L, "Fra_uls_a", user, 0.02, 0.1, 0.4, 0.8);
        L["Fra_uls_b"] = {a.Right() + 50, a.top, a.width, a.height};
        PlaceAt(L, "Cmd_user", user, 0.85, 0.45);
    }
    // Lays out one grid at a time: heads first, then the rows from top to bottom, and last the
    // frame around them. Both sets start from equal fractions, but each frame grows by its own
    // rows.
    for (const FactorSet& set : FactorSets) {
        const TwipsRect f = ClearCaption(L, set.frame);
        PlaceAt(L, set.ulsHead, f, 0.35, 0.15);
        PlaceAt(L, set.slsHead, f, 0.66, 0.15);
        ClearCaption(L, set.ulsHead);
        ClearCaption(L, set.slsHead);
        // The SLS boxes start 35 twips left of their head, so the column follows the head if that
        // was moved.
        const double slsFieldLeft = L.At(set.slsHead).left - 35;
        // Each row below the one above it: the fractions put the rows a box height apart, which
        // a box a line of its font high would overlap.
        double below = L.GrowToTextHeight(set.ulsHead).Bottom();
        // Each pass needs the bottom of what lies above: the ULS head for the first row, the
        // previous row after that. With a frame 2000 high the fractions give tops of 600, 1040 and
        // 1470. If a box grows to 500, row one ends at 1100, row two moves to 1115 and row three
        // to 1630.
        for (int row = 0; row < 3; ++row) {
            const GridRow& r = set.rows[row];
            PlaceAt(L, r.head, f, 0.02, RowTops[row]);
            const double top = std::max(L.At(r.head).top, below + GridRowGap);
            // The head goes to the corrected top as well, otherwise it would stay at its fraction
            // while its boxes moved down.
            L[r.head].top = top;
            L[r.uls].left = 0.3 * f.width;
            L[r.uls].top = top;
            L[r.sls].left = slsFieldLeft;
            L[r.sls].top = top;
            // Measured after growing, and on the higher of ULS box and head. The boxes must
            // already have their tops here, because Bottom() depends on them.
            below = std::max(L.GrowToTextHeight(r.uls).Bottom(), L.GrowToTextHeight(r.head).Bottom());
        }
        // The frame reaches down to hold its last row.
        TwipsRect& frame = L[set.frame];
        // The maximum means that a frame only ever grows: with small text it keeps its share of
        // the window.
        frame.height = std::max(frame.height, below + FrameLineRoom);
    }
    // Where a line of the font is higher than the fractions allow for, the frames around the grid
    // grow to hold it, and what lies below them moves down: a row of factors is never cut.
    {
        // Growth is passed outwards in order, from the set frames to the user frame and from there
        // to the combination frame. Taking the outer one first would measure the user frame before
        // it had grown.
        TwipsRect& userLoad = L["Fra_user_load"];
        for (const FactorSet& set : FactorSets) {
            userLoad.height = std::max(userLoad.height, L.At(set.frame).Bottom() + FrameLineRoom);
        }
        combinations.height = std::max(combinations.height, userLoad.Bottom() + FrameLineRoom);
    }

    TwipsRect& material = L["Fra_mat"];
    // Starts from the bottom of the combination frame as grown, which is read through the
    // reference, not from the copy in comb.
    material = {comb.left, combinations.Bottom() + 55, comb.width, 0.12 * H};
    PlaceAt(L, "Cmd_save", window, 0.3, 0.85);
    PlaceAt(L, "Cmd_ok", window, 0.7, 0.85);
    for (const char* button : {"Cmd_save", "Cmd_ok"}) {
        // The later of two tops wins: 0.85 H, or the gap below the material frame. Without grown
        // rows the second is 0.75 H + 225, so the fraction decides from H = 2250 upwards; grown
        // rows push the buttons down.
        L[button].top = std::max(L.At(button).top, material.Bottom() + ButtonGap);
    }

    // Every control, parents first: below its frame's caption and inside its frame's lines, and a
    // text box or label at least a line high.
    for (const ControlEntry& entry : L.Entries()) ClearCaption(L, entry.name);
    // Comes between the two passes on purpose. A text box that grows here can reach over its
    // frame's lower line, and the pass after it then works with the final heights.
    L.GrowAllToTextHeight();
    for (const ControlEntry& entry : L.Entries()) KeepInsideFrame(L, entry.name);
    return L;
}

SetupWindowSize SetupWindowPixels(int mainWidth, int mainHeight)
{
    // Rounds to the nearest pixel instead of cutting off: a main window of 1920 by 1080 gives
    // 691.2 by 648, hence 691 by 648.
    return {static_cast<int>(std::lround(0.36 * mainWidth)), static_cast<int>(std::lround(0.6 * mainHeight))};
}

// Any name outside the three outer frames, including an unknown one, gets the plain font; there is
// no failure case. The set of names is built on the first call and reused.
FontSpec SetupDesignFont(const std::string& control)
{
    static const std::set<std::string> boldCaptions = {"Fra_set_annex", "Fra_loadcomb", "Fra_mat"};
    FontSpec font;
    font.name = "Arial";
    font.size = 8.25;
    font.bold = boldCaptions.count(control) != 0;
    return font;
}

// Yields 30 names: four fixed ones, twelve grid boxes and fourteen more. Hidden or disabled
// controls are listed too, whatever the annex.
std::vector<std::string> SetupTabOrder()
{
    std::vector<std::string> order = {"Cmd_save", "Txt_n_shear", "Txt_sect_gamma0", "Txt_buck_gamma1"};
    for (const FactorSet& set : FactorSets) {
        // Down the ULS column first, then down the SLS column, and only then on to the next set,
        // so Tab does not run across the rows.
        for (const GridRow& r : set.rows) order.emplace_back(r.uls);
        for (const GridRow& r : set.rows) order.emplace_back(r.sls);
    }
    const char* rest[] = {"Cmd_ok",     "Cmd_user",   "Comb_country_annex", "Comb_psi0_2",     "Comb_psi0_1",
                          "Cmd_psi0",   "Opt_class1", "Opt_class2",         "Opt_class3",      "Opt_class_nor_1",
                          "Opt_class_nor_2_4", "Txt_emod", "ifyk",           "cbofyk"};
    order.insert(order.end(), std::begin(rest), std::end(rest));
    return order;
}

} // namespace zarvel
