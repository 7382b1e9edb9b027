// Class limits and the effective web shared by the HSQ beams and the box with unequal flanges.
#include "sections/UnequalFlangeSections.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// eps = 1 (fy = 235): the limits are the plain constants of EN 1993-1-1 Table 5.2. Internal flange
// parts are strict at 33 and 38 and inclusive at 42; outstands and webs are inclusive.
TEST(UnequalFlangeClass, EachLimitFallsOnTheSideItsRuleStates)
{
    struct Case {
        const char* what;
        UnequalFlangeClassCase c;
        int16_t expected;
    };
    // A stocky web in pure bending (alpha = 0.5, psi = -1) that never governs: 36/0.5 = 72.
    const auto web = [](double ratio, double alpha, double dc, double dt) {
        UnequalFlangeClassCase c;
        c.webRatio = ratio;
        c.alpha = alpha;
        c.dc = dc;
        c.dt = dt;
        return c;
    };
    const auto flange = [&web](double internal, double outstand) {
        UnequalFlangeClassCase c = web(10, 0.5, 100, 100);
        c.internalRatio = internal;
        c.hasOutstand = outstand > 0.0;
        c.outstandRatio = outstand;
        return c;
    };
    const Case cases[] = {
        {"internal 33: strict, class 2", flange(33, 0), 2},
        {"internal just below 33", flange(32.99, 0), 1},
        {"internal 38: strict, class 3", flange(38, 0), 3},
        {"internal 42: inclusive, class 3", flange(42, 0), 3},
        {"internal above 42", flange(42.01, 0), 4},
        {"outstand 9: inclusive, class 1", flange(10, 9), 1},
        {"outstand 10: class 2", flange(10, 10), 2},
        {"outstand 14: class 3", flange(10, 14), 3},
        {"outstand above 14", flange(10, 14.01), 4},
        {"web alpha 0.5 at 36/0.5 = 72: class 1", web(72, 0.5, 100, 100), 1},
        {"web alpha 0.5 at 41.5/0.5 = 83: class 2", web(83, 0.5, 100, 100), 2},
        // alpha = 0.6: 396/(13 x 0.6 - 1) = 58.235..., 456/6.8 = 67.06.
        {"web alpha 0.6 at 58.2: class 1", web(58.2, 0.6, 150, 100), 1},
        {"web alpha 0.6 at 67: class 2", web(67, 0.6, 150, 100), 2},
        // psi = -100/150 = -0.6667 > -1: 126/(2 - 0.6667) = 94.5.
        {"web at 126/(2 + psi) = 94.5: class 3", web(94.5, 0.6, 150, 100), 3},
        {"web above 94.5: class 4", web(94.6, 0.6, 150, 100), 4},
        // alpha 0.3, psi = -200/100 = -2: 62 (1 + 2) sqrt(2) = 263.04.
        {"web psi -2 at 263.0: class 3", web(263.0, 0.3, 100, 200), 3},
        {"web psi -2 above 263.04: class 4", web(263.1, 0.3, 100, 200), 4},
        {"no compressed web (alpha 0)", web(500, 0.0, 100, 100), 1},
        {"elastic axis at the compressed web end", web(500, 0.1, 0.0, 300), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyUnequalFlangeCase(c.c, 1.0), c.expected) << c.what;
    }
}

// The web's buckling factor over the stress ratio (EN 1993-1-5 Table 4.1), with a compressed depth
// hc = 100 below an unreduced flange and the web width chosen for psi = -(width - hc)/hc:
// psi 0.5: 8.2/1.55 = 5.290323 (type 25's polynomial 7.81 - 3.145 + 2.445 = 7.11);
// psi -0.5: 7.81 + 3.145 + 2.445 = 13.4; psi -2: 5.98 x 3^2 = 53.82 for both rules.
TEST(UnequalFlangeEffective, WebBucklingFactorFollowsTable41BelowMinusOne)
{
    struct Case {
        double psi;
        WebRule rule;
        double kSigma;
    };
    const Case cases[] = {
        {0.5, WebRule::StressRatio, 8.2 / 1.55}, {0.5, WebRule::AsInternal, 7.11},
        {-0.5, WebRule::StressRatio, 13.4},      {-0.5, WebRule::AsInternal, 13.4},
        {-2.0, WebRule::StressRatio, 53.82},     {-2.0, WebRule::AsInternal, 53.82},
    };
    for (const Case& c : cases) {
        EffectiveCaseInput in;
        in.area = 1000.0;
        in.iy = 1.0e6;
        in.h = 200.0;
        in.d = 100.0;
        in.t = 10.0;
        in.psiWidth = 100.0 * (1.0 - c.psi);
        in.slendernessWidth = 100.0;
        in.tw = 10.0;
        in.webRule = c.rule;
        in.epsilon = 1.0;
        const EffectiveCase r = CalcEffectiveCase(in);
        EXPECT_NEAR(r.psi, c.psi, 1e-12);
        EXPECT_NEAR(r.kSigma, c.kSigma, 1e-9) << c.psi;
        // lambda_w = 10 / (28.4 sqrt(k)) stays below every limit: nothing reduced, Weff = Iy / d.
        EXPECT_NEAR(r.wCompressed, 1.0e4, 1e-2);
    }
}

} // namespace
} // namespace zarvel
