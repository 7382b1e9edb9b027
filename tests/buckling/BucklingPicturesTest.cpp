// Tests of the pictures drawn in code: the load-level pictures of the main window put the load
// where the level says, and the C-factor help shows the values the check takes from its tables.
#include "buckling/BucklingPictures.h"
#include "platform/testing/RecordingDrawingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarvel {
namespace {

using Kind = RecordingDrawingSurface::Kind;

// The tip of the load arrow: the lowest point of the filled red triangle.
double ArrowTip(const RecordingDrawingSurface& picture)
{
    for (const auto* op : picture.OfKind(Kind::Polygon)) {
        if (op->points.size() != 3) continue;
        double tip = op->points[0].y;
        for (const PointF& p : op->points) tip = std::min(tip, p.y);
        return tip;
    }
    ADD_FAILURE() << "no arrow drawn";
    return 0.0;
}

TEST(BucklingPictures, LoadLevelArrowStandsOnTheTopFlangeTheShearCentreOrTheBottomFlange)
{
    // The section is drawn from y = 10 (underside of the bottom flange) to y = 80 (top of the top
    // flange) with the shear centre at y = 45; level 4 (a typed distance) points above the centre.
    struct Case {
        int level;
        double tip;
    };
    for (const Case c : {Case{1, 80}, Case{2, 45}, Case{3, 10}, Case{4, 60}}) {
        RecordingDrawingSurface picture(40, 40);
        DrawLoadLevelPicture(picture, c.level);
        EXPECT_DOUBLE_EQ(ArrowTip(picture), c.tip) << "level " << c.level;
        EXPECT_EQ(picture.FindText("z") != nullptr, c.level == 4) << "level " << c.level;
    }
}

TEST(BucklingPictures, CFactorHelpShowsTheTableValuesAtKOneAndKHalf)
{
    // C1, C2, C3 at k = 1.0 and k = 0.5 for a pinned-pinned and a fixed-fixed span under a
    // distributed load (D) and a point load (P), as the check uses them (NS 3472 Table B.4).
    RecordingDrawingSurface picture(400, 400);
    DrawCFactorHelp(picture);
    for (const char* row : {"1.120  0.450  0.525", "0.970  0.360  0.478",  // pinned-pinned, D
                            "1.350  0.590  0.411", "1.050  0.480  0.338",  // pinned-pinned, P
                            "2.578  1.562  0.753", "0.712  0.652  1.070",  // fixed-fixed, D
                            "1.565  1.267  2.645", "0.938  0.715  4.805"}) // fixed-fixed, P
        EXPECT_NE(picture.FindText(row), nullptr) << row;
}

} // namespace
} // namespace zarvel
