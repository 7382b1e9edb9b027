// Tests of beam sketches and envelopes drawn on a Qt image, read back pixel by pixel.
#include "graphics/BeamSketch.h"
#include "graphics/EnvelopeDiagrams.h"
#include "platform/qt/QtImageSurface.h"

#include "graphics/GraphicsFixtures.h"

#include <gtest/gtest.h>

namespace zarvel {

using namespace zarvel::testing;

TEST(SketchOnImage, RollerTriangleIsFilledBlackInThePicturesPixels)
{
    Model model = MakeBeam({3.0F, 9.0F});
    QtImageSurface picture(600, 400);
    DrawSpanSketch(picture, model, 10.0F, 90.0F);
    // Support 1 at x = 10, y = 85: apex at pixel (60, 60), base 7 rows lower from 56 to 64.
    EXPECT_EQ(picture.Image().pixelColor(60, 65), QColor(Qt::black));
    EXPECT_EQ(picture.Image().pixelColor(60, 55), QColor(Qt::white));
}

TEST(SketchOnImage, HoggingEnvelopeIsDrawnGreen)
{
    // One 4 m span fixed at the right whose hogging moment runs linearly from 0 at x = 2 m to
    // 20 kNm at the clamp: y = 75 + M on the 0..100 scale.
    Model model = MakeBeam({4.0F}, "R", "I");
    AnalysisResults& r = model.analysisResults;
    r.StationCount[1] = 3;
    r.StationX[1][1] = 0.0F;
    r.StationX[1][2] = 4.0F;
    r.StationX[1][3] = 2.0F;
    r.MomentMax[1][2] = 20.0F;
    QtImageSurface result(600, 400);
    QtImageSurface deflection(600, 200);
    PlotEnvelopes(result, deflection, model);
    // The segment from (50, 75) to (98, 95): at x = 74 it passes y = 85, pixel (444, 60).
    int greenPixels = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const QColor c = result.Image().pixelColor(444, 60 + dy);
        greenPixels += c.green() > 100 && c.red() < 100 && c.blue() < 100 ? 1 : 0;
    }
    EXPECT_GE(greenPixels, 1);
}

} // namespace zarvel
