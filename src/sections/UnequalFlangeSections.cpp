// Shared pieces of the closed plate sections with unequal flanges: the record of the plates, the
// per-direction class and effective section, and the resistances of two webs.
#include "sections/UnequalFlangeSections.h"

#include "sections/RolledISections.h"
#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zarvel {

// Fills the gross part of the record that the later class, effective-section and resistance steps
// read. Heights are measured from the underside of the section, so the top fibre is at h - zc.
void SetPlateStackRecord(CurrentSection& s, const UnequalFlangeDimensions& d,
                         std::span<const Plate> plates, float steelDensity)
{
    const PlateSums p = SumPlates(plates);
    s.SectH = d.h;
    s.SectB1 = d.b1;
    s.SectB2 = d.b2;
    s.SectTw = d.tw;
    s.SectTf1 = d.tf1;
    s.SectTf2 = d.tf2;
    s.SectFlangeC = d.c;
    // The minimum of 4 governs up to tw = 10; a 12 mm web gives 4.8.
    s.SectR = ToFloat(std::max(0.4 * d.tw, 4.0));  // weld allowance
    s.SectArea = ToFloat(p.area);
    s.SectMass = ToFloat(static_cast<double>(steelDensity) * p.area * 1.0e-6);
    s.SectZc = ToFloat(p.centroidZ);
    s.SectIy = ToFloat(p.Iy);
    s.SectWelTop = ToFloat(p.Iy / (static_cast<double>(s.SectH) - s.SectZc));
    s.SectWelBottom = ToFloat(p.Iy / s.SectZc);
    // The smaller modulus belongs to the fibre farther from the centroid, which reaches yield
    // first.
    s.SectWelY = s.SectWelBottom < s.SectWelTop ? s.SectWelBottom : s.SectWelTop;
    s.SectZpl = SteppedPlasticAxis(plates, p.area);
    // Taken about the axis stored in the record, so SectWplY and SectZpl always belong together.
    s.SectWplY = ToFloat(PlasticModulusAbout(plates, s.SectZpl));
    s.SectTmax = std::max(std::max(d.tf1, d.tf2), d.tw);
}

// The depth is a separate argument and d.h is not used, so a caller can print a depth other than
// the one in the dimensions.
std::string UnequalFlangeCaptionText(float depth, const UnequalFlangeDimensions& d, char decimalSeparator)
{
    const auto text = [decimalSeparator](float v) { return PlainNumberText(v, decimalSeparator); };
    return text(depth) + "x" + text(d.b1) + "/" + text(d.b2) + "x" + text(d.tw) + "x" + text(d.tf1) + "/" + text(d.tf2);
}

namespace {

// Rounding both sides to 32 bits lets a ratio that exceeds its limit only by double-precision
// noise, such as 42.0000000001 against 42, still count as equal to it.
bool AtMost(double ratio, double limit) { return AsSingle(ratio) <= AsSingle(limit); }
bool Below(double ratio, double limit) { return AsSingle(ratio) < AsSingle(limit); }

int16_t WebClass(const UnequalFlangeClassCase& c, double eps)
{
    const double alpha = c.alpha;
    const double rw = c.webRatio;
    // This return also keeps alpha = 0 and dc = 0 out of the divisions below.
    if (alpha <= 0.0 || c.dc == 0.0) return 1;  // no compressed web
    // The two pairs of limits meet at alpha = 0.5: 396/5.5 and 36/0.5 both give 72 eps for class
    // 1.
    if (alpha > 0.5) {
        if (AtMost(rw, 396.0 * eps / (13.0 * alpha - 1.0))) return 1;
        if (AtMost(rw, 456.0 * eps / (13.0 * alpha - 1.0))) return 2;
    } else {
        if (AtMost(rw, 36.0 * eps / alpha)) return 1;
        if (AtMost(rw, 41.5 * eps / alpha)) return 2;
    }
    // Ratio of the stresses at the two web ends, negative when one end is in tension. An axis at
    // mid-web gives -1 and takes the last formula, with a limit of 124 eps; dc = 200 and dt = 300
    // give -1.5 and about 190 eps.
    const double psi = -c.dt / c.dc;
    if (psi > -1.0) return AtMost(rw, 126.0 * eps / (2.0 + psi)) ? 3 : 4;
    return AtMost(rw, 62.0 * eps * (1.0 - psi) * std::sqrt(-psi)) ? 3 : 4;
}

// With eps = 1 a ratio of exactly 33 is class 2, exactly 38 is class 3 and exactly 42 is still
// class 3. A NaN ratio fails every comparison and ends in class 4.
int16_t InternalFlangeClass(double ratio, double eps)
{
    if (Below(ratio, 33.0 * eps)) return 1;
    if (Below(ratio, 38.0 * eps)) return 2;
    if (AtMost(ratio, 42.0 * eps)) return 3;
    return 4;
}

int16_t OutstandClass(double ratio, double eps)
{
    if (AtMost(ratio, 9.0 * eps)) return 1;
    if (AtMost(ratio, 10.0 * eps)) return 2;
    if (AtMost(ratio, 14.0 * eps)) return 3;
    return 4;
}

// EN 1993-1-5 4.4(2): rho of a plate of slenderness lambda, 1 up to the limit, never above 1.
double PlateReduction(double lambda, double limit, double shift)
{
    if (AsSingle(lambda) <= AsSingle(limit)) return 1.0;
    // The cap is needed just above the limit: for lambda = 0.6731 and shift 0.22 the quotient is
    // 1.00008. A lambda of zero has already returned 1, so it never divides here.
    return std::min(1.0, (lambda - shift) / (lambda * lambda));
}

} // namespace

int16_t ClassifyUnequalFlangeCase(const UnequalFlangeClassCase& c, double epsilon)
{
    int16_t cls = std::max(WebClass(c, epsilon), InternalFlangeClass(c.internalRatio, epsilon));
    if (c.hasOutstand) cls = std::max(cls, OutstandClass(c.outstandRatio, epsilon));
    return cls;
}

// Works in two stages: the flange is reduced first, the axis of that section gives the web's
// stress ratio, and the web reduction then gives the final axis. There is no further iteration; hc
// is not recomputed from the final axis.
EffectiveCase CalcEffectiveCase(const EffectiveCaseInput& in)
{
    EffectiveCase r;
    const double t = in.t, eps = in.epsilon, A = in.area;

    // Compressed flange: internal part (k_sigma 4) and outstands (k_sigma 0.43).
    if (!in.ignoreFlangeBuckling) {
        // The factor 2 is the square root of k_sigma = 4. With eps = 1, internalC = 800 and t =
        // 10, lambda is 80/56.8 = 1.408 and rho 0.599, so about 3207 mm2 is lost below. When
        // flange buckling is ignored both factors keep their default of 1 and nothing is lost.
        r.rhoI = PlateReduction((in.internalC / t) / (28.4 * eps * 2.0), 0.673, 0.22);
        const double lambdaO = (in.outstandC / t) / (28.4 * eps * std::sqrt(0.43));
        r.rhoO = in.outstandRule == OutstandRule::Outstand ? PlateReduction(lambdaO, 0.748, 0.188)
                                                           : PlateReduction(lambdaO, 0.673, 0.22);
    }
    const double lostI = (1.0 - r.rhoI) * in.internalC * t;
    const double lostO = in.outstands * (1.0 - r.rhoO) * in.outstandC * t;
    // The removed strips lie at mid-thickness, t/2 below the compressed fibre.
    const double flangeMoment = (lostI + lostO) * t / 2.0;
    r.a1 = A - lostI - lostO;
    // First moment about the compressed fibre divided by the remaining area; losing compressed
    // flange moves the axis away from that fibre.
    r.e1 = (A * in.d - flangeMoment) / r.a1;

    // Webs: stress ratio over the compressed depth hc, k_sigma of EN 1993-1-5 Table 4.1.
    r.hc = r.e1 - in.webStart;
    // The negated comparison also catches a NaN, and hc is a divisor in the next line.
    if (!(r.hc > 0.0)) r.hc = 1.0;
    // Equals 1 - psiWidth/hc: a width of 360 with hc = 200 gives -0.8. It turns positive when the
    // compressed depth exceeds the width.
    r.psi = -(in.psiWidth - r.hc) / r.hc;
    r.kSigma = InternalElementBucklingFactor(r.psi);
    // The webs ruled as internal plates (type 25) keep the polynomial of -1 <= psi <= 0 above 0 too.
    if (in.webRule == WebRule::AsInternal && r.psi > 0.0) r.kSigma = 7.81 - 6.29 * r.psi + 9.78 * r.psi * r.psi;
    r.lambdaW = (in.slendernessWidth / in.tw) / (28.4 * eps * std::sqrt(r.kSigma));
    if (!in.ignoreWebBuckling) {
        if (in.webRule == WebRule::StressRatio) {
            // For a positive psiWidth psi stays below 1, so the root's argument stays above 0.03.
            // At psi = -0.8 the limit is 0.5 + 0.359 = 0.859.
            const double limit = 0.5 + std::sqrt(0.085 - 0.055 * r.psi);
            r.rhoW = AsSingle(r.lambdaW) <= AsSingle(limit)
                         ? 1.0
                         : std::min(1.0, (r.lambdaW - 0.055 * (3.0 + r.psi)) / (r.lambdaW * r.lambdaW));
        } else {
            r.rhoW = PlateReduction(r.lambdaW, 0.673, 0.22);
        }
    }
    const double hole = (1.0 - r.rhoW) * r.hc;  // height of the ineffective zone of each web
    const double holeArea = 2.0 * in.tw * hole;
    // Centre of the hole below the compressed fibre. With e1 = 225, hc = 200 and rhoW = 0.7 the
    // hole is 60 high and centred at 225 - 84 - 30 = 111, so it runs from 81 to 141.
    const double holeDepth = r.e1 - 0.6 * r.rhoW * r.hc - hole / 2.0;
    r.aEff = r.a1 - holeArea;
    r.e = (A * in.d - holeArea * holeDepth - flangeMoment) / r.aEff;

    // Second moment about the compressed fibre, less the holes, then about the effective axis.
    const double tCube = t * t * t;
    // The gross Iy is moved to the compressed fibre, then each removed part is taken off with its
    // own inertia plus its area times its distance squared. With no reduction the next line
    // returns exactly the gross Iy, apart from rounding.
    const double iFibre = in.iy + A * in.d * in.d - (2.0 * in.tw * hole * hole * hole / 12.0 + holeArea * holeDepth * holeDepth) -
                          ((1.0 - r.rhoI) * in.internalC * tCube / 12.0 + lostI * t * t / 4.0) -
                          (in.outstands * (1.0 - r.rhoO) * in.outstandC * tCube / 12.0 + lostO * t * t / 4.0);
    r.iEff = iFibre - r.aEff * r.e * r.e;
    r.wCompressed = ToFloat(r.iEff / r.e);
    r.wOther = ToFloat(r.iEff / (in.h - r.e));
    return r;
}

// Leaves d, t, the outstand, webStart and the web widths at zero. The caller must set them for its
// direction before CalcEffectiveCase, which divides by t.
EffectiveCaseInput EffectiveCaseOfRecord(const CurrentSection& s)
{
    EffectiveCaseInput in;
    in.area = s.SectArea;
    in.iy = s.SectIy;
    in.h = s.SectH;
    in.internalC = s.SectFlangeC1;
    in.tw = s.SectTw;
    in.epsilon = s.Epsilon;
    in.ignoreFlangeBuckling = s.IgnoreFlangeBuckling;
    in.ignoreWebBuckling = s.IgnoreWebBuckling;
    return in;
}

void SetUnequalFlangeMoments(CurrentSection& s, const DesignSettings& d)
{
    const double fy = d.YieldStrength, gM0 = d.GammaM0;
    const double hw = s.SectHw, tw = s.SectTw;
    s.SectMelRd = ToFloat(fy * s.SectWelY / gM0 / 1.0e6);
    s.SectMplRd = ToFloat(s.SectWplY * fy / gM0 / 1.0e6);
    // Each web's elastic modulus is tw hw^2 / 6. For tw = 10 and hw = 300 the two webs make 300000
    // mm3, which at fy = 355 and gM0 = 1 takes 106.5 kNm off the elastic resistance.
    s.SectMfRd = ToFloat(static_cast<double>(s.SectMelRd) - 2.0 * (tw * hw * hw / 6.0) * fy / gM0 / 1.0e6);
    s.SectWeffMinTopCompressed =
        s.SectWeffYtTopCompressed < s.SectWeffYbTopCompressed ? s.SectWeffYtTopCompressed : s.SectWeffYbTopCompressed;
    s.SectMeffRdTopCompressed = ToFloat(s.SectWeffMinTopCompressed * fy / gM0 / 1.0e6);
    s.SectWeffMinBottomCompressed = s.SectWeffYtBottomCompressed < s.SectWeffYbBottomCompressed
                                        ? s.SectWeffYtBottomCompressed
                                        : s.SectWeffYbBottomCompressed;
    s.SectMeffRdBottomCompressed = ToFloat(s.SectWeffMinBottomCompressed * fy / gM0 / 1.0e6);
}

void SetPerDirectionDesign(CurrentSection& s)
{
    const auto choose = [&s](int16_t cls, float weffMin, float meffRd, float& w, float& mcRd) {
        // With elastic design, classes 1 and 2 fall through to the elastic branch; class 4 uses
        // the effective modulus in either case.
        if (cls <= 2 && !s.ElasticDesign) {
            w = s.SectWplY;
            mcRd = s.SectMplRd;
        } else if (cls == 4) {
            w = weffMin;
            mcRd = meffRd;
        } else {
            w = s.SectWelY;
            mcRd = s.SectMelRd;
        }
    };
    choose(s.SectClassTopCompressed, s.SectWeffMinTopCompressed, s.SectMeffRdTopCompressed,
           s.SectWDesignTopCompressed, s.SectMcRdTopCompressed);
    choose(s.SectClassBottomCompressed, s.SectWeffMinBottomCompressed, s.SectMeffRdBottomCompressed,
           s.SectWDesignBottomCompressed, s.SectMcRdBottomCompressed);
}

void SetTwoWebShear(CurrentSection& s, const DesignSettings& d)
{
    const double fy = d.YieldStrength, gM0 = d.GammaM0, gM1 = d.GammaM1, eta = d.Eta;
    const double hw = s.SectHw, tw = s.SectTw, eps = s.Epsilon;
    const double sqrt3 = std::sqrt(3.0);
    double av = 0.0;
    if (AsSingle(hw / tw) < AsSingle(72.0 * eps / eta)) {
        av = 2.0 * eta * hw * tw;
        s.SectVcRd = ToFloat(fy / sqrt3 * av / gM0 / 1000.0);
    } else {
        const double lambdaW = hw / (86.4 * eps * tw);
        // The reduction factor is capped at eta, which is why the shear area below leaves eta out.
        // At hw/tw = 72 with eps = eta = 1, lambdaW is 0.833 and chiW 0.996, close to the plastic
        // branch.
        const double chiW = lambdaW < 0.83 / eta ? eta : 0.83 / lambdaW;
        av = 2.0 * hw * tw;
        s.SectVcRd = ToFloat(av * chiW * fy / sqrt3 / gM1 / 1000.0);
    }
    s.SectShearArea = ToFloat(av);
    s.SectVplRd = ToFloat(av * fy / (sqrt3 * gM0) / 1000.0);
}

// Call it after the moment, design and shear steps, since it reads their results; one infinity or
// NaN is enough for false.
bool HasFiniteUnequalFlangeResults(const CurrentSection& s)
{
    for (float v : {s.SectWelY, s.SectWplY, s.SectZpl, s.SectMfRd, s.SectMelRd, s.SectMplRd,
                    s.SectWeffYtTopCompressed, s.SectWeffYbTopCompressed, s.SectWeffYtBottomCompressed,
                    s.SectWeffYbBottomCompressed, s.SectMeffRdTopCompressed, s.SectMeffRdBottomCompressed,
                    s.SectMcRdTopCompressed, s.SectMcRdBottomCompressed, s.SectWDesignTopCompressed,
                    s.SectWDesignBottomCompressed, s.SectVcRd, s.SectVplRd, s.SectShearArea, s.SectMass,
                    s.SectSurface, s.SectHsqFlangeLoadFactor}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

} // namespace zarvel
