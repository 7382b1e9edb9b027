// Tests that the code check includes the buckling of both flanges, skips it when switched off and
// reports zero properties as not computable.
#include "buckling/ModelLtbCheck.h"
#include "checks/CodeCheck.h"
#include "platform/testing/RecordingMessageBox.h"

#include "checks/CheckFixtures.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// Two equal spans of 6 m under q = 20 kN/m (one combination), IPE 330 in S235 with the
// published example's properties for the buckling check.
struct TwoSpanCodeCheck {
    Model model;
    testing::FakeRecordReader reader;
    RecordingMessageBox messages;
    ModelLtbCheck ltb;

    TwoSpanCodeCheck()
    {
        testing::SetIpe300S235(model);
        CurrentSection& c = model.currentSection;
        c.SectH = 330;
        c.SectB = 160;
        c.SectIz = 7.881e6F;
        c.SectIt = 2.815e5F;
        c.SectIw = 1.991e11F;
        c.SectWDesign = 804.3e3F;
        c.SectMRdLtb = 189.0105F;
        model.designSettings.EModulus = 210000;
        StructureModel& s = model.structureModel;
        s.SpanCount = 2;
        s.SupportCount = 3;
        s.SpanLength[1] = 6;
        s.SpanLength[2] = 6;
        s.SupportCode = {"", "R", "R", "R"};
        model.loadTables.SpanLoaded[1] = true;
        model.loadTables.SpanLoaded[2] = true;
        reader.spanCount = 2;
        reader.spanLength[1] = 6;
        reader.spanLength[2] = 6;
        // Span 1 from the end support: M = -(3 q L x/8 - q x^2/2); span 2 its mirror image.
        reader.forces = [](int, int span, double x) {
            const double u = span == 1 ? x : 6.0 - x;
            return testing::FakeRecordReader::Forces{0.0F, static_cast<float>(-(3.0 * 20 * 6 * u / 8 - 10 * u * u))};
        };
        reader.Analyse(model);
    }
    bool Run() { return RunCodeCheck(model, reader, ltb, messages); }
};

TEST(CodeCheckBuckling, EveryCodeCheckIncludesTheBucklingOfBothFlanges)
{
    TwoSpanCodeCheck fx;
    ASSERT_TRUE(fx.Run());
    const CheckResults& r = fx.model.checkResults;
    // Bottom flange over the inner support: 90 kNm against Mb,Rd = 172.60 kNm (C1 1.7032,
    // C2 0.8948, z_g = -165 mm, L = 6 m); top flange: 50.616 kNm against 105.08 kNm (z_g = +165 mm).
    EXPECT_NEAR(r.SpanMaxLtbBottomUsage[1], 90.0F / 172.595F, 3e-4F);
    EXPECT_NEAR(r.SpanMaxLtbBottomUsage[2], 90.0F / 172.595F, 3e-4F);
    EXPECT_NEAR(r.SpanMaxLtbTopUsage[1], 50.616F / 105.078F, 3e-4F);
    EXPECT_TRUE(r.SpanLtbTopComputable[1]);
    EXPECT_TRUE(r.SpanLtbBottomComputable[1]);
    EXPECT_EQ(fx.model.bucklingData.DiagramLabels[1].text, "1.5");
}

TEST(CodeCheckBuckling, SwitchedOffBucklingIsNotRun)
{
    TwoSpanCodeCheck fx;
    fx.model.bucklingData.SkipLateralTorsionalBuckling = true;
    ASSERT_TRUE(fx.Run());
    EXPECT_FLOAT_EQ(fx.model.bucklingData.LtbBottomUsage[1][1], 0.0F);
}

TEST(CodeCheckBuckling, ZeroPropertyMakesTheFlangesNotComputable)
{
    TwoSpanCodeCheck fx;
    fx.model.currentSection.SectIz = 0;
    ASSERT_TRUE(fx.Run());
    EXPECT_FALSE(fx.model.checkResults.SpanLtbTopComputable[1]);
    EXPECT_FALSE(fx.model.checkResults.SpanLtbBottomComputable[1]);
}

} // namespace
} // namespace zarvel
