// Tests of the station loop and span maxima: equal usages, signed records, usages along the beam,
// forces that are not numbers and moment reduction for shear.
#include "checks/SpanMaxima.h"
#include "checks/StationLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zarvel {
namespace {

// A span of 51 stations checked with the general profile (fixed M_Rd = 200 kNm, V_Rd = 100 kN),
// so the usages follow the force diagrams exactly.
struct GeneralSpan : ::testing::Test {
    CheckSection section;
    CheckMaterial material;
    StationArray<float> shear{};
    StationArray<float> moment{};
    SpanCombinationMaxima maxima;
    StationArray<float> momentAlong{};
    StationArray<float> shearAlong{};
    float shown = 0.0F;
    StationWorkingValues working;

    GeneralSpan()
    {
        section.SectionType = 41;
        section.SectMvRd = 200.0F;
        section.SectVRd = 100.0F;
        material = {235.0F, 1.0F, 1.0F, 1.2F, false, false};
    }

    bool Check(SectionFamily family = SectionFamily::General)
    {
        return CheckSpanStations(family, section, material, {}, shear, moment, 51,
                                 {maxima, momentAlong, shearAlong, shown, working});
    }
};

TEST_F(GeneralSpan, EqualMomentUsagesKeepTheLastStationEqualShearUsagesTheFirst)
{
    shear.fill(50.0F);
    moment.fill(-100.0F);
    ASSERT_TRUE(Check());
    EXPECT_FLOAT_EQ(maxima.All.Usage, 0.5F);
    EXPECT_FLOAT_EQ(maxima.All.Point, 51.0F);
    EXPECT_FLOAT_EQ(maxima.Negative.Point, 51.0F);
    EXPECT_EQ(maxima.Positive.Usage, 0.0F);
    EXPECT_EQ(maxima.Positive.Point, 0.0F);
    EXPECT_FLOAT_EQ(maxima.Shear.Usage, 0.5F);
    EXPECT_FLOAT_EQ(maxima.Shear.Point, 1.0F);
    EXPECT_FLOAT_EQ(shown, 100.0F);
    EXPECT_EQ(maxima.All.ShearReduced, 0);  // V_Ed = 0.5 V_Rd: not reduced
}

TEST_F(GeneralSpan, SignedRecordsAndAbsoluteDesignValues)
{
    moment[5] = -150.0F;   // top flange compressed
    moment[9] = 80.0F;     // bottom flange compressed
    shear[7] = -70.0F;
    ASSERT_TRUE(Check());
    EXPECT_FLOAT_EQ(maxima.Negative.Point, 5.0F);
    EXPECT_FLOAT_EQ(maxima.Negative.Ed, 150.0F);
    EXPECT_FLOAT_EQ(maxima.Positive.Point, 9.0F);
    EXPECT_FLOAT_EQ(maxima.Positive.Usage, 0.4F);
    EXPECT_FLOAT_EQ(maxima.All.Point, 5.0F);
    EXPECT_FLOAT_EQ(maxima.Shear.Ed, 70.0F);
    EXPECT_FLOAT_EQ(maxima.Shear.Usage, 0.7F);
}

TEST_F(GeneralSpan, UsagesAlongTheBeamKeepTheLargestOverCombinations)
{
    moment[5] = -100.0F;
    shear[5] = 30.0F;
    ASSERT_TRUE(Check());
    moment[5] = -20.0F;
    shear[5] = 60.0F;
    ASSERT_TRUE(Check());
    EXPECT_FLOAT_EQ(momentAlong[5], 0.5F);
    EXPECT_FLOAT_EQ(shearAlong[5], 0.6F);
    // The working record starts afresh: 20 / (0.96 x 200), with rho = (2 x 60 / 100 - 1)^2 = 0.04.
    EXPECT_FLOAT_EQ(maxima.All.Usage, 20.0F / 192.0F);
}

TEST_F(GeneralSpan, EveryFamilyShowsTheShearResistanceOfItsGoverningStation)
{
    // A stocky section (hw/tw = 10) whose resistances are the same in every family:
    // V_Rd = V_pl,Rd = 100 kN, M_Rd = 200 kNm (the HSQ factor 1).
    section.SectHw = 100.0F;
    section.SectTw = 10.0F;
    section.Epsilon = 1.0F;
    section.SectVplRd = 100.0F;
    section.SectClass = 1;
    section.SectClassTopCompressed = 1;
    section.SectClassBottomCompressed = 1;
    section.SectMplRd = 200.0F;
    section.SectMcRd = 200.0F;
    section.SectHsqFlangeLoadFactor = 1.0F;
    shear.fill(40.0F);
    moment.fill(-50.0F);
    for (SectionFamily family : {SectionFamily::IShape, SectionFamily::Hollow, SectionFamily::MonoI,
                                 SectionFamily::Hsq, SectionFamily::Tube, SectionFamily::General}) {
        shown = 0.0F;
        ASSERT_TRUE(Check(family)) << static_cast<int>(family);
        EXPECT_FLOAT_EQ(shown, 100.0F) << static_cast<int>(family);
        EXPECT_FLOAT_EQ(maxima.Shear.Usage, 0.4F) << static_cast<int>(family);
        EXPECT_FLOAT_EQ(maxima.All.Usage, 0.25F) << static_cast<int>(family);
    }
}

TEST_F(GeneralSpan, ForcesThatAreNotNumbersMakeTheSpanNotComputable)
{
    moment[3] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Check());
    EXPECT_FALSE(Check(SectionFamily::None));
}

TEST_F(GeneralSpan, UnequalFlangeSectionGivesNoBendingRecordWhereTheMomentIsZero)
{
    // Welded I with unequal flanges, class 1 both ways, stocky web: M = 0 at the supports
    // (stations 1 and 2) adds nothing to the moment records; 100 kNm sagging elsewhere.
    section.SectionType = 22;
    section.SectHw = 400.0F;
    section.SectTw = 10.0F;
    section.SectVplRd = 600.0F;
    section.SectMplRd = 250.0F;
    section.SectClassTopCompressed = 1;
    section.SectClassBottomCompressed = 1;
    section.Epsilon = 1.0F;
    moment.fill(-100.0F);
    moment[1] = 0.0F;
    moment[2] = 0.0F;
    momentAlong.fill(0.0F);
    ASSERT_TRUE(Check(SectionFamily::MonoI));
    EXPECT_EQ(momentAlong[1], 0.0F);
    EXPECT_EQ(momentAlong[2], 0.0F);
    EXPECT_FLOAT_EQ(momentAlong[3], 0.4F);
    EXPECT_FLOAT_EQ(maxima.All.Point, 51.0F);
    // The all-station record would take a zero station with "last wins"; here the last station is 51.
    moment[51] = 0.0F;
    ASSERT_TRUE(Check(SectionFamily::MonoI));
    EXPECT_FLOAT_EQ(maxima.All.Point, 50.0F);
}

TEST(SpanMaxima, FindMaxAbsPerSpanTakesTheLastOfEqualColumns)
{
    SpanCombinationTable<float> values{};
    values[1][1] = 0.7F;
    values[1][2] = -0.9F;  // absolute values count
    values[1][3] = 0.9F;   // tie: the later column
    values[1][4] = 0.2F;
    SpanArray<float> maxima{};
    SpanArray<int16_t> columns{};
    FindMaxAbsPerSpan(values, 2, 4, maxima, columns);
    EXPECT_FLOAT_EQ(maxima[1], 0.9F);
    EXPECT_EQ(columns[1], 3);
    EXPECT_EQ(maxima[2], 0.0F);  // all zero: the last column
    EXPECT_EQ(columns[2], 4);
}

TEST(SpanMaxima, ClearingZeroesFlagsAndStationsToo)
{
    CheckResults r;
    SpanCombinationMaxima m;
    m.Positive = {0.5F, 7.0F, 10.0F, 20.0F, -1};
    m.Shear = {0.3F, 4.0F, 3.0F, 10.0F};
    StoreSpanMaxima(r, 2, 50, m);
    EXPECT_EQ(r.PosMomentShearReduced[2][50], -1);
    ClearCombinationRecords(r);
    EXPECT_EQ(r.PosMomentShearReduced[2][50], 0);
    EXPECT_EQ(r.PosMomentPoint[2][50], 0.0F);
    EXPECT_EQ(r.ShearPoint[2][50], 0.0F);
}

TEST(SpanMaxima, ClearingZeroesEveryStoredRecordOfEverySpanAndCombination)
{
    CheckResults r;
    SpanCombinationMaxima m;
    m.All = {0.1F, 2.0F, 3.0F, 4.0F, -1};
    m.Negative = {0.5F, 6.0F, 7.0F, 8.0F, -1};
    m.Positive = {0.9F, 10.0F, 11.0F, 12.0F, -1};
    m.Shear = {0.3F, 14.0F, 15.0F, 16.0F};
    for (int s = 1; s <= MaxSpans; ++s) {
        for (int c = 1; c <= MaxCombinations; ++c) {
            StoreSpanMaxima(r, s, c, m);
        }
    }
    ClearCombinationRecords(r);
    CheckResults cleared;
    for (int s = 1; s <= MaxSpans; ++s) {
        for (int c = 1; c <= MaxCombinations; ++c) {
            StoreSpanMaxima(cleared, s, c, m);
            StoreSpanMaxima(cleared, s, c, SpanCombinationMaxima{});
        }
    }
    // Whatever StoreSpanMaxima writes, clearing zeroes; compared table by table, bit for bit.
    EXPECT_EQ(r.PosMomentUsage, cleared.PosMomentUsage);
    EXPECT_EQ(r.PosMomentPoint, cleared.PosMomentPoint);
    EXPECT_EQ(r.PosMomentEd, cleared.PosMomentEd);
    EXPECT_EQ(r.PosMomentRd, cleared.PosMomentRd);
    EXPECT_EQ(r.PosMomentShearReduced, cleared.PosMomentShearReduced);
    EXPECT_EQ(r.NegMomentUsage, cleared.NegMomentUsage);
    EXPECT_EQ(r.NegMomentPoint, cleared.NegMomentPoint);
    EXPECT_EQ(r.NegMomentEd, cleared.NegMomentEd);
    EXPECT_EQ(r.NegMomentRd, cleared.NegMomentRd);
    EXPECT_EQ(r.NegMomentShearReduced, cleared.NegMomentShearReduced);
    EXPECT_EQ(r.MaxMomentUsage, cleared.MaxMomentUsage);
    EXPECT_EQ(r.MaxMomentPoint, cleared.MaxMomentPoint);
    EXPECT_EQ(r.ShearUsage, cleared.ShearUsage);
    EXPECT_EQ(r.ShearPoint, cleared.ShearPoint);
    EXPECT_EQ(r.ShearEd, cleared.ShearEd);
    EXPECT_EQ(r.ShearRd, cleared.ShearRd);
}

} // namespace
} // namespace zarvel

namespace zarvel {
namespace {

TEST(StationLoop, SlenderWebReducesTheMomentResistanceAgainstItsShearBucklingResistance)
{
    // Welded I 1240 x 300 x 20 / 8, S355, unstiffened, non-rigid end post: V_bw,Rd = 9600 x 0.38897
    // x 355 / sqrt(3) / 1000 = 765.35 kN, far below V_pl,Rd = 1967.6 kN. M_pl,Rd = (2 x 300 x 20 x 610
    // + 8 x 1200^2 / 4) x 355 / 1e6 = 3621 kNm (taken as class 1 here), web term 1200^2 x 8 / 4 x 355
    // / 1e6 = 1022.4 kNm. At V_Ed = 700 kN, above 0.5 V_bw,Rd but below 0.5 V_pl,Rd:
    // rho = (2 x 700 / 765.35 - 1)^2 = 0.68763, M_V,Rd = 3621 - 0.68763 x 1022.4 = 2917.97 kNm.
    // At V_Ed = V_bw,Rd rho = 1 and M_V,Rd = 3621 - 1022.4 = 2598.6 = M_f,Rd (EN 1993-1-5 7.1(1)).
    CheckSection s;
    s.SectionType = 21;
    s.SectClass = 1;
    s.SectH = 1240.0F;
    s.SectB = 300.0F;
    s.SectTf = 20.0F;
    s.SectTw = 8.0F;
    s.SectHw = 1200.0F;
    s.SectMplRd = 3621.0F;
    s.SectMcRd = 3621.0F;
    s.SectMfRd = 2598.6F;
    s.SectVplRd = 1967.6F;
    s.Epsilon = static_cast<float>(std::sqrt(235.0 / 355.0));
    const CheckMaterial m{355.0F, 1.0F, 1.0F, 1.2F, false, false};
    StationArray<float> shear{};
    StationArray<float> moment{};
    shear.fill(700.0F);
    moment.fill(-2500.0F);  // |M| < M_f,Rd: the flange contribution stays in V_Rd only
    SpanCombinationMaxima maxima;
    StationArray<float> momentAlong{};
    StationArray<float> shearAlong{};
    float shown = 0.0F;
    StationWorkingValues working;
    ASSERT_TRUE(CheckSpanStations(SectionFamily::IShape, s, m, {false, 10000.0F, false}, shear, moment, 3,
                                  {maxima, momentAlong, shearAlong, shown, working}));
    EXPECT_NEAR(maxima.All.Rd, 2917.97, 0.05);
    EXPECT_EQ(maxima.All.ShearReduced, -1);

    EXPECT_NEAR(CalcMomentShearInteractionI(s, m, 765.3486F, 765.3486F).MvRd, 2598.6, 0.01);
    // A stocky web keeps V_pl,Rd as the reference: 700 kN < 0.5 x 1967.6, no reduction.
    const ShearResistance stocky{1967.6F, false, 0.0F, 0.0F};
    EXPECT_FLOAT_EQ(InteractionShearResistance(stocky, 1967.6F), 1967.6F);
}

} // namespace
} // namespace zarvel

namespace zarvel {
namespace {

TEST_F(GeneralSpan, HighShearReducesTheMomentResistanceOfTheGeneralProfile)
{
    // EN 1993-1-1 6.2.8: V_pl,Rd = 100 kN, M_c,Rd = 200 kNm. V_Ed = 80 kN > 0.5 V_pl,Rd:
    // rho = (2 x 80 / 100 - 1)^2 = 0.36; with no web geometry the reduced strength (1 - rho) fy acts
    // on the whole section: M_V,Rd = 0.64 x 200 = 128 kNm, usage 100 / 128 = 0.78125.
    // V_Ed = 150 kN (2 x 150 / 100 - 1 = 2): rho is limited to 1, no moment resistance is left,
    // so a station with a moment cannot be given a usage.
    shear.fill(80.0F);
    moment.fill(-100.0F);
    ASSERT_TRUE(Check());
    EXPECT_FLOAT_EQ(maxima.All.Rd, 128.0F);
    EXPECT_FLOAT_EQ(maxima.All.Usage, 0.78125F);
    EXPECT_EQ(maxima.Negative.ShearReduced, -1);
    EXPECT_FLOAT_EQ(maxima.Shear.Usage, 0.8F);

    shear[10] = 150.0F;
    EXPECT_FALSE(Check());
}

} // namespace
} // namespace zarvel
