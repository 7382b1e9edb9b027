// The profile line and the section sketch of the detailed-result window.
#include "checks/DetailedSection.h"

#include "platform/testing/RecordingDrawingSurface.h"
#include "sections/ProfileTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zarvel {
namespace {

TEST(DetailedSection, ProfileLineOfEachFamilyWithItsNumbersInTheirShortestForm)
{
    Model model;
    ReadAllProfileTables(model.sectionTables, ZARVEL_BIN_DIR);
    SectionInputs& in = model.sectionInputs;
    CurrentSection& cs = model.currentSection;

    cs.SectionType = 1;
    in.HeaIndex = 23;  // the table's HEA 1000
    EXPECT_EQ(DetailedProfileDescription(model), "HEA1000");

    cs.SectionType = 21;
    cs.SectH = 1000.0F;
    cs.SectB = 300.0F;
    cs.SectTw = 6.5F;
    cs.SectTf = 20.0F;
    EXPECT_EQ(DetailedProfileDescription(model), "I 1000x300x6.5x20");

    cs.SectionType = 22;
    in.MonoIHeight = 800.0F;
    in.MonoIWidth1 = 300.0F;
    in.MonoIWidth2 = 200.0F;
    in.MonoIWebThickness = 8.0F;
    in.MonoIFlangeThickness1 = 20.0F;
    in.MonoIFlangeThickness2 = 15.0F;
    EXPECT_EQ(DetailedProfileDescription(model), "I 800x300/200x8x20/15");

    // The HSQ line gives the depth without the bottom flange.
    cs.SectionType = 24;
    in.HsqSymHeight = 320.0F;
    in.HsqSymWidth1 = 200.0F;
    in.HsqSymWidth2 = 500.0F;
    in.HsqSymWebThickness = 10.0F;
    in.HsqSymFlangeThickness1 = 25.0F;
    in.HsqSymFlangeThickness2 = 20.0F;
    EXPECT_EQ(DetailedProfileDescription(model), "HSQ 300x200/500x10x25/20 (Symm fl)");

    cs.SectionType = 31;
    in.TubeDiameter = 323.9F;
    in.TubeThickness = 10.0F;
    EXPECT_EQ(DetailedProfileDescription(model), "Tube 323.9x10");

    cs.SectionType = 41;
    in.GeneralIdent = "Crane rail";
    EXPECT_EQ(DetailedProfileDescription(model), "General Crane rail");
}

// The widths of the filled boxes of the sketch, widest first.
std::vector<double> BoxWidths(const RecordingDrawingSurface& surface)
{
    std::vector<double> widths;
    for (const auto* op : surface.OfKind(RecordingDrawingSurface::Kind::Box)) {
        widths.push_back(std::fabs(op->points[1].x - op->points[0].x));
    }
    std::sort(widths.rbegin(), widths.rend());
    return widths;
}

TEST(DetailedSection, SectionWithoutAFamilyPictureIsDrawnToItsOwnProportions)
{
    Model model;
    CurrentSection& cs = model.currentSection;
    cs.SectionType = 22;  // the wider flange on top
    cs.SectH = 800.0F;
    cs.SectB1 = 300.0F;
    cs.SectB2 = 200.0F;
    cs.SectTf1 = 20.0F;
    cs.SectTf2 = 15.0F;
    cs.SectTw = 8.0F;
    model.sectionInputs.MonoIWidth1 = 300.0F;
    model.sectionInputs.MonoIWidth2 = 200.0F;
    RecordingDrawingSurface surface(200, 200);
    ShowDetailedSectionPicture(surface, model);
    const std::vector<double> widths = BoxWidths(surface);
    ASSERT_EQ(widths.size(), 3U);  // two flanges and the web
    // Depth 800 fills 80 of the 100 units: 0.1 a millimetre.
    EXPECT_NEAR(widths[0], 30.0, 1e-6);
    EXPECT_NEAR(widths[1], 20.0, 1e-6);

    // No positive dimensions: nothing is drawn.
    cs.SectH = 0.0F;
    RecordingDrawingSurface empty(200, 200);
    ShowDetailedSectionPicture(empty, model);
    EXPECT_TRUE(empty.OfKind(RecordingDrawingSurface::Kind::Box).empty());
}

} // namespace
} // namespace zarvel
