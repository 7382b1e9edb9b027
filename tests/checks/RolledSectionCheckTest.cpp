// Rolled sections from the shipped tables through the section calculation and the code check.

#include "checks/CodeCheck.h"

#include "CheckFixtures.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/ProfileTables.h"
#include "sections/SectionCalculation.h"
#include "sections/SteelGrades.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {
namespace {

using testing::FakeRecordReader;

using testing::Hea1000S460Danish;

TEST(RolledSectionCheck, SlenderWebUnderTheDanishFactorsUsesGammaM1ForShearAndGammaM0ForBending)
{
    auto model = Hea1000S460Danish();
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSection(*model, 1, box)) << (box.messages.empty() ? "" : box.messages[0].text);
    EXPECT_FLOAT_EQ(model->designSettings.Eta, 1.2F);
    EXPECT_EQ(model->currentSection.SectClass, 2);

    // Every station of a 10 m span carries V_Ed = 2500 kN and M_Ed = -1500 kNm.
    FakeRecordReader reader;
    reader.spanLength[1] = 10.0F;
    reader.forces = [](int, int, double) { return FakeRecordReader::Forces{2500.0F, -1500.0F}; };
    reader.Analyse(*model);
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    const CheckResults& r = model->checkResults;

    // eps = sqrt(235 / 460) = 0.71475; hw = 928, hw/tw = 56.24 >= 72 eps / eta = 42.89.
    // lambda_w = 928 / (86.4 x 0.71475 x 16.5) = 0.91074, chi_w = 0.83 / 0.91074 = 0.91135;
    // V_bw,Rd = 0.91135 x 928 x 16.5 x 460 / (sqrt(3) x 1.2) / 1000 = 3088.38 kN.
    // Flange part (EN 1993-1-5 5.4): c = 10 000 (0.25 + 1.6 x 300 x 31^2 / (16.5 x 928^2)) = 2824.6 mm,
    // M_f,Rd = 959 x 31 x 300 x 460 / 1.1 / 1e6 = 3729.64 kNm,
    // V_bf,Rd = 300 x 31^2 x 460 / (2824.6 x 1.2) x (1 - (1500 / 3729.64)^2) / 1000 = 32.80 kN.
    // V_Rd = 3121.18 kN (below eta fy hw tw / (sqrt(3) gammaM1) = 4066.6 kN): usage 0.80098.
    EXPECT_NEAR(r.SpanMaxShearUsage[1], 0.80098, 2e-5);
    EXPECT_NEAR(r.ShearRd[1][1], 3121.18, 0.05);
    // Bending: Wpl = 12 824 377 mm3, M_pl,Rd = 12 824 377 x 460 / 1.1 / 1e6 = 5362.92 kNm.
    // V_Ed > 0.5 V_bw,Rd: rho = (2 x 2500 / 3088.38 - 1)^2 = 0.38313;
    // M_V,Rd = 5362.92 - 0.38313 x 928^2 x 16.5 / 4 x 460 / 1.1 / 1e6 = 4793.77 kNm; usage 0.31291.
    EXPECT_NEAR(r.NegMomentRd[1][1], 4793.77, 0.05);
    EXPECT_NEAR(r.SpanMaxMomentUsage[1], 0.312906, 2e-5);
    EXPECT_EQ(r.NegMomentShearReduced[1][1], -1);
}

} // namespace
} // namespace zarvel
