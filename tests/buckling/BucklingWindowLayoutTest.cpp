// Tests of the buckling window's and the valid-diagrams window's layouts in twips, and of the
// catalogue of valid moment diagrams drawn on a recording surface.
#include "buckling/BucklingWindowLayout.h"
#include "buckling/ValidDiagrams.h"
#include "platform/testing/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// The main window's starting size at 96 dpi: 1024 x 720 px = 15360 x 10800 twips.
constexpr double MW = 15360;
constexpr double MH = 10800;

TEST(BucklingWindowLayout, SizeAndStackedFramesFollowTheMainWindow)
{
    const WindowLayout w = LayoutBucklingWindow(MW, MH);
    // 15360 / 2.7 = 5688.9, 0.88 x 10800 = 9504.
    EXPECT_NEAR(w.width, 5688.9, 0.1);
    EXPECT_DOUBLE_EQ(w.height, 9504);
    const ControlLayout& L = w.controls;
    const TwipsRect lat = L.At("Fra_lat_tor");
    EXPECT_DOUBLE_EQ(lat.left, 0.01 * w.width);
    EXPECT_DOUBLE_EQ(lat.top, 0.005 * 9504);
    EXPECT_DOUBLE_EQ(lat.width, 0.96 * w.width);
    EXPECT_DOUBLE_EQ(lat.height, 2700);
    // Each frame 50 or 100 twips below the one before it, as wide as the first.
    EXPECT_DOUBLE_EQ(L.At("Fra_loadlevel").top, lat.Bottom() + 50);
    EXPECT_DOUBLE_EQ(L.At("Fra_loadlevel").height, 1400);
    EXPECT_DOUBLE_EQ(L.At("Fra_lat_restraint").top, L.At("Fra_loadlevel").Bottom() + 100);
    EXPECT_DOUBLE_EQ(L.At("Fra_lat_restraint").height, 968);
    EXPECT_DOUBLE_EQ(L.At("Fra_buck_cap").top, L.At("Fra_lat_restraint").Bottom() + 100);
    EXPECT_DOUBLE_EQ(L.At("Fra_buck_cap").height, 2321);
    EXPECT_DOUBLE_EQ(L.At("Fra_mom").top, L.At("Fra_buck_cap").Bottom() + 50);
    EXPECT_DOUBLE_EQ(L.At("fra_spanbuck").top, L.At("Fra_mom").Bottom() + 50);
    EXPECT_DOUBLE_EQ(L.At("fra_spanbuck").width, 2500);
    for (const char* frame : {"Fra_loadlevel", "Fra_lat_restraint", "Fra_buck_cap", "Fra_mom"})
        EXPECT_DOUBLE_EQ(L.At(frame).width, lat.width) << frame;
    EXPECT_DOUBLE_EQ(L.At("Cmdok").left, L.At("fra_spanbuck").Right() + 400);
    EXPECT_DOUBLE_EQ(L.At("Cmdok").top, L.At("fra_spanbuck").top + 150);
    // Everything fits in the window.
    EXPECT_LT(L.At("fra_spanbuck").Bottom(), w.height);
    // The flange frames: 0.95 of the outer frame wide, 0.35 of it high, top under bottom.
    EXPECT_DOUBLE_EQ(L.At("Fra_kz_bot").width, 0.95 * lat.width);
    EXPECT_DOUBLE_EQ(L.At("Fra_kz_bot").height, 0.35 * 2700);
    EXPECT_DOUBLE_EQ(L.At("Fra_kz_top").top, L.At("Fra_kz_bot").Bottom() + 50);
}

TEST(BucklingWindowLayout, KOptionsOfEachFlangeAre700Wide50ApartAndTheFifth540)
{
    const ControlLayout L = LayoutBucklingWindow(MW, MH).controls;
    for (const std::string f : {"bot", "top"}) {
        for (int i = 0; i < 4; ++i) {
            const TwipsRect r = L.At(ArrayName("latbuckl_" + f, i));
            EXPECT_DOUBLE_EQ(r.width, 700) << f << i;
            EXPECT_DOUBLE_EQ(r.height, 510) << f << i;
            if (i > 0) {
                EXPECT_DOUBLE_EQ(r.left, L.At(ArrayName("latbuckl_" + f, i - 1)).Right() + 50) << f << i;
            }
        }
        const TwipsRect fifth = L.At("latbuckl5_" + f);
        EXPECT_DOUBLE_EQ(fifth.width, 540);
        EXPECT_DOUBLE_EQ(fifth.left, L.At(ArrayName("latbuckl_" + f, 3)).Right() + 50);
        EXPECT_DOUBLE_EQ(L.At("ck_" + f).left, fifth.Right() + 50);
        EXPECT_DOUBLE_EQ(L.At("ik_" + f).left, L.At("ck_" + f).Right() + 50);
        EXPECT_DOUBLE_EQ(L.At("ik_" + f).width, 700);
        // The k row ends inside the flange's picture.
        EXPECT_LE(L.At("ik_" + f).Right(), L.At("Pic_lat_tor_" + f).width);
    }
    EXPECT_DOUBLE_EQ(L.At("latbuckl_top_0").left, L.At("latbuckl_bot_0").left);
    // Load levels: 700 wide, 110 apart.
    EXPECT_DOUBLE_EQ(L.At("loadl2").left, L.At("load1_level").Right() + 110);
    EXPECT_DOUBLE_EQ(L.At("loadl4").left, L.At("loadl3").Right() + 110);
    EXPECT_DOUBLE_EQ(L.At("Lbl_zdist").left, L.At("loadl4").Right() + 200);
    // Restraint lists and the no-buckling buttons.
    EXPECT_DOUBLE_EQ(L.At("Fra_lat_restr_top").left, L.At("Fra_lat_restr_bot").Right() + 100);
    EXPECT_DOUBLE_EQ(L.At("Cmd_bot_novipp").left, L.At("Cbo_bot").Right() + 150);
    EXPECT_DOUBLE_EQ(L.At("cbo_top").width, L.At("Cbo_bot").width);
    // C boxes 650 wide, the rows 100 apart and the resistance 200 below C3.
    for (const std::string f : {"bot", "top"}) {
        EXPECT_DOUBLE_EQ(L.At("Txt_c1_" + f).width, 650);
        EXPECT_DOUBLE_EQ(L.At("Txt_c2_" + f).top, L.At("Txt_c1_" + f).Bottom() + 100);
        EXPECT_DOUBLE_EQ(L.At("Txt_mrycd_" + f).top, L.At("Txt_c3_" + f).Bottom() + 200);
    }
    EXPECT_DOUBLE_EQ(L.At("Fra_top_cap").left, L.At("Fra_bot_cap").Right() + 50);
    EXPECT_DOUBLE_EQ(L.At("Fra_cvalues").left, L.At("Fra_top_cap").Right() + 75);
    EXPECT_DOUBLE_EQ(L.At("Opt_mom_1").width, L.At("Opt_mom_0").width + 1450);
    EXPECT_FALSE(L.Entry("piccfactor").visible);
    EXPECT_FALSE(L.Entry("Lbl_nobuck_bot").visible);
}

TEST(BucklingWindowLayout, RestraintListsHoldTheCountsZeroToSix)
{
    EXPECT_EQ(RestraintListItems(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(BucklingDesignFont("Opt_mom_0").name, "Arial Narrow");
    EXPECT_DOUBLE_EQ(BucklingDesignFont("Lbl_cfactors").size, 8.25);
    EXPECT_TRUE(BucklingDesignFont("Cmd_restraint").bold);
    EXPECT_DOUBLE_EQ(BucklingDesignFont("Txt_c1_top").size, 9);
}

TEST(ValidDiagramsLayout, HalfTheMainWindowWideAndFourFifthsHigh)
{
    const WindowLayout w = LayoutValidDiagramsWindow(MW, MH);
    EXPECT_DOUBLE_EQ(w.width, 7680);
    EXPECT_DOUBLE_EQ(w.height, 8640);
    const TwipsRect frame = w.controls.At("Fra_mom_acc");
    EXPECT_DOUBLE_EQ(frame.width, 0.95 * 7680);
    EXPECT_DOUBLE_EQ(frame.height, 0.92 * 8640);
    const TwipsRect picture = w.controls.At("Pic_mom_acc");
    EXPECT_DOUBLE_EQ(picture.width, 0.96 * frame.width);
    // OK in the frame, centred, 200 twips below the picture on the window (the picture's top is
    // counted in the frame, the button's in the window).
    const TwipsRect ok = w.controls.At("Cmdok");
    EXPECT_EQ(w.controls.Entry("Cmdok").parent, "Fra_mom_acc");
    EXPECT_DOUBLE_EQ(ok.left + ok.width / 2, frame.width / 2);
    EXPECT_DOUBLE_EQ(frame.top + ok.top, picture.Bottom() + 200);
    EXPECT_LT(ok.Bottom(), frame.height);
}

TEST(ValidDiagrams, CatalogueWithTextsInTheLanguage)
{
    RecordingDrawingSurface english;
    english.SetScale(0, 100, 100, 0);
    DrawValidDiagramsText(english, "Eng");
    ASSERT_NE(english.FindText("Valid diagrams for lateral torsional buckling"), nullptr);
    EXPECT_NE(english.FindText("for torsional buckling, according to Table B.4 in NS 3472 3rd."), nullptr);
    EXPECT_NE(english.FindText("ref.Table B.3 in NS3472"), nullptr);
    for (const char* code : {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "2.1", "2.2", "2.3", "2.4", "2.5", "2.6",
                             "3.1", "3.2", "3.3", "3.4"})
        EXPECT_NE(english.FindText(std::string("Diagram ") + code), nullptr) << code;
    // Sixteen diagrams of 24 blue segments each.
    int blue = 0;
    for (const auto* op : english.OfKind(RecordingDrawingSurface::Kind::Line)) blue += op->color == Rgb(0, 0, 255);
    EXPECT_EQ(blue, 16 * 24);
    const auto* title = english.FindText("Valid diagrams for lateral torsional buckling");
    EXPECT_DOUBLE_EQ(title->points[0].y, 98);
    EXPECT_DOUBLE_EQ(title->font.size, 8);

    RecordingDrawingSurface norwegian;
    norwegian.SetScale(0, 100, 100, 0);
    DrawValidDiagramsText(norwegian, "Nor");
    EXPECT_NE(norwegian.FindText("Gyldige diagrammer vippe beregninger"), nullptr);
    EXPECT_NE(norwegian.FindText("eller"), nullptr);
    EXPECT_EQ(norwegian.FindText("Valid diagrams for lateral torsional buckling"), nullptr);
}

TEST(ValidDiagrams, FamilyOneCurveFollowsItsSlopeTable)
{
    // "1.1": e = 3, s0 = 1.0, b = 2.0: Y(0) = y + 3, segment k falls by s(k) = 1 - 2k/25.
    RecordingDrawingSurface s;
    s.SetScale(0, 100, 100, 0);
    DrawDiagramFamilies1And2(s, "1.1", 10, 50, 24);
    std::vector<const RecordingDrawingSurface::Op*> curve;
    for (const auto* op : s.OfKind(RecordingDrawingSurface::Kind::Line))
        if (op->color == Rgb(0, 0, 255)) curve.push_back(op);
    ASSERT_EQ(curve.size(), 24U);
    EXPECT_DOUBLE_EQ(curve[0]->points[0].y, 53);
    EXPECT_DOUBLE_EQ(curve[0]->points[1].y, 52);
    // Y(1) = Y(0) - s(1) = 53 - 0.92; its segment ends s(1) lower.
    EXPECT_NEAR(curve[1]->points[0].y, 52.08, 1e-9);
    EXPECT_NEAR(curve[1]->points[1].y, 51.16, 1e-9);
    EXPECT_DOUBLE_EQ(curve[23]->points[1].x, 34);
    EXPECT_NE(s.FindText("Diagram 1.1"), nullptr);
}

} // namespace
} // namespace zarvel
