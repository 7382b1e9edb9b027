// Tests of when the load level counts and of the load-level controls' states.
#include "buckling/LoadLevelControls.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// A flange counts as restrained through continuous restraint or at least one restraint point. The
// level drops out once both flanges are restrained, even by different means: top held with 2
// bottom points gives false, while 3 points on the top alone leave it counting.
TEST(LoadLevelControls, LevelCountsOnlyForLoadedSpansWithAFreeFlange)
{
    struct Case {
        bool loaded, topHeld, bottomHeld;
        int16_t topPoints, bottomPoints;
        bool counts;
    };
    const Case cases[] = {
        {true, false, false, 0, 0, true},
        {false, false, false, 0, 0, false},
        {true, true, true, 0, 0, false},
        {true, true, false, 0, 2, false},
        {true, false, true, 1, 0, false},
        {true, false, false, 1, 1, false},
        {true, true, false, 0, 0, true},   // the bottom flange is still free
        {true, false, false, 3, 0, true},  // restraint points on one flange only
    };
    for (const Case& c : cases) {
        BucklingData d;
        // A fresh BucklingData per row keeps restraints from carrying over; index 2 must match the
        // span passed to LoadLevelCounts.
        d.TopContinuouslyRestrained[2] = c.topHeld;
        d.BottomContinuouslyRestrained[2] = c.bottomHeld;
        d.TopRestraintCount[2] = c.topPoints;
        d.BottomRestraintCount[2] = c.bottomPoints;
        EXPECT_EQ(LoadLevelCounts(d, c.loaded, 2), c.counts)
            << c.loaded << c.topHeld << c.bottomHeld << c.topPoints << c.bottomPoints;
    }
}

TEST(LoadLevelControls, UserDistanceBoxOnlyForLevelFourAndNotForTheGeneralSection)
{
    BucklingData d;
    d.LoadLevel = 4;
    d.LoadLevelDistance = 75;
    // The 4 passed here is the section type, not the load level 4 set above.
    const auto s = UpdateLtbFormControls(d, true, 4, 1);
    EXPECT_TRUE(s.optionsEnabled);
    EXPECT_EQ(s.selectedLevel, 4);
    EXPECT_TRUE(s.distanceBoxEnabled);
    EXPECT_FLOAT_EQ(s.distance, 75.0F);
    EXPECT_FALSE(s.notApplicableShown);
    // Type 41 overrides the stored level 4 with level 2, which has zero distance from the shear
    // centre, so the typed 75 has no box.
    const auto g = UpdateLtbFormControls(d, true, 41, 1);
    EXPECT_TRUE(g.generalSection);
    EXPECT_EQ(g.selectedLevel, 2);
    EXPECT_FALSE(g.distanceBoxEnabled);
    const auto off = UpdateLtbFormControls(d, false, 4, 1);
    EXPECT_FALSE(off.optionsEnabled);
    EXPECT_FALSE(off.mainFrameEnabled);
    EXPECT_TRUE(off.notApplicableShown);
    EXPECT_FALSE(off.distanceBoxEnabled);
}

} // namespace
} // namespace zarvel
