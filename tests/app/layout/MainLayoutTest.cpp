// Tests of the main window's layout: frame sizes at 96 dpi, box spacing, result grid, controls
// inside their frames, scaling with the screen, tab order, fonts and the grade list.
#include "app/layout/MainLayout.h"
#include "app/layout/StartupWindow.h"
#include "platform/Screen.h"

#include <gtest/gtest.h>

namespace zarvel {

namespace {
// The starting window is 1024 x 720 pixels at 96 dpi, 15 twips to a pixel: 15360 x 10800 twips.
constexpr double W96 = 15360.0;
constexpr double H96 = 10800.0;
} // namespace

TEST(MainLayout, FrameSizesOfTheStartingWindowAt96Dpi)
{
    const ControlLayout layout = LayoutMainWindow(W96, H96);
    // Beam frame: 0.005 W = 76.8 left, 0.45 W = 6912 wide, 0.93 H = 10044 high.
    const TwipsRect beam = layout.At("frabjelk");
    EXPECT_DOUBLE_EQ(beam.left, 76.8);
    EXPECT_DOUBLE_EQ(beam.width, 6912.0);
    EXPECT_DOUBLE_EQ(beam.height, 10044.0);
    // Right-hand frames start at 0.46 W = 7065.6, right of the beam frame's edge 76.8 + 6912 = 6988.8.
    const TwipsRect geometry = layout.At("frageolast");
    const TwipsRect results = layout.At("Fraresult");
    EXPECT_DOUBLE_EQ(geometry.left, 7065.6);
    EXPECT_DOUBLE_EQ(results.left, 7065.6);
    EXPECT_LT(beam.Right(), geometry.left);
    // 0.52 W = 7987.2 wide; 0.48 H = 5184 high; results 10 twips below, 0.45 H = 4860 high.
    EXPECT_DOUBLE_EQ(geometry.width, 7987.2);
    EXPECT_DOUBLE_EQ(geometry.height, 5184.0);
    EXPECT_DOUBLE_EQ(results.top, 5194.0);
    EXPECT_DOUBLE_EQ(results.height, 4860.0);

    // Chains down the beam frame (h = 10044):
    // span count 0.125 h = 1255.5, 0.065 h = 652.86 high; span lengths 30 below: 1938.36.
    EXPECT_NEAR(layout.At("Frafelt").top, 1938.36, 1e-9);
    EXPECT_NEAR(layout.At("Frafelt").height, 1506.6, 1e-9);
    // Combination frames 50 below the span lengths: 1938.36 + 1506.6 + 50 = 3494.96, 0.11 h = 1104.84 high.
    EXPECT_NEAR(layout.At("Fra_loadcomb_a_b").top, 3494.96, 1e-9);
    EXPECT_NEAR(layout.At("Fra_psi0").left, layout.At("Fra_loadcomb_a_b").Right() + 50, 1e-9);
    // Load frame 30 below psi0: 4629.8; steel frame right under it: 4629.8 + 0.12 h = 5835.08.
    // 0.425 h = 4268.7 high would end at 10103.78, past the beam frame's 10044: it ends 60 twips
    // (the frame's lines) inside it, 10044 - 60 - 5835.08 = 4148.92 high.
    EXPECT_NEAR(layout.At("fralast").top, 4629.8, 1e-9);
    EXPECT_NEAR(layout.At("Frastål").top, 5835.08, 1e-9);
    EXPECT_NEAR(layout.At("Frastål").height, 4148.92, 1e-9);
    // Code-check frame: Picdisp ends at 0.044 h + 0.37 h + 20 + 0.15 h of 4860 = 2761.04; 10 below.
    EXPECT_NEAR(layout.At("Fracodesjekk").top, 2771.04, 1e-9);
    EXPECT_NEAR(layout.At("Fracodesjekk").width, 0.96 * 7987.2, 1e-9);

    // In pixels at 96 dpi: the beam frame is 461 x 670, the right half starts at pixel 471.
    EXPECT_EQ(TwipsToPixels(beam.width, 96), 461);
    EXPECT_EQ(TwipsToPixels(beam.height, 96), 670);
    EXPECT_EQ(TwipsToPixels(geometry.left, 96), 471);
}

TEST(MainLayout, SpanBoxesStand1050TwipsApartWhateverTheWindowWidth)
{
    for (const double width : {W96, 12000.0, 24000.0}) {
        const ControlLayout layout = LayoutMainWindow(width, H96);
        const double pictureLeft = layout.At("Picfelt").left;
        for (int i = 0; i < 5; ++i) {
            const TwipsRect box = layout.At(ArrayName("Txtfelt", i));
            EXPECT_DOUBLE_EQ(box.left, pictureLeft + 750 + 1050 * i) << "width " << width << " box " << i;
            EXPECT_DOUBLE_EQ(box.width, 700.0);
            // 10 twips high, until the window's text-height rule lets them grow.
            EXPECT_DOUBLE_EQ(box.height, 10.0);
        }
    }
}

TEST(MainLayout, ResultGridRowsAre270TwipsHighAndTheFifth260)
{
    const ControlLayout layout = LayoutMainWindow(W96, H96);
    const TwipsRect head = layout.At("Lblbj");
    for (int i = 0; i < 5; ++i) {
        const TwipsRect row = layout.At(ArrayName("Lbl_bj", i));
        EXPECT_DOUBLE_EQ(row.top, head.Bottom() + 270 * i);
        EXPECT_DOUBLE_EQ(row.height, i < 4 ? 270.0 : 260.0);
        // Every result cell of the row sits under its own head, as high as the span label.
        for (const char* column : {"Lbl_mom", "Lbl_tau", "Lbl_vipp_top", "Lbl_vipp_bot"}) {
            const TwipsRect cell = layout.At(ArrayName(column, i));
            EXPECT_DOUBLE_EQ(cell.height, row.height) << column << i;
            EXPECT_DOUBLE_EQ(cell.top, row.top) << column << i << ": the design heads line the cells up";
        }
    }
    EXPECT_DOUBLE_EQ(layout.At("Lbl_vipp_bot_0").left, layout.At("lblvipp_bot").left);
}

TEST(MainLayout, ChainedSpanLabelsOfTheValidDiagramFrame)
{
    const ControlLayout layout = LayoutMainWindow(W96, H96);
    const TwipsRect heading = layout.At("Label8");
    EXPECT_EQ(layout.Entry("Label8").parent, "Fra_acc_mom");
    EXPECT_DOUBLE_EQ(heading.left, 0.02 * layout.At("Fra_acc_mom").width);
    EXPECT_DOUBLE_EQ(layout.At("Lbl_span_no_0").left, heading.Right() + 250);
    for (int i = 1; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(layout.At(ArrayName("Lbl_span_no", i)).left,
                         layout.At(ArrayName("Lbl_span_no", i - 1)).Right() + 215);
        EXPECT_DOUBLE_EQ(layout.At(ArrayName("Lbl_ok", i)).left, layout.At(ArrayName("Lbl_span_no", i)).left);
    }
    EXPECT_DOUBLE_EQ(layout.At("Lbl_ok_0").left, layout.At("Lbl_span_no_0").left - 3);
    EXPECT_DOUBLE_EQ(layout.At("Lbl_ok_0").top, heading.top + 270);
}

TEST(MainLayout, EveryShownControlLiesInsideItsFrame)
{
    const ControlLayout layout = LayoutMainWindow(W96, H96);
    for (const ControlEntry& entry : layout.Entries()) {
        if (!entry.visible || entry.parent.empty()) continue;
        const TwipsRect parent = layout.At(entry.parent);
        const double slack = 0.5;
        EXPECT_GE(entry.rect.left, -0.5) << entry.name;
        EXPECT_GE(entry.rect.top, -0.5) << entry.name;
        EXPECT_LE(entry.rect.Right(), parent.width + 0.5) << entry.name << " in " << entry.parent;
        EXPECT_LE(entry.rect.Bottom(), parent.height + slack) << entry.name << " in " << entry.parent;
    }
}

// The window's text-height rule for Arial at 96 dpi, 15 twips to a pixel: a 9 pt line is 14 px
// (210 twips), an 8.25 pt line 13 px (195 twips), a text box a 9 pt line and its 4 px frame, 18 px
// (270 twips); a frame's caption is a line of its font.
double RuleAt96Dpi(const ControlEntry& entry)
{
    const double line = MainDesignFont(entry.name).size < 9.0 ? 195.0 : 210.0;
    return entry.kind == ControlKind::TextBox ? 270.0 : line;
}

TEST(MainLayout, WithTheTextHeightRuleBoxesGrowAndTheControlsUnderThemFollow)
{
    const ControlLayout layout = LayoutMainWindow(W96, H96, RuleAt96Dpi);
    // The project label at 0.02 h = 200.88 would cut the beam frame's caption: it starts below it,
    // at 210. The project box (0.04 h = 401.76, 0.015 h = 150.66 high) starts under the label's
    // line, 210 + 210 = 420, and is a framed line high, 270: it ends at 690.
    EXPECT_DOUBLE_EQ(layout.At("lbl_prosjekt").top, 210.0);
    EXPECT_DOUBLE_EQ(layout.At("txtprosjekt").top, 420.0);
    EXPECT_DOUBLE_EQ(layout.At("txtprosjekt").height, 270.0);
    // The beam label 10 below, 700; the beam box 180 below would be 870, inside the label's
    // 8.25 pt line (700 + 195 = 895): it starts at 895, 270 high, and ends at 1165, above the span
    // count frame at 0.125 h = 1255.5.
    EXPECT_DOUBLE_EQ(layout.At("lblid").top, 700.0);
    EXPECT_DOUBLE_EQ(layout.At("txtid").top, 895.0);
    EXPECT_DOUBLE_EQ(layout.At("txtid").height, 270.0);
    EXPECT_LT(layout.At("txtid").Bottom(), layout.At("fraantfelt").top);
    // The span-count picture (0.3 of 652.86 = 195.86) starts under the caption, 210, and keeps its
    // bottom at 0.9 x 652.86 = 587.574; the options stand in the caption's row, 0 to 210.
    EXPECT_DOUBLE_EQ(layout.At("Picantfelt").top, 210.0);
    EXPECT_NEAR(layout.At("Picantfelt").Bottom(), 587.574, 1e-9);
    for (int i = 0; i < 5; ++i) {
        const ControlEntry& option = layout.Entry(ArrayName("Optfelt", i));
        EXPECT_TRUE(option.onTopLine);
        EXPECT_DOUBLE_EQ(option.rect.top, 0.0);
        EXPECT_DOUBLE_EQ(option.rect.height, 210.0);
        EXPECT_DOUBLE_EQ(layout.At(ArrayName("Txtfelt", i)).height, 270.0);
    }
    // Every other text control is at least a line high, every frame or picture inside its frame's
    // lines and below its caption.
    for (const ControlEntry& entry : layout.Entries()) {
        if (entry.rect.width <= 0) continue;
        if (IsTextControl(entry.kind)) {
            EXPECT_GE(entry.rect.height, RuleAt96Dpi(entry)) << entry.name;
        }
        if (entry.parent.empty() || layout.Entry(entry.parent).kind != ControlKind::Frame || entry.onTopLine) continue;
        const TwipsRect frame = layout.At(entry.parent);
        EXPECT_GE(entry.rect.top, RuleAt96Dpi(layout.Entry(entry.parent)) - 1e-9) << entry.name;
        if (entry.kind == ControlKind::Frame || entry.kind == ControlKind::Picture) {
            EXPECT_LE(entry.rect.Bottom(), frame.height - 60 + 1e-9) << entry.name;
            EXPECT_LE(entry.rect.Right(), frame.width - 60 + 1e-9) << entry.name;
        }
    }
}

TEST(MainLayout, StartingWindowSizeScalesWithTheScreen)
{
    // dpi / 96 x 1024 wide, dpi / 96 x 0.9375 x 768 high.
    EXPECT_EQ(StartupWindowPixels(96, 96).width, 1024);
    EXPECT_EQ(StartupWindowPixels(96, 96).height, 720);
    EXPECT_EQ(StartupWindowPixels(120, 120).width, 1280);
    EXPECT_EQ(StartupWindowPixels(120, 120).height, 900);
    // Either way 15360 x 10800 twips: 1280 px x 1440 / 120.
    EXPECT_DOUBLE_EQ(StartupWindowPixels(120, 120).width * 1440.0 / 120, W96);
}

TEST(MainLayout, TabOrderAndSkippedControlsNameExistingControls)
{
    const ControlLayout layout = MainDesignLayout();
    for (const TabIndexEntry& entry : MainTabOrder()) EXPECT_TRUE(layout.Contains(entry.control)) << entry.control;
    for (const std::string& name : MainTabStopOff()) EXPECT_TRUE(layout.Contains(name)) << name;
}

TEST(MainLayout, DesignFonts)
{
    EXPECT_EQ(MainDesignFont("txtprosjekt").name, "Arial");
    EXPECT_DOUBLE_EQ(MainDesignFont("txtprosjekt").size, 9.0);
    EXPECT_DOUBLE_EQ(MainDesignFont("Lbl_mom_3").size, 8.25);
    EXPECT_DOUBLE_EQ(MainDesignFont("Lbl_vipp_top_3").size, 9.0);
    EXPECT_TRUE(MainDesignFont("Cmd_610a_b").bold);
    EXPECT_EQ(MainDesignFont("Cmd_610a_b").name, "MS Sans Serif");
}

TEST(MainLayout, SteelGradeListHoldsAtMost31Grades)
{
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("S" + std::to_string(i));
    EXPECT_TRUE(SteelGradeListItems(names, -1).empty());
    EXPECT_EQ(SteelGradeListItems(names, 5).size(), 6U);
    EXPECT_EQ(SteelGradeListItems(names, 39).size(), 31U);
    EXPECT_EQ(SteelGradeListItems({"S235", "S355"}, 10).size(), 2U) << "never past the names read";
}

} // namespace zarvel
