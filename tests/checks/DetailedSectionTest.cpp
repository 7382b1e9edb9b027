// The profile line and the section sketch of the detailed-result window.
#include "checks/DetailedSection.h"

#include "graphics/SectionSketches.h"
#include "platform/testing/RecordingDrawingSurface.h"
#include "sections/ProfileTables.h"
#include "sections/TypedSections.h"

#include <gtest/gtest.h>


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

    testing::PutMonoI(model, 800, 300, 200, 8, 20, 15);
    EXPECT_EQ(DetailedProfileDescription(model), "I 800x300/200x8x20/15");

    // The HSQ line gives the depth without the bottom flange.
    testing::PutHsqSym(model, 320, 200, 500, 10, 25, 20);
    EXPECT_EQ(DetailedProfileDescription(model), "HSQ 300x200/500x10x25/20 (Symm fl)");

    cs.SectionType = 31;
    in.TubeDiameter = 323.9F;
    in.TubeThickness = 10.0F;
    EXPECT_EQ(DetailedProfileDescription(model), "Tube 323.9x10");

    cs.SectionType = 41;
    in.GeneralIdent = "Crane rail";
    EXPECT_EQ(DetailedProfileDescription(model), "General Crane rail");
}

TEST(DetailedSection, SketchIsTheFamilyPictureOfTheSectionButton)
{
    Model model;
    model.currentSection.SectionType = 22;
    model.sectionInputs.MonoIWidth1 = 300.0F;  // the wider flange on top
    model.sectionInputs.MonoIWidth2 = 200.0F;
    RecordingDrawingSurface page(200, 200);
    ShowDetailedSectionPicture(page, model);
    RecordingDrawingSurface button(200, 200);
    ASSERT_TRUE(DrawSectionSketch(button, "pic_it"));
    EXPECT_FALSE(page.ops.empty());
    EXPECT_EQ(page.ops.size(), button.ops.size());

    // A British beam without its series has no picture: nothing is drawn.
    model.currentSection.SectionType = 101;
    model.sectionInputs.UkBeamSeries = 0;
    RecordingDrawingSurface empty(200, 200);
    ShowDetailedSectionPicture(empty, model);
    EXPECT_TRUE(empty.ops.empty());
}

} // namespace
} // namespace zarvel
