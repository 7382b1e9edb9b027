// Design rectangles of every control of the main window and their placing for the window size at
// start-up, with the tab order and fonts.
#include "app/layout/MainLayout.h"

#include "model/Limits.h"

#include <algorithm>
#include <set>
#include <utility>

namespace zarvel {

namespace {

using K = ControlKind;

// Design height of the result grid's heads.
constexpr double HeadHeight = 225;
// Indexes 0..4 of each control array that has one element per span. MainTabOrder also rests on
// five: the options take 2 + i, the length boxes 7 + i and the fixed entries start at 12, so a
// change here needs new tab numbers there.
constexpr int SpanElements = 5;

// The result grid: each column head over its cells, the cells taking the head's Left and Width.
struct GridColumn {
    // Name of one head control, spelled as in AddRightDesign, which adds the heads one by one.
    const char* head;
    // Base name without an index; ArrayName makes the five cell names from it.
    const char* cells;
};
// Walked three times: to add the cells, to give them their column in MainDesignLayout and to give
// them their row in LayoutSteelFrames. A new column therefore needs a head of its own in
// AddRightDesign and a row in this table, and nothing in those loops.
constexpr GridColumn ResultColumns[] = {
    {"Lblmxl", "Lbl_mxl"}, {"Lblmom", "Lbl_mom"},           {"Lbltxl", "Lbl_txl"},
    {"Lbltau", "Lbl_tau"}, {"Lblvipp_top", "Lbl_vipp_top"}, {"lblvipp_bot", "Lbl_vipp_bot"},
};

// Adds the beam frame and what stands in its upper part. The arguments are name, parent, kind,
// rectangle inside the parent, then optionally caption and visibility. Parents come before the
// controls they hold, because the last pass of LayoutMainWindow counts on meeting them in that
// order. An empty parent puts the control directly in the window.
void AddBeamDesign(DesignAdder& add)
{
    add("frabjelk", "", K::Frame, {75, 0, 6900, 10000});
    add("lbl_prosjekt", "frabjelk", K::Label, {140, 200, 1500, LabelHeight});
    add("txtprosjekt", "frabjelk", K::TextBox, {140, 400, 6700, 150});
    add("lblid", "frabjelk", K::Label, {140, 560, 1500, LabelHeight});
    add("txtid", "frabjelk", K::TextBox, {140, 730, 6700, 200});

    add("fraantfelt", "frabjelk", K::Frame, {140, 1250, 3450, 650});
    add("Picantfelt", "fraantfelt", K::Picture, {70, 195, 3300, 390});
    // The last option ends at 1600 + 355 * 4 + 340 = 3360, inside the frame's 3450.
    // LayoutBeamFrames changes only top and height, so these left edges and widths are the final
    // ones.
    for (int i = 0; i < SpanElements; ++i)
        // In a row right of the frame's caption.
        add(ArrayName("Optfelt", i), "fraantfelt", K::Option, {1600.0 + 355 * i, 100, 340, 130}, std::to_string(i + 1));

    add("Frafelt", "frabjelk", K::Frame, {140, 1930, 6700, 1500});
    add("Picfelt", "Frafelt", K::Picture, {67, 225, 6500, 1200});
    add("Cmd_start", "Picfelt", K::Button, {0, 700, 850, 300});
    add("Cmd_end", "Picfelt", K::Button, {5600, 700, 850, 300});
    // The boxes are children of the frame and not of the picture they stand over, so their
    // coordinates include the picture's offset: 817 is the picture's left 67 plus 750.
    for (int i = 0; i < SpanElements; ++i)
        add(ArrayName("Txtfelt", i), "Frafelt", K::TextBox, {817.0 + 1050 * i, 240, 700, TextBoxHeight});

    // Both lists hang over the lower edge of the span frame, which ends at 1930 + 1500 = 3430.
    // That is why their parent is the beam frame and not the span frame.
    add("lst_opplegg_start", "frabjelk", K::ListBox, {100, 3250, 850, 800}, {}, false);
    add("lst_opplegg_end", "frabjelk", K::ListBox, {5900, 3250, 850, 800}, {}, false);

    add("Fra_language", "frabjelk", K::Frame, {3750, 1250, 1380, 650});
    add("Cmd_eng", "Fra_language", K::Button, {70, 195, 550, 300}, "Eng");
    add("Cmd_nor", "Fra_language", K::Button, {770, 195, 550, 300}, "Nor");

    add("Fra_loadcomb_a_b", "frabjelk", K::Frame, {140, 3480, 1550, 1100});
    add("Opt_610a", "Fra_loadcomb_a_b", K::Option, {78, 310, 930, OptionHeight}, "6.10a");
    add("Opt_610b", "Fra_loadcomb_a_b", K::Option, {78, 660, 930, OptionHeight}, "6.10b");
    add("Cmd_610a_b", "Fra_loadcomb_a_b", K::Button, {870, 475, 330, 300}, "...");

    add("Fra_psi0", "frabjelk", K::Frame, {1740, 3480, 1730, 1100});
    add("Lbl_psi0_1_1", "Fra_psi0", K::Label, {86, 275, 1210, LabelHeight}, "Q1:");
    add("Lbl_psi0_2_1", "Fra_psi0", K::Label, {86, 660, 1210, LabelHeight}, "Q2:");
    add("Lbl_psi0_1_2", "Fra_psi0", K::Label, {1370, 275, 260, LabelHeight});
    add("Lbl_psi0_2_2", "Fra_psi0", K::Label, {1370, 660, 260, LabelHeight});

    // The Swedish, Finnish or Danish safety class and the Norwegian reliability class share one place.
    add("Fra_sik_class", "frabjelk", K::Frame, {3520, 3480, 1450, 1100}, "Safety class");
    add("Lbl_safe_fac_sdf", "Fra_sik_class", K::Label, {550, 330, 600, LabelHeight});
    add("Lbl_kfi_sfd_1", "Fra_sik_class", K::Label, {72, 770, 470, LabelHeight});
    add("Lbl_kfi_sfd_2", "Fra_sik_class", K::Label, {550, 770, 600, LabelHeight});
    // Same rectangle as the class frame added before it. LayoutBeamFrames keeps the two identical,
    // so whichever is shown fills the same gap in the row.
    add("Fra_class_nor", "frabjelk", K::Frame, {3520, 3480, 1450, 1100});
    add("Lbl_safe_fac", "Fra_class_nor", K::Label, {550, 330, 600, LabelHeight});
    add("Lbl_kfi_1", "Fra_class_nor", K::Label, {72, 770, 470, LabelHeight});
    add("Lbl_kfi_2", "Fra_class_nor", K::Label, {550, 770, 600, LabelHeight});

    add("fralast", "frabjelk", K::Frame, {140, 4610, 2010, 1200});
    add("Pic_loadings", "fralast", K::Picture, {40, 230, 1910, 900});
    add("Cmdegenlast", "Pic_loadings", K::Button, {38, 27, 500, 440}, "G");
    add("Cmdnyttelast", "Pic_loadings", K::Button, {658, 27, 500, 440}, "Q1");
    add("Cmdnyttelast_2", "Pic_loadings", K::Button, {1278, 27, 500, 440}, "Q2");
    add("Check_profilvekt", "Pic_loadings", K::CheckBox, {38, 490, 1850, OptionHeight});

    add("fraloadcomb", "frabjelk", K::Frame, {2220, 4610, 2760, 1200});
    add("Opt_loadcomb1", "fraloadcomb", K::Option, {83, 240, 1990, 360});
    add("Opt_loadcomb2", "fraloadcomb", K::Option, {83, 720, 1990, 360});
    add("Cmd_loadcomb2", "fraloadcomb", K::Button, {2100, 480, 330, 300}, "...");
}

// Adds the steel frame and its contents. It must run after AddBeamDesign, which adds the parent
// "frabjelk".
void AddSteelDesign(DesignAdder& add)
{
    add("Frastål", "frabjelk", K::Frame, {140, 5810, 6700, 4260});
    add("Fra_material", "Frastål", K::Frame, {67, 213, 2680, 940}, "Material");
    add("Picmaterial", "Fra_material", K::Picture, {27, 235, 2600, 610});
    add("cbofyk", "Picmaterial", K::ComboList, {26, 61, 1500, ListHeight});
    add("Lbl_fyk", "Picmaterial", K::Label, {1566, 61, 420, LabelHeight}, "fyk =");
    add("ifyk", "Picmaterial", K::TextBox, {2006, 61, 500, TextBoxHeight});

    add("Fra_gamma", "Frastål", K::Frame, {2800, 213, 1675, 940});
    add("Lbl_gammam0_1", "Fra_gamma", K::Label, {84, 235, 700, LabelHeight}, "γM0 =");
    add("lbl_gammam1_1", "Fra_gamma", K::Label, {84, 564, 700, LabelHeight}, "γM1 =");
    add("lbl_gammam0_2", "Fra_gamma", K::Label, {834, 235, 500, LabelHeight});
    add("lbl_gammam1_2", "Fra_gamma", K::Label, {834, 564, 500, LabelHeight});

    add("Fra_elastic", "Frastål", K::Frame, {4525, 213, 2110, 940});
    add("CheckElastic", "Fra_elastic", K::CheckBox, {105, 280, 1900, 560}, "Elastic design");

    add("Fra_lat_tor", "Frastål", K::Frame, {67, 1200, 1675, 850});
    add("Check_vipping", "Fra_lat_tor", K::CheckBox, {168, 340, 650, OptionHeight});
    add("cmd_lat_buck", "Fra_lat_tor", K::Button, {838, 255, 700, 330});
    add("Fra_web", "Frastål", K::Frame, {1790, 1200, 1340, 850});
    add("cbuttsupport", "Fra_web", K::Button, {335, 340, 700, 330});
    add("Fra_loc_buck", "Frastål", K::Frame, {3180, 1200, 3485, 850});
    add("CheckFlangebuck", "Fra_loc_buck", K::CheckBox, {105, 187, 3300, OptionHeight});
    add("CheckWebbuck", "Fra_loc_buck", K::CheckBox, {105, 510, 3300, OptionHeight});

    add("Fra_vipp_para", "Frastål", K::Frame, {67, 2080, 6570, 1235});
    add("Fraloadlevel", "Fra_vipp_para", K::Frame, {131, 185, 1510, 1010});
    // Numbered from 1 and without ArrayName, unlike the span arrays. All four pictures share one
    // rectangle and start hidden, so showing more than one would stack them.
    for (int i = 1; i <= 4; ++i)
        add("Pic_loadlevel" + std::to_string(i), "Fraloadlevel", K::Picture, {45, 253, 615, 495}, {}, false);
    add("Lbl_zdist", "Fraloadlevel", K::Label, {670, 403, 300, 300}, "z =", false);
    add("Lbl_zdist_val", "Fraloadlevel", K::Label, {1000, 403, 350, 300});
    add("Lbl_load_level_na", "Fraloadlevel", K::Label, {604, 404, 700, LabelHeight}, "N.A.");
    add("Fra_external_moment", "Fra_vipp_para", K::Frame, {1690, 185, 1475, 1010});
    add("lbl_ext_mom_na", "Fra_external_moment", K::Label, {590, 404, 700, LabelHeight}, "N.A.");
    // Two hidden labels on the same rectangle, meant to take each other's place and not to be seen
    // together.
    for (int i = 0; i < 2; ++i)
        add(ArrayName("lbl_maks_moment", i), "Fra_external_moment", K::Label, {74, 202, 1357, 758}, {}, false);
    add("Fra_acc_mom", "Fra_vipp_para", K::Frame, {3215, 185, 3285, 1010});
    add("Label8", "Fra_acc_mom", K::Label, {66, 202, 400, 300});
    // The numbers stand 415 twips apart: a width of 200 and a gap of 215. LayoutSteelFrames builds
    // the same step from those two parts.
    for (int i = 0; i < SpanElements; ++i)
        add(ArrayName("Lbl_span_no", i), "Fra_acc_mom", K::Label, {716.0 + 415 * i, 202, 200, LabelHeight},
            std::to_string(i + 1));
    for (int i = 0; i < SpanElements; ++i)
        add(ArrayName("Lbl_ok", i), "Fra_acc_mom", K::Label, {716.0 + 415 * i, 472, 410, LabelHeight});
    add("Label11", "Fra_acc_mom", K::Label, {66, 472, 600, LabelHeight}, "Type");
    add("Cmd_acc_moment", "Fra_acc_mom", K::Button, {2628, 404, 330, 300}, "?");
    add("lbl_m_acc_na", "Fra_acc_mom", K::Label, {442, 404, 700, LabelHeight}, "N.A.");

    add("Fra_beam_re_web", "Frastål", K::Frame, {67, 3335, 6570, 895});
    add("Picbuck", "Fra_beam_re_web", K::Picture, {131, 170, 6300, 645});
}

// Adds the two frames of the right-hand column. They have no parent, so their coordinates are the
// window's own, as are those of "frabjelk".
void AddRightDesign(DesignAdder& add)
{
    add("frageolast", "", K::Frame, {7065, 0, 7990, 5180});
    add("Picegenlast", "frageolast", K::Picture, {120, 233, 7750, 1710});
    add("Picnyttelast", "frageolast", K::Picture, {120, 1963, 7750, 1555});
    add("Picnyttelast_2", "frageolast", K::Picture, {120, 3538, 7750, 1555});
    // Caption holders of the load pictures; they are captioned in both languages but not shown.
    add("Fraegenlast", "frageolast", K::Frame, {0, 0, 0, 0}, {}, false);
    add("franyttelast", "frageolast", K::Frame, {0, 0, 0, 0}, {}, false);

    add("Fraresult", "", K::Frame, {7065, 5190, 7990, 4860});
    add("Picresult", "Fraresult", K::Picture, {160, 214, 7750, 1800});
    add("Picdisp", "Fraresult", K::Picture, {160, 2034, 7750, 730});
    add("Fracodesjekk", "Fraresult", K::Frame, {160, 2770, 7670, 2040});

    // As tall as the two head rows together, which overlap by 20: 2 * 225 - 20 = 430. It ends at
    // 204 + 430 = 634, where the first span row starts, and the sub-heads end there too (409 +
    // 225).
    add("Lblbj", "Fracodesjekk", K::Label, {60, 204, 400, 2 * HeadHeight - 20});
    for (int i = 0; i < SpanElements; ++i)
        add(ArrayName("Lbl_bj", i), "Fracodesjekk", K::Label, {60, 634.0 + 270 * i, 400, 270}, std::to_string(i + 1));
    add("Lblcontrmom", "Fracodesjekk", K::Label, {500, 204, 1400, HeadHeight}, "Moment");
    add("Lblmxl", "Fracodesjekk", K::Label, {500, 409, 650, HeadHeight}, "x (m)");
    add("Lblmom", "Fracodesjekk", K::Label, {1150, 409, 750, HeadHeight}, "UF");
    add("Lblcontrtau", "Fracodesjekk", K::Label, {1950, 204, 1400, HeadHeight});
    add("Lbltxl", "Fracodesjekk", K::Label, {1950, 409, 650, HeadHeight}, "x (m)");
    add("Lbltau", "Fracodesjekk", K::Label, {2600, 409, 750, HeadHeight}, "UF");
    add("Lblcontrvipp", "Fracodesjekk", K::Label, {3400, 204, 1300, HeadHeight});
    add("Lblvipp_top", "Fracodesjekk", K::Label, {3400, 409, 650, HeadHeight});
    add("lblvipp_bot", "Fracodesjekk", K::Label, {4050, 409, 650, HeadHeight});
    // Left, top and width stay 0 here. MainDesignLayout fills in left and width once all heads
    // exist, and LayoutSteelFrames sets the top and replaces the height.
    for (const GridColumn& column : ResultColumns) {
        for (int i = 0; i < SpanElements; ++i) {
            // The design place of a cell is under its head; the layout sets the row.
            add(ArrayName(column.cells, i), "Fracodesjekk", K::Label, {0, 0, 0, 270});
        }
    }
    add("cmd_pic1a", "Fracodesjekk", K::Button, {4800, 604, 800, 800});
    add("cmd_detres", "Fracodesjekk", K::Button, {5900, 554, 1700, 470});
    add("Cmd_grid_krefter", "Fracodesjekk", K::Button, {5900, 1074, 1700, 490});
    add("obeam", "Fracodesjekk", K::Label, {4800, 1604, 2400, 400});

    // Controls of the window that the layout does not place and that are not shown.
    add("Picture1", "", K::Picture, {0, 0, 0, 0}, {}, false);
    add("cmd_dom_last", "", K::Button, {0, 0, 0, 0}, {}, false);
    add("Label10", "", K::Label, {0, 0, 0, 0}, {}, false);
    // Web-stiffener spacing per span, written by the stiffener window and kept hidden.
    for (int i = 0; i < SpanElements; ++i) add(ArrayName("lblaw", i), "", K::Label, {0, 0, 0, 0}, {}, false);
    for (int i = 0; i < SpanElements; ++i) add(ArrayName("Txtaw", i), "", K::TextBox, {0, 0, 0, 0}, {}, false);
}

// Shares of a frame's width (left, width) and height (top), not twips. There is no height, because
// PlaceStackedPair leaves the heights of both controls alone.
struct Fractions {
    double left;
    double top;
    double width;
};

// Two controls one above the other: the first at fractions of its frame's size, the second with
// the first's Left and Width at another fraction of the frame's height.
void PlaceStackedPair(ControlLayout& L, const char* first, const char* second, const TwipsRect& frame,
                      Fractions f, double secondTop)
{
    // With a 1550 by 1100 frame, fractions {0.05, 0.28, 0.6} and secondTop 0.6, the first control
    // gets left 77.5, top 308 and width 930, and the second gets the same left and width at top
    // 660. Those are the design places of the two 6.10 options, give or take rounding.
    TwipsRect& a = L[first];
    a.left = f.left * frame.width;
    a.top = f.top * frame.height;
    a.width = f.width * frame.width;
    TwipsRect& b = L[second];
    b.left = a.left;
    // The second top is a share of the whole frame height and not an offset from the first
    // control, so a taller first control does not push the second one down.
    b.top = secondTop * frame.height;
    b.width = a.width;
}

} // namespace

// Builds all controls with their design rectangles, not yet fitted to a window. The grid cells
// have their column but still top 0, so the result is complete only after LayoutSteelFrames has
// run on it.
ControlLayout MainDesignLayout()
{
    ControlLayout layout;
    DesignAdder add(layout);
    // Order matters: the steel controls hang under the beam frame added first, and the column loop
    // below needs the heads from AddRightDesign.
    AddBeamDesign(add);
    AddSteelDesign(add);
    AddRightDesign(add);
    // Cells take their head's column.
    for (const GridColumn& column : ResultColumns) {
        // Read only after all three Add functions are done, since a head's left and width must be
        // known before its cells can copy them.
        const TwipsRect head = layout.At(column.head);
        for (int i = 0; i < SpanElements; ++i) {
            TwipsRect& cell = layout[ArrayName(column.cells, i)];
            cell.left = head.left;
            cell.width = head.width;
        }
    }
    return layout;
}

// Places the beam frame down to the load row and also the right-hand column with its pictures.
// Each child is measured from its parent's new size, so a parent is always set before its
// children. A field that is not assigned keeps its design value, mostly fixed widths and heights
// of buttons and labels. It needs a layout from MainDesignLayout with the text height function
// already set, because it grows boxes to their text on the way.
void LayoutBeamFrames(ControlLayout& L, double W, double H)
{
    TwipsRect& beam = L["frabjelk"];
    // The frame ends at 0.455 W, and the right-hand column starts at 0.46 W. For W = 15000 that is
    // 6825 and 6900, a gap of 75 twips. The height 0.93 H is the base for the rows below.
    beam = {0.005 * W, 0.0, 0.45 * W, 0.93 * H};
    {
        const double w = beam.width;
        const double h = beam.height;
        L["lbl_prosjekt"].left = 0.02 * w;
        L["lbl_prosjekt"].top = 0.02 * h;
        ClearCaption(L, "lbl_prosjekt");
        // The project and beam boxes are given less than a line of text (0.015 h, 0.02 h): they grow
        // downward to a framed line, each starting below its label's text, and the controls under
        // them follow.
        TwipsRect& project = L["txtprosjekt"];
        project = {0.02 * w, 0.04 * h, 0.97 * w, 0.015 * h};
        // The box is first moved clear of its label and then grown, since growing keeps the top.
        // Both must come before project.Bottom() is read below, or the beam label and box would be
        // placed against the short 0.015 h box.
        KeepBelowText(L, "txtprosjekt", "lbl_prosjekt");
        L.GrowToTextHeight("txtprosjekt");
        L["lblid"].left = 0.02 * w;
        L["lblid"].top = project.Bottom() + 10;
        // The beam label starts 10 twips under the project box and this box 180 under it, which
        // leaves 170 for the label's line. KeepBelowText covers the case where the text needs
        // more.
        L["txtid"] = {0.02 * w, project.Bottom() + 180, project.width, 0.02 * h};
        KeepBelowText(L, "txtid", "lblid");
        L.GrowToTextHeight("txtid");
        TwipsRect& spans = L["fraantfelt"];
        spans = {0.02 * w, 0.125 * h, 0.5 * w, 0.065 * h};
    }
    // A copy taken once the frame has its final numbers. Later changes to "fraantfelt" would not
    // reach the rows that are measured from it here.
    const TwipsRect spans = L.At("fraantfelt");
    TwipsRect& spanPicture = L["Picantfelt"];
    spanPicture = {0.02 * spans.width, 0.3 * spans.height, 0.96 * spans.width, 0.6 * spans.height};
    // The span-count options stand in the caption's row, right of the caption, on the frame's top
    // line. A third of the picture's height (from 100 twips above it) holds no line of their text:
    // they take the caption's row, from the frame's top edge, and the picture starts below it.
    for (int i = 0; i < SpanElements; ++i) {
        ControlEntry& option = L.Entry(ArrayName("Optfelt", i));
        option.onTopLine = true;
        // Example for a beam frame 9300 high: the span frame is 604.5 high and its picture starts
        // at 181.35 with height 362.7. The option is then put at 81.35 with height 120.9, and a
        // text line taller than 120.9 moves it to top 0 with the full line height.
        option.rect.top = spanPicture.top - 100;
        option.rect.height = spanPicture.height / 3;
        const double row = L.LineHeight("fraantfelt");
        if (row > option.rect.height) option.rect = {option.rect.left, 0, option.rect.width, row};
    }
    // Called after the options are placed, because their first position is measured from the
    // picture's top before it moves below the caption.
    ClearCaption(L, "Picantfelt");

    TwipsRect& lengths = L["Frafelt"];
    // Shares its left edge with the span-count frame and its width with the project box. The load
    // row and the steel frame take their left edge or width from it, so a change here moves
    // everything below.
    lengths = {spans.left, spans.Bottom() + 30, L.At("txtprosjekt").width, 0.15 * beam.height};
    TwipsRect& picture = L["Picfelt"];
    picture = {0.01 * lengths.width, 0.15 * lengths.height, 0.97 * lengths.width, 0.8 * lengths.height};
    ClearCaption(L, "Picfelt");
    // The step of 1050 is a 700 wide box and a gap of 350, in fixed twips that do not grow with
    // the window. picture.left is added because the boxes belong to the frame, whose origin
    // differs from the picture's.
    for (int i = 0; i < SpanElements; ++i) {
        // The boxes are given 10 twips, less than a line of text: they grow downward to a framed line.
        L[ArrayName("Txtfelt", i)] = {picture.left + 750 + 1050 * i, 0.2 * picture.height, 700, 10};
        L.GrowToTextHeight(ArrayName("Txtfelt", i));
    }
    TwipsRect& startList = L["lst_opplegg_start"];
    // Raised 190 twips above the frame's bottom so that the list overlaps it, as in the design.
    startList = {0.015 * lengths.width, lengths.Bottom() - 190, 850, 800};
    TwipsRect& endList = L["lst_opplegg_end"];
    // Left is not copied: the end list keeps its design left of 5900, at the other end of the
    // beam.
    endList.top = startList.top;
    endList.width = startList.width;
    endList.height = startList.height;
    L.Entry("lst_opplegg_start").visible = false;
    L.Entry("lst_opplegg_end").visible = false;

    TwipsRect& language = L["Fra_language"];
    // Stands beside the span-count frame with the same top and height, so the two read as one row.
    language = {spans.Right() + 150, spans.top, 0.2 * beam.width, spans.height};
    TwipsRect& english = L["Cmd_eng"];
    english.left = 0.05 * language.width;
    english.top = 0.3 * language.height;
    L["Cmd_nor"].left = english.Right() + 150;
    L["Cmd_nor"].top = english.top;

    TwipsRect& situation = L["Fra_loadcomb_a_b"];
    // First of three frames in a row, each placed 50 twips right of the one before. With a beam
    // frame 6750 wide they run from 135 to 1653.75, from 1703.75 to 3391.25 and from 3441.25 to
    // 4858.75. Changing one width shifts the frames to its right.
    situation = {lengths.left, lengths.Bottom() + 50, 0.225 * beam.width, 0.11 * beam.height};
    {
        PlaceStackedPair(L, "Opt_610a", "Opt_610b", situation, {0.05, 0.28, 0.6}, 0.6);
        L["Cmd_610a_b"].left = 0.56 * situation.width;
        L["Cmd_610a_b"].top = 0.43 * situation.height;
    }

    TwipsRect& psi0 = L["Fra_psi0"];
    psi0 = {situation.Right() + 50, situation.top, 0.25 * beam.width, situation.height};
    {
        const double w = psi0.width;
        PlaceStackedPair(L, "Lbl_psi0_1_1", "Lbl_psi0_2_1", psi0, {0.05, 0.25, 0.7}, 0.6);
        const TwipsRect q1 = L.At("Lbl_psi0_1_1");
        const TwipsRect q2 = L.At("Lbl_psi0_2_1");
        TwipsRect& v1 = L["Lbl_psi0_1_2"];
        // The value labels follow the right edge of the name labels, which PlaceStackedPair has
        // just set. Each takes the top of its own name label so that name and value stay on one
        // line.
        v1.left = q1.Right() + 75;
        v1.top = q1.top;
        v1.width = 0.15 * w;
        TwipsRect& v2 = L["Lbl_psi0_2_2"];
        v2.left = v1.left;
        v2.top = q2.top;
        v2.width = v1.width;
    }

    for (const char* frame : {"Fra_sik_class", "Fra_class_nor"}) {
        L[frame] = {psi0.Right() + 50, psi0.top, 0.21 * beam.width, psi0.height};
    }
    // Names of the matching labels in the two class frames, so that one loop gives both the same
    // fractions and the texts do not jump when one frame replaces the other.
    struct ClassLabels {
        const char* frame;
        const char* value;
        const char* factorName;
        const char* factorValue;
    };
    for (const ClassLabels& c : {ClassLabels{"Fra_sik_class", "Lbl_safe_fac_sdf", "Lbl_kfi_sfd_1", "Lbl_kfi_sfd_2"},
                                 ClassLabels{"Fra_class_nor", "Lbl_safe_fac", "Lbl_kfi_1", "Lbl_kfi_2"}}) {
        const TwipsRect frame = L.At(c.frame);
        L[c.value].left = 0.38 * frame.width;
        L[c.value].top = 0.3 * frame.height;
        L[c.factorName].left = 0.05 * frame.width;
        L[c.factorName].top = 0.7 * frame.height;
        L[c.factorValue].left = 0.38 * frame.width;
        L[c.factorValue].top = 0.7 * frame.height;
    }

    TwipsRect& loads = L["fralast"];
    loads = {lengths.left, psi0.Bottom() + 30, 0.3 * lengths.width, 0.12 * beam.height};
    TwipsRect& loadPicture = L["Pic_loadings"];
    loadPicture = {0.02 * loads.width, 0.19 * loads.height, 0.95 * loads.width, 0.75 * loads.height};
    TwipsRect& permanent = L["Cmdegenlast"];
    // The other two buttons copy this one's top, width and height, and each starts 120 twips after
    // the one before. Together they need 0.8 of the picture's width plus 240 twips, so they fit
    // from a picture width of 1200.
    permanent = {0.02 * loadPicture.width, 0.03 * loadPicture.height, 0.26 * loadPicture.width,
                 0.49 * loadPicture.height};
    TwipsRect& variable1 = L["Cmdnyttelast"];
    variable1 = {permanent.Right() + 120, permanent.top, permanent.width, permanent.height};
    L["Cmdnyttelast_2"] = {variable1.Right() + 120, permanent.top, permanent.width, permanent.height};
    L["Check_profilvekt"].left = permanent.left;
    L["Check_profilvekt"].top = permanent.Bottom() + 20;

    TwipsRect& method = L["fraloadcomb"];
    method = {loads.Right() + 70, loads.top, 0.4 * beam.width, loads.height};
    {
        const double w = method.width;
        const double h = method.height;
        // Placed first at 0.25 h with the second option under it, then moved to its final rows.
        TwipsRect& total = L["Opt_loadcomb1"];
        total = {0.03 * w, 0.2 * h, 0.72 * w, 0.3 * h};
        // Their captions run over two lines: where 0.3 h holds less, they grow downward to two.
        total.height = std::max(total.height, 2 * L.LineHeight("Opt_loadcomb1"));
        // Takes the height only after it has been raised to two lines, so both options end up
        // equally tall.
        L["Opt_loadcomb2"] = {total.left, 0.6 * h, total.width, total.height};
        L["Cmd_loadcomb2"].left = 0.76 * w;
        L["Cmd_loadcomb2"].top = 0.4 * h;
    }

    TwipsRect& geometry = L["frageolast"];
    // Top of the right-hand column. With H = 10000 it is 4800 high, the result frame starts at
    // 4810 and ends at 9310, level with the beam frame's 9300 but for the 10 twips of gap.
    geometry = {0.46 * W, beam.top, 0.52 * W, 0.48 * H};
    TwipsRect& permanentPicture = L["Picegenlast"];
    // The three load pictures take 0.045 + 0.33 + 0.3 + 0.3 = 0.975 of the height plus two gaps of
    // 20. In a frame 4800 high the last one ends at 4720.
    permanentPicture = {0.015 * geometry.width, 0.045 * geometry.height, 0.97 * geometry.width, 0.33 * geometry.height};
    TwipsRect& variablePicture = L["Picnyttelast"];
    variablePicture = {permanentPicture.left, permanentPicture.Bottom() + 20, permanentPicture.width,
                       0.3 * geometry.height};
    L["Picnyttelast_2"] = {variablePicture.left, variablePicture.Bottom() + 20, variablePicture.width,
                           variablePicture.height};

    TwipsRect& results = L["Fraresult"];
    results = {geometry.left, geometry.Bottom() + 10, geometry.width, 0.45 * H};
    TwipsRect& envelopes = L["Picresult"];
    envelopes = {0.02 * results.width, 0.044 * results.height, 0.97 * results.width, 0.37 * results.height};
    L["Picdisp"] = {0.02 * results.width, envelopes.Bottom() + 20, 0.97 * results.width, 0.15 * results.height};
}

// Places the steel frame and the code check grid. The window size is not used: everything is
// measured from frames that LayoutBeamFrames has already placed ("frabjelk", "fralast", "Frafelt",
// "Fraresult" and "Picdisp"), so that function must run first.
void LayoutSteelFrames(ControlLayout& L, double /*W*/, double /*H*/)
{
    const TwipsRect beam = L.At("frabjelk");
    const TwipsRect loads = L.At("fralast");
    TwipsRect& steel = L["Frastål"];
    // The rows above end at 0.57 of the beam frame's height plus 110 twips of gaps. For a height
    // of 9300 this frame would therefore end at 0.995 * 9300 + 110 = 9363.5, which is 63.5 too
    // low.
    steel = {loads.left, loads.Bottom(), L.At("Frafelt").width, 0.425 * beam.height};
    // 0.425 of the beam frame's height under the load frame ends below the beam frame: the steel
    // frame ends at the beam frame's bottom line, and what it holds is placed in what is left.
    KeepInsideFrame(L, "Frastål");

    TwipsRect& material = L["Fra_material"];
    material = {0.01 * steel.width, 0.05 * steel.height, 0.4 * steel.width, 0.22 * steel.height};
    TwipsRect& materialPicture = L["Picmaterial"];
    materialPicture = {0.01 * material.width, 0.25 * material.height, 0.97 * material.width, 0.65 * material.height};
    TwipsRect& grade = L["cbofyk"];
    // The grade list, the label and the box form a chain in which each starts at the right edge of
    // the one before. In a picture 2600 wide: 26 + 1500 + 40 = 1566 for the label, then 1566 + 420
    // + 20 = 2006 for the box, the same as in the design.
    grade.left = 0.01 * materialPicture.width;
    grade.top = 0.1 * materialPicture.height;
    grade.width = 1500;
    TwipsRect& fykLabel = L["Lbl_fyk"];
    fykLabel.left = grade.Right() + 40;
    fykLabel.top = grade.top;
    TwipsRect& fyk = L["ifyk"];
    fyk.left = fykLabel.Right() + 20;
    fyk.top = fykLabel.top;
    fyk.width = 500;

    TwipsRect& gamma = L["Fra_gamma"];
    // The three frames of this row take 0.975 of the steel frame's width plus two gaps of 50, so
    // they fit from a width of 4000 twips.
    gamma = {material.Right() + 50, material.top, 0.25 * steel.width, material.height};
    {
        TwipsRect& m0 = L["Lbl_gammam0_1"];
        m0.left = 0.05 * gamma.width;
        m0.top = 0.25 * gamma.height;
        TwipsRect& m1 = L["lbl_gammam1_1"];
        m1.left = m0.left;
        m1.top = 0.6 * gamma.height;
        TwipsRect& m0Value = L["lbl_gammam0_2"];
        m0Value.left = m0.Right() + 50;
        m0Value.top = m0.top;
        L["lbl_gammam1_2"].left = m0Value.left;
        L["lbl_gammam1_2"].top = m1.top;
    }
    TwipsRect& elastic = L["Fra_elastic"];
    elastic = {gamma.Right() + 50, material.top, 0.315 * steel.width, material.height};
    L["CheckElastic"].left = 0.05 * elastic.width;
    L["CheckElastic"].top = 0.3 * elastic.height;
    L["CheckElastic"].height = 0.6 * elastic.height;

    TwipsRect& ltb = L["Fra_lat_tor"];
    // The second row takes 0.98 of the width plus 100 twips and needs a steel frame at least 5000
    // wide to stay inside it.
    ltb = {material.left, material.Bottom() + 50, 0.25 * steel.width, 0.2 * steel.height};
    TwipsRect& ltbOn = L["Check_vipping"];
    ltbOn.left = 0.1 * ltb.width;
    ltbOn.top = 0.4 * ltb.height;
    L["cmd_lat_buck"].left = 0.5 * ltb.width;
    L["cmd_lat_buck"].top = ltbOn.height;  // the check box's design height, as a Top
    TwipsRect& web = L["Fra_web"];
    web = {ltb.Right() + 50, ltb.top, 0.2 * steel.width, ltb.height};
    L["cbuttsupport"].left = 0.25 * web.width;
    L["cbuttsupport"].top = 0.4 * web.height;
    TwipsRect& local = L["Fra_loc_buck"];
    local = {web.Right() + 50, web.top, 0.52 * steel.width, web.height};
    L["CheckFlangebuck"].top = 0.22 * local.height;
    L["CheckWebbuck"].top = 0.6 * local.height;

    TwipsRect& parameters = L["Fra_vipp_para"];
    parameters = {ltb.left, ltb.Bottom() + 30, 0.98 * steel.width, 0.29 * steel.height};
    TwipsRect& level = L["Fraloadlevel"];
    level = {0.02 * parameters.width, 0.15 * parameters.height, 0.23 * parameters.width, 0.82 * parameters.height};
    // 0.15 h reaches into the caption of the parameter frame: the three frames in it start below
    // the caption and keep their bottom.
    ClearCaption(L, "Fraloadlevel");
    // All four get the same place, so showing another picture needs no new layout. The distance
    // labels are measured from the first one and hold for all.
    for (int i = 1; i <= 4; ++i)
        L["Pic_loadlevel" + std::to_string(i)] = {0.03 * level.width, 0.25 * level.height, 615, 495};
    const TwipsRect levelPicture = L.At("Pic_loadlevel1");
    TwipsRect& distance = L["Lbl_zdist"];
    distance = {levelPicture.Right() + 10, levelPicture.top + 150, 300, 300};
    L["Lbl_zdist_val"] = {distance.Right() + 30, distance.top, 350, 300};
    L["Lbl_load_level_na"].left = 0.4 * level.width;
    L["Lbl_load_level_na"].top = 0.4 * level.height;

    TwipsRect& moment = L["Fra_external_moment"];
    // Copies top and height from the level frame after ClearCaption has adjusted it. The moment
    // frame passes them on to the next one, so the three stay level.
    moment = {level.Right() + 50, level.top, 0.22 * steel.width, level.height};
    L["lbl_ext_mom_na"].left = 0.4 * moment.width;
    L["lbl_ext_mom_na"].top = 0.4 * moment.height;
    for (int i = 0; i < 2; ++i) {
        L[ArrayName("lbl_maks_moment", i)] = {0.05 * moment.width, 0.2 * moment.height, 0.92 * moment.width,
                                              0.75 * moment.height};
        // The explanation of the moment option ends inside the frame's lines; the window fits its
        // wrapped text into the label.
        ClearCaption(L, ArrayName("lbl_maks_moment", i));
        KeepInsideFrame(L, ArrayName("lbl_maks_moment", i));
    }

    TwipsRect& valid = L["Fra_acc_mom"];
    valid = {moment.Right() + 50, moment.top, 0.5 * parameters.width, moment.height};
    // The span heading is first put in the moment frame and then moved here; the second place stands.
    TwipsRect& spanHeading = L["Label8"];
    spanHeading = {0.02 * valid.width, 0.2 * valid.height, 400, 300};
    for (int i = 0; i < SpanElements; ++i) {
        TwipsRect& number = L[ArrayName("Lbl_span_no", i)];
        // The first number stands 250 twips right of the heading, each later one 215 after the
        // previous number's right edge. With the design width of 200 that gives steps of 415. The
        // loop must run upwards, because each place depends on the one before.
        number.left = i == 0 ? spanHeading.Right() + 250 : L.At(ArrayName("Lbl_span_no", i - 1)).Right() + 215;
        number.top = spanHeading.top;
    }
    for (int i = 0; i < SpanElements; ++i) {
        TwipsRect& code = L[ArrayName("Lbl_ok", i)];
        // Each code follows the left edge of its span number, so this loop runs after all numbers
        // are placed. Only the first is shifted, by 3 twips to the left.
        code.left = L.At(ArrayName("Lbl_span_no", i)).left - (i == 0 ? 3 : 0);
        code.top = spanHeading.top + 270;
    }
    L["Label11"].left = spanHeading.left;
    // Level with the codes, whose tops were set in the loop above.
    L["Label11"].top = L.At("Lbl_ok_0").top;
    L["Cmd_acc_moment"].left = 0.8 * valid.width;
    L["Cmd_acc_moment"].top = 0.4 * valid.height;
    L["lbl_m_acc_na"].left = 0.3 * moment.width;
    L["lbl_m_acc_na"].top = 0.4 * moment.height;

    TwipsRect& sketch = L["Fra_beam_re_web"];
    sketch = {parameters.left, parameters.Bottom() + 20, 0.98 * steel.width, 0.21 * steel.height};
    L["Picbuck"] = {0.02 * sketch.width, 0.19 * sketch.height, 0.96 * sketch.width, 0.72 * sketch.height};

    const TwipsRect results = L.At("Fraresult");
    TwipsRect& check = L["Fracodesjekk"];
    // Fills what the two result pictures leave. In a result frame 4500 high, "Picdisp" ends at
    // 2558, so this frame runs from 2568 to 4458.
    check = {0.02 * results.width, L.At("Picdisp").Bottom() + 10, 0.96 * results.width, 0.42 * results.height};
    TwipsRect& spanHead = L["Lblbj"];
    spanHead.top = 0.1 * check.height;
    for (int i = 0; i < SpanElements; ++i) {
        TwipsRect& row = L[ArrayName("Lbl_bj", i)];
        row.top = spanHead.Bottom() + 270 * i;
        // The last row is 10 twips shorter than the others. The grid cells copy this height below,
        // so it is changed in one place only.
        row.height = i < SpanElements - 1 ? 270 : 260;
    }
    // A head over two sub-heads: the caption of one check and its two columns.
    struct Group {
        const char* head;
        const char* subHeads[2];
    };
    for (const Group& g : {Group{"Lblcontrmom", {"Lblmxl", "Lblmom"}}, Group{"Lblcontrtau", {"Lbltxl", "Lbltau"}},
                           Group{"Lblcontrvipp", {"Lblvipp_top", "lblvipp_bot"}}}) {
        TwipsRect& head = L[g.head];
        head.top = spanHead.top;
        // The overlap of 20 makes both kinds of column start their rows at the same height. With
        // the head at top t, it ends at t + 225, the sub-head runs from t + 205 to t + 430, and
        // "Lblbj" with its height of 430 also ends at t + 430.
        for (const char* sub : g.subHeads) L[sub].top = head.Bottom() - 20;
    }
    for (const GridColumn& column : ResultColumns) {
        const TwipsRect head = L.At(column.head);
        for (int i = 0; i < SpanElements; ++i) {
            TwipsRect& cell = L[ArrayName(column.cells, i)];
            // Uses the same row step as the span numbers. Since sub-heads and "Lblbj" end on one
            // line, cell i stands beside span number i. Left and width are already right from
            // MainDesignLayout, as the heads are not moved sideways here.
            cell.top = head.Bottom() + 270 * i;
            cell.height = L.At(ArrayName("Lbl_bj", i)).height;
        }
    }
    const TwipsRect ltbHead = L.At("Lblcontrvipp");
    TwipsRect& sectionButton = L["cmd_pic1a"];
    // The buttons right of the grid are placed from the last head group's right edge in fixed
    // twips, so they stay beside the grid and do not scale with the frame.
    sectionButton = {ltbHead.Right() + 100, ltbHead.top + 400, 800, 800};
    TwipsRect& details = L["cmd_detres"];
    details = {sectionButton.Right() + 300, sectionButton.top - 50, 1700, 470};
    L["Cmd_grid_krefter"] = {details.left, details.Bottom() + 50, 1700, 490};
    L["obeam"] = {ltbHead.Right() + 100, sectionButton.Bottom() + 200, 2400, 400};
}

// Builds the finished layout for a window of W by H: design values, then the beam part, then the
// steel part, then a pass that corrects what does not fit the text. A new layout is returned on
// each call, so nothing carries over from an earlier size.
ControlLayout LayoutMainWindow(double W, double H, ControlLayout::MinimumHeight textHeight)
{
    ControlLayout layout = MainDesignLayout();
    // Must precede both layout functions, since they already ask for line heights and grow text
    // boxes while placing the controls under them.
    layout.SetMinimumTextHeight(std::move(textHeight));
    LayoutBeamFrames(layout, W, H);
    LayoutSteelFrames(layout, W, H);
    // Every control, parents first: below its frame's caption, inside its frame's lines, and a
    // text box or label at least a line high.
    for (const ControlEntry& entry : layout.Entries()) {
        // Repeats the caption check for every control, so those without a call of their own are
        // covered too. The order counts: first below the caption, then frames and pictures are
        // held inside their parent, and a child comes after its parent so that it meets a
        // corrected one.
        ClearCaption(layout, entry.name);
        if (entry.kind == K::Frame || entry.kind == K::Picture) KeepInsideFrame(layout, entry.name);
    }
    layout.GrowAllToTextHeight();
    return layout;
}

std::vector<TabIndexEntry> MainTabOrder()
{
    // Tab indexes as stated numbers and not positions in the list. The span options take 2..6 and
    // the length boxes 7..11, which is why the fixed entries go on at 12.
    std::vector<TabIndexEntry> order = {{"txtprosjekt", 0}, {"txtid", 1}};
    for (int i = 0; i < SpanElements; ++i) order.push_back({ArrayName("Optfelt", i), 2 + i});
    for (int i = 0; i < SpanElements; ++i) order.push_back({ArrayName("Txtfelt", i), 7 + i});
    // The numbers have gaps (14..19, 23 and 25..27), so the index of an entry cannot be worked out
    // from its place in the vector.
    const TabIndexEntry rest[] = {{"Cmd_start", 12},   {"Cmd_end", 13},      {"Cmdegenlast", 20},
                                  {"Cmdnyttelast", 21}, {"Check_profilvekt", 22}, {"cbofyk", 24},
                                  {"cmd_lat_buck", 28}, {"cbuttsupport", 29}, {"cmd_pic1a", 30},
                                  {"cmd_detres", 31},   {"Cmd_grid_krefter", 32}};
    order.insert(order.end(), std::begin(rest), std::end(rest));
    return order;
}

std::vector<std::string> MainTabStopOff()
{
    // Controls that the Tab key passes over. "Cmd_grid_krefter" is here and also has index 32 in
    // MainTabOrder, so having an index there does not by itself make a control a tab stop.
    return {"Opt_loadcomb1", "Opt_loadcomb2", "Cmd_loadcomb2", "Pic_loadings", "Picfelt", "Picegenlast",
            "Picnyttelast", "Cmd_grid_krefter", "Picantfelt", "Picture1", "ifyk", "Pic_loadlevel1",
            "Pic_loadlevel2", "Pic_loadlevel3", "Pic_loadlevel4", "Check_vipping", "Picresult", "Picdisp",
            "Picbuck"};
}

FontSpec MainDesignFont(const std::string& control)
{
    // Tested first and returned at once, so a name in this set never reaches the Arial rules
    // below.
    static const std::set<std::string> smallBold = {"Cmd_610a_b", "Cmd_loadcomb2", "Cmd_acc_moment", "cmd_dom_last",
                                                   "Label10"};
    static const std::set<std::string> arial8 = {
        "lblid",        "Cmd_start",   "Cmd_end",    "Check_profilvekt", "Opt_loadcomb1", "Opt_loadcomb2",
        "CheckElastic", "Fra_loc_buck", "CheckFlangebuck", "CheckWebbuck", "Fra_external_moment",
        "lbl_ext_mom_na", "Label8",    "Label11",    "lbl_m_acc_na",     "Lblbj",         "Lblcontrmom",
        "Lblmxl",       "Lblmom",      "Lblcontrtau", "Lbltxl",          "Lbltau",        "Lblcontrvipp",
        "Lblvipp_top",  "lblvipp_bot"};
    // Beginnings of array names, each with the closing underscore, so that one entry covers all
    // elements: "Lbl_bj_" matches "Lbl_bj_3" but not the head "Lblbj", which is listed by its full
    // name above.
    static const char* const arial8Arrays[] = {"lbl_maks_moment_", "Lbl_span_no_", "Lbl_bj_", "Lbl_mxl_",
                                               "Lbl_mom_",         "Lbl_txl_",     "Lbl_tau_"};
    FontSpec font;
    font.name = "Arial";
    font.size = 9.0;
    if (smallBold.count(control) != 0) {
        font.name = "MS Sans Serif";
        font.size = 8.25;
        font.bold = true;
        return font;
    }
    bool small = arial8.count(control) != 0;
    // rfind with start position 0 can match only at the beginning of the name, which makes it a
    // test for the prefix.
    for (const char* prefix : arial8Arrays) small = small || control.rfind(prefix, 0) == 0;
    // Four of the five diagram codes are at 8.25 pt; the first stands at 9 pt.
    small = small || (control.rfind("Lbl_ok_", 0) == 0 && control != "Lbl_ok_0");
    if (small) font.size = 8.25;
    return font;
}

// The names from index 0 up to and including lastIndex, cut off at MaxSteelGrades and at the end
// of the list. With 4 names and a lastIndex of 9 the last index is at most 3.
std::vector<std::string> SteelGradeListItems(const std::vector<std::string>& gradeNames, int lastIndex)
{
    // The size is turned into an int before 1 is taken off. An empty list then gives -1 and no
    // items, where the unsigned size would wrap to a huge number. A negative lastIndex gives an
    // empty result in the same way.
    const int last = std::min({lastIndex, MaxSteelGrades - 1, static_cast<int>(gradeNames.size()) - 1});
    std::vector<std::string> items;
    for (int i = 0; i <= last; ++i) items.push_back(gradeNames[static_cast<std::size_t>(i)]);
    return items;
}

} // namespace zarvel
