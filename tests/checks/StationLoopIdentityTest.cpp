// The station loop against the station-by-station loop it replaced: every section family (rolled and
// welded I, channels, hollow sections and the welded box, unequal flanges, HSQ and the unequal box,
// tube, general profile), stocky and slender webs with and without stiffeners, classes 1 to 4,
// plastic and elastic design, moment and shear diagrams that reach the shear reduction and the
// flange resistance, ties, zero moments, and forces or resistances that stop the span part way.
// Every target (maxima, usages along the beam, the shear resistance shown, the working values) must
// match the old loop to the last bit after every combination of a run of combinations.
//
// The namespace `previous` below is the old loop with the resistances it called, kept word for word
// from the code before the loop was restructured into passes over the stations; only the leaf
// formulae (kTau, lambdaW, chiW, Vbw, V_bRd,max, the web deduction, ToCheckFloat) are shared.
#include "checks/StationLoop.h"

#include "checks/FloatValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zarvel {
namespace {
namespace previous {

// Gives rho = (2 V_Ed / V_Rd - 1)^2 once the shear exceeds half the resistance. With V_Ed = 1200
// and V_Rd = 1574 the half is 787, the ratio 0.5248 and rho 0.2754.
ShearReduction ShearReductionFactor(float vEd, float vplRd)
{
    const float half = ToCheckFloat(static_cast<double>(vplRd) * 0.5);
    // A shear of exactly half gives no reduction. The negated comparison also sends a NaN on
    // either side down this path.
    if (!(half < vEd)) {
        return {0.0F, false};
    }
    const double ratio = 2.0 * static_cast<double>(vEd) / static_cast<double>(vplRd) - 1.0;
    const double rho = ratio * ratio;
    // Above the full shear resistance the square would exceed 1; the limit keeps the deduction at
    // no more than the whole web. A zero or negative resistance ends here too, with rho = 1 for a
    // positive shear.
    return {rho > 1.0 ? 1.0F : ToCheckFloat(rho), true};
}

// Subtracts the web's share, scaled by rho, from the unreduced resistance. The divisor 4 belongs
// to the plastic modulus hw^2 tw / 4 and 6 to the elastic one, so it has to go with the matching
// base resistance.
double ReducedDoublySymmetric(const CheckSection& s, const CheckMaterial& m, int webs, float rho)
{
    if (s.SectClass <= 2 && !m.ElasticDesign) {
        return s.SectMplRd - WebShearDeduction(webs, rho, s.SectHw, s.SectTw, 4, m.YieldStrength, m.GammaM0);
    }
    const double elastic = WebShearDeduction(webs, rho, s.SectHw, s.SectTw, 6, m.YieldStrength, m.GammaM0);
    // Elastic design moves classes 1 and 2 to the elastic value below, but class 4 keeps its
    // effective resistance either way.
    if (s.SectClass == 4) {
        return s.SectMeffRd - elastic;
    }
    return s.SectMelRd - elastic;
}

// Rounds to the check's float first and compares afterwards; comparing in double could change the
// last bit. The reduced flag is passed on even when the cap decides the value.
BendingResistance CappedAtMcRd(const CheckSection& s, double mvRd, bool reduced)
{
    float value = ToCheckFloat(mvRd);
    if (value > s.SectMcRd) {
        value = s.SectMcRd;
    }
    return {value, reduced};
}

// Here the class and the effective resistance depend on the sign of the moment: a negative one
// takes the top-compressed values, a positive one the bottom-compressed values. The caller must
// pass the class that belongs to the same sign.
double ReducedUnequalFlanges(const CheckSection& s, const CheckMaterial& m, int webs, float rho,
                             int16_t compressedClass, float mEd)
{
    const double elastic = WebShearDeduction(webs, rho, s.SectHw, s.SectTw, 6, m.YieldStrength, m.GammaM0);
    if (compressedClass == 4 && mEd < 0.0F) {
        return s.SectMeffRdTopCompressed - elastic;
    }
    if (compressedClass == 4 && mEd > 0.0F) {
        return s.SectMeffRdBottomCompressed - elastic;
    }
    if (compressedClass <= 2 && !m.ElasticDesign) {
        return s.SectMplRd - WebShearDeduction(webs, rho, s.SectHw, s.SectTw, 4, m.YieldStrength, m.GammaM0);
    }
    return s.SectMelRd - elastic;
}

BendingResistance InteractionI(const CheckSection& section, const CheckMaterial& material, float vEd, float vRefRd)
{
    const ShearReduction r = ShearReductionFactor(vEd, vRefRd);
    return CappedAtMcRd(section, ReducedDoublySymmetric(section, material, 1, r.rho), r.reduced);
}

BendingResistance InteractionRhs(const CheckSection& section, const CheckMaterial& material, float vEd, float vRefRd)
{
    const ShearReduction r = ShearReductionFactor(vEd, vRefRd);
    return CappedAtMcRd(section, ReducedDoublySymmetric(section, material, 2, r.rho), r.reduced);
}

// Unlike the doubly symmetric sections, this result is not capped at SectMcRd.
BendingResistance InteractionMonoI(const CheckSection& section, const CheckMaterial& material, int16_t compressedClass,
                                   float mEd, float vEd, float vRefRd)
{
    const ShearReduction r = ShearReductionFactor(vEd, vRefRd);
    return {ToCheckFloat(ReducedUnequalFlanges(section, material, 1, r.rho, compressedClass, mEd)), r.reduced};
}

BendingResistance InteractionHsq(const CheckSection& section, const CheckMaterial& material, int16_t compressedClass,
                                 float mEd, float vEd, float vRefRd)
{
    const ShearReduction r = ShearReductionFactor(vEd, vRefRd);
    float mvRd = ToCheckFloat(ReducedUnequalFlanges(section, material, 2, r.rho, compressedClass, mEd));
    // Type 27 has no flange-load factor, and the setting can drop it for the others. The value is
    // rounded before and after the multiplication, and both roundings count for the last bit.
    // Example: 2100 x 0.93 = 1953 kNm.
    if (section.SectionType != 27 && !material.FlangeLoadingIgnored) {
        mvRd = ToCheckFloat(static_cast<double>(section.SectHsqFlangeLoadFactor) * mvRd);
    }
    return {mvRd, r.reduced};
}

// A tube has no separate web to deduct, so the whole resistance shrinks by 1 - rho and reaches
// zero at rho = 1.
BendingResistance InteractionTube(const CheckSection& section, float vEd, float vRefRd)
{
    const ShearReduction r = ShearReductionFactor(vEd, vRefRd);
    return {ToCheckFloat((1.0 - r.rho) * static_cast<double>(section.SectMcRd)), r.reduced};
}

// Shear carried by the flanges, in kN. For a flange 300 x 20, web 960 x 8, a = 800 and 355 N/mm2,
// c = 220.8 mm and the part is 192.9 kN without moment; at half of mfRd the factor 0.75 leaves
// 144.7 kN.
double Vbf(double bf, double tf, double tw, double hw, double a, float fy, float gammaM1, double mEd, double mfRd)
{
    // A moment that uses up the flanges leaves nothing for shear. The tests on the dimensions also
    // keep c from becoming zero through the spacing, and the negated comparison catches a NaN
    // moment.
    if (!(std::abs(mEd) < mfRd) || a <= 0.0 || bf <= 0.0 || tf <= 0.0) {
        return 0.0;
    }
    const double c = a * (0.25 + 1.6 * bf * tf * tf / (tw * hw * hw));
    const double ratio = mEd / mfRd;
    return bf * tf * tf * fy / c / gammaM1 * (1.0 - ratio * ratio) / 1000.0;
}

struct ContributingFlange {
    double bf = 0.0;
    double tf = 0.0;
};

// The flange with the smaller area governs, and a tie goes to flange 2. For 250 x 16 = 4000
// against 300 x 20 = 6000 mm2 flange 1 is taken.
ContributingFlange SmallerFlange(const CheckSection& s)
{
    if (s.SectTf2 * s.SectB2 > s.SectTf1 * s.SectB1) {
        return {s.SectB1, s.SectTf1};
    }
    return {s.SectB2, s.SectTf2};
}

// Common path of the I, hollow, unequal-flange and HSQ sections. The wrappers below supply the
// number of webs, the shear area and the flange; a null flange means there is no flange part.
ShearResistance ShearBucklingResistance(const CheckSection& s, const CheckMaterial& m, const WebStiffening& web,
                                        int webs, double shearArea, const ContributingFlange* flange,
                                        int sidesPerWeb, float mEd)
{
    // A stocky web keeps the plastic resistance. Shear area and web part are then zero
    // placeholders, so readers must look at the buckling flag first. With S355 and eta 1.2 the
    // limit is 48.8: hw / tw = 40 returns here, 120 goes on.
    if (IsStockyWeb(s.SectHw, s.SectTw, s.Epsilon, m.Eta)) {
        return {s.SectVplRd, false, 0.0F, 0.0F};
    }
    const double hw = s.SectHw;
    const double tw = s.SectTw;
    const double a = web.WebStiffenerSpacing;
    // Needs both the flag and a positive spacing; otherwise the web counts as one unstiffened
    // panel.
    const bool panels = web.HasWebStiffeners && a > 0.0;
    const double lambda = panels ? lambdaWStiffened(hw, tw, s.Epsilon, kTau(a, hw))
                                 : lambdaWUnstiffened(hw, tw, s.Epsilon);
    const float chi = chiW(lambda, m.Eta, web.RigidEndPost);
    const double webPart = Vbw(shearArea, chi, m.YieldStrength, m.GammaM1);
    double flangePart = 0.0;
    if (flange != nullptr) {
        const double bf = FlangeContributionWidth(flange->bf, flange->tf, tw, s.Epsilon, webs, sidesPerWeb);
        // The flange part takes the spacing as given, even when the stiffener flag is off. The
        // beam with a spacing but no stiffeners covers exactly this combination.
        flangePart = Vbf(bf, flange->tf, tw, hw, a, m.YieldStrength, m.GammaM1, mEd, s.SectMfRd);
    }
    // The sum is rounded before it meets the cap, which is still a double. The web part is
    // returned separately and uncapped, because the bending interaction needs it without the
    // flanges.
    float vRd = ToCheckFloat(webPart + flangePart);
    const double vMax = VbRdMax(webs, m.Eta, m.YieldStrength, hw, tw, m.GammaM1);
    if (vRd > vMax) {
        vRd = ToCheckFloat(vMax);
    }
    return {vRd, true, ToCheckFloat(shearArea), ToCheckFloat(webPart)};
}

// Resistance that the bending interaction measures V_Ed against: the smaller of web part and
// plastic resistance, without the flange part. For the unstiffened 960 x 8 web with a non-rigid
// end post it is about 765 kN instead of 1574, so the reduction starts near 383 kN.
float InteractionShearResistance(const ShearResistance& shear, float vplRd)
{
    if (shear.buckling && shear.webContribution < vplRd) {
        return shear.webContribution;
    }
    return vplRd;
}

ShearResistance ShearI(const CheckSection& section, const CheckMaterial& material, const WebStiffening& web, float mEd)
{
    const ContributingFlange flange{section.SectB, section.SectTf};
    // A channel's flange projects from one side of the web only, which halves the outstand that
    // may contribute.
    const int sides = IsChannelType(section.SectionType) ? 1 : 2;
    const double av = static_cast<double>(section.SectHw) * section.SectTw;
    return ShearBucklingResistance(section, material, web, 1, av, &flange, sides, mEd);
}

// The welded box, type 23, counts its two webs; the other hollow sections take A h / (b + h), for
// example 19680 x 1000 / 1300 = 15138 mm2. Without a flange part the moment plays no role, hence
// the zero.
ShearResistance ShearRhs(const CheckSection& section, const CheckMaterial& material, const WebStiffening& web)
{
    const double av = section.SectionType == 23
                          ? 2.0 * section.SectHw * section.SectTw
                          : static_cast<double>(section.SectArea) * section.SectH / (section.SectB + section.SectH);
    return ShearBucklingResistance(section, material, web, 2, av, nullptr, 2, 0.0F);
}

ShearResistance ShearMonoI(const CheckSection& section, const CheckMaterial& material, const WebStiffening& web,
                           float mEd)
{
    const ContributingFlange flange = SmallerFlange(section);
    const double av = static_cast<double>(section.SectHw) * section.SectTw;
    return ShearBucklingResistance(section, material, web, 1, av, &flange, 2, mEd);
}

ShearResistance ShearHsq(const CheckSection& section, const CheckMaterial& material, const WebStiffening& web,
                         float mEd)
{
    const ContributingFlange flange = SmallerFlange(section);
    const double av = 2.0 * section.SectHw * section.SectTw;
    return ShearBucklingResistance(section, material, web, 2, av, &flange, 2, mEd);
}

struct StationResistance {
    // False when there is no moment whose sign could select a class; the loop then leaves the
    // moment records and SectMvRd untouched.
    bool hasBending = true;
    BendingResistance bending;
    ShearResistance shear;
};

// Works in two steps because bending depends on shear: the first switch finds the shear
// resistance, the second reduces the moment resistance with the reference value taken from it.
StationResistance At(SectionFamily family, const CheckSection& s, const CheckMaterial& m, const WebStiffening& web,
                     float vEd, float mSigned)
{
    StationResistance r;
    const float mAbs = std::abs(mSigned);
    switch (family) {
    case SectionFamily::IShape:
        r.shear = ShearI(s, m, web, mAbs);
        break;
    case SectionFamily::Hollow:
        r.shear = ShearRhs(s, m, web);
        break;
    case SectionFamily::MonoI:
        r.shear = ShearMonoI(s, m, web, mAbs);
        break;
    case SectionFamily::Hsq:
        r.shear = ShearHsq(s, m, web, mAbs);
        break;
    case SectionFamily::Tube:
        r.shear.VRd = s.SectVplRd;
        break;
    case SectionFamily::General:
        r.shear.VRd = s.SectVRd;
        break;
    case SectionFamily::None:
        break;
    }
    // The qualifier pins the call to this namespace's copy, since argument-dependent lookup also
    // searches zarvel, where the argument types are declared.
    const float vRef = previous::InteractionShearResistance(r.shear, s.SectVplRd);
    switch (family) {
    case SectionFamily::IShape:
        r.bending = InteractionI(s, m, vEd, vRef);
        break;
    case SectionFamily::Hollow:
        r.bending = InteractionRhs(s, m, vEd, vRef);
        break;
    case SectionFamily::MonoI:
    case SectionFamily::Hsq: {
        // Both +0.0 and -0.0 compare equal to zero, so neither counts as a moment.
        r.hasBending = mSigned != 0.0F;
        if (r.hasBending) {
            const int16_t cls = mSigned < 0.0F ? s.SectClassTopCompressed : s.SectClassBottomCompressed;
            r.bending = family == SectionFamily::MonoI ? InteractionMonoI(s, m, cls, mSigned, vEd, vRef)
                                                       : InteractionHsq(s, m, cls, mSigned, vEd, vRef);
        }
        break;
    }
    case SectionFamily::Tube:
        r.bending = InteractionTube(s, vEd, vRef);
        break;
    case SectionFamily::General: {
        // The general profile uses its given SectVRd as reference, not vRef, which was derived
        // from SectVplRd.
        const ShearReduction shearReduction = ShearReductionFactor(vEd, s.SectVRd);
        r.bending = {ToCheckFloat((1.0 - shearReduction.rho) * static_cast<double>(s.SectMvRd)), shearReduction.reduced};
        break;
    }
    case SectionFamily::None:
        break;
    }
    return r;
}

void TakeMoment(MomentMaximum& record, float usage, int station, float mAbs, const BendingResistance& b)
{
    // The last of several equal usages wins, so on a plateau the recorded point is its far end. A
    // usage of zero is enough to replace a record that is still at zero.
    if (usage >= record.Usage) {
        record = {usage, static_cast<float>(station), mAbs, b.MvRd, static_cast<int16_t>(b.reduced ? -1 : 0)};
    }
}

// Rejects NaN, infinity, zero and negative values alike, so it can guard the divisions below.
bool IsPositive(float value) { return std::isfinite(value) && value > 0.0F; }

// Maxima belong to one combination and are reset per call, while the usages along the beam grow
// over all calls. A return of false does not roll back: whatever was written before the stop
// stays, and the comparison covers it.
bool CheckSpanStations(SectionFamily family, const CheckSection& section, const CheckMaterial& material,
                       const WebStiffening& web, const StationArray<float>& shear, const StationArray<float>& moment,
                       int stationCount, const SpanCheckTargets& t)
{
    // Comes before the argument test, so that a refused call also clears the maxima of the
    // preceding combination.
    t.maxima = SpanCombinationMaxima{};
    if (family == SectionFamily::None || stationCount < 1 || stationCount > MaxStations) {
        return false;
    }
    for (int j = 1; j <= stationCount; ++j) {
        const float vEd = std::abs(shear[j]);
        const float mSigned = moment[j];
        // Tested before anything is stored for this station; the working values still describe the
        // station before it.
        if (!std::isfinite(vEd) || !std::isfinite(mSigned)) {
            return false;
        }
        const float mAbs = std::abs(mSigned);
        const StationResistance r = At(family, section, material, web, vEd, mSigned);
        // Stored before the resistances are judged, so a station that stops the span still leaves
        // its shear force behind.
        t.working.SectVEd = vEd;
        t.working.StationChecked = true;

        float usage = 0.0F;
        if (r.hasBending) {
            t.working.SectMvRd = r.bending.MvRd;
            // Without a moment the resistance is not judged, so an exhausted section can pass a
            // station where the moment is zero.
            if (mAbs > 0.0F && !IsPositive(r.bending.MvRd)) {
                return false;
            }
            usage = mAbs > 0.0F ? ToCheckFloat(static_cast<double>(mAbs) / r.bending.MvRd) : 0.0F;
            TakeMoment(t.maxima.All, usage, j, mAbs, r.bending);
            // A zero moment enters the overall record at most, never one of the two signed ones.
            if (mSigned < 0.0F) {
                TakeMoment(t.maxima.Negative, usage, j, mAbs, r.bending);
            } else if (mSigned > 0.0F) {
                TakeMoment(t.maxima.Positive, usage, j, mAbs, r.bending);
            }
        }
        if (t.usageMomentAlongBeam[j] <= usage) {
            t.usageMomentAlongBeam[j] = usage;
        }

        // This stop comes after the moment part, so the station's moment is already in the maxima
        // while its shear is not.
        if (!IsPositive(r.shear.VRd)) {
            return false;
        }
        t.working.SectVRd = r.shear.VRd;
        // Only a buckling web sets the area. On other stations the last value and its flag remain,
        // also from an earlier combination.
        if (r.shear.buckling) {
            t.working.SectShearArea = r.shear.shearArea;
            t.working.ShearAreaSet = true;
        }
        const float shearUsage = ToCheckFloat(static_cast<double>(vEd) / r.shear.VRd);
        // The strict comparison keeps the first of equal stations, the opposite of the moment
        // record, and leaves the record untouched when there is no shear at all. The displayed
        // resistance follows this maximum and so keeps its old value in that case.
        if (shearUsage > t.maxima.Shear.Usage) {
            t.maxima.Shear = {shearUsage, static_cast<float>(j), vEd, r.shear.VRd};
            t.shearResistanceShown = r.shear.VRd;
        }
        if (t.usageShearAlongBeam[j] < shearUsage) {
            t.usageShearAlongBeam[j] = shearUsage;
        }
    }
    return true;
}

} // namespace previous

// One beam of the table: the section with its family, material and web stiffening.
struct Beam {
    std::string name;
    SectionFamily family = SectionFamily::IShape;
    CheckSection section;
    // Positional values: 355 N/mm2, both partial factors 1.0 and eta 1.2, with both switches off.
    // Single beams turn a switch on where they need it.
    CheckMaterial material{355.0F, 1.0F, 1.0F, 1.2F, false, false};
    WebStiffening web;
};

// Welded I 1000 x 300 x 20 / 8 (hw / tw = 120 in S355: the web buckles in shear); the resistances
// are round values of the right size, the loop takes them as given.
CheckSection SlenderI(int16_t type, int16_t sectionClass)
{
    CheckSection s;
    s.SectionType = type;
    s.SectH = 1000.0F;
    s.SectB = 300.0F;
    s.SectTf = 20.0F;
    s.SectTw = 8.0F;
    s.SectHw = 960.0F;
    s.SectArea = 19680.0F;
    // Flange 1 is the smaller one, 4000 against 6000 mm2, so it supplies the flange part of the
    // unequal sections.
    s.SectB1 = 250.0F;
    s.SectTf1 = 16.0F;
    s.SectB2 = 300.0F;
    s.SectTf2 = 20.0F;
    s.SectClass = sectionClass;
    s.SectClassTopCompressed = sectionClass;
    // Stays at 2 whatever the argument, so with sectionClass 4 the sign of the moment switches
    // between the effective resistance of 2100 and the plastic one of 2650 kNm.
    s.SectClassBottomCompressed = 2;
    s.SectMplRd = 2650.0F;
    s.SectMelRd = 2330.0F;
    s.SectMeffRd = 2210.0F;
    // Has to follow the class, because the cap on the doubly symmetric sections compares with it.
    s.SectMcRd = sectionClass <= 2 ? 2650.0F : sectionClass == 3 ? 2330.0F : 2210.0F;
    s.SectMeffRdTopCompressed = 2100.0F;
    s.SectMeffRdBottomCompressed = 2250.0F;
    s.SectMfRd = 2080.0F;
    s.SectVplRd = 1574.0F;
    s.SectMvRd = 2650.0F;
    s.SectVRd = 1574.0F;
    s.SectHsqFlangeLoadFactor = 0.93F;
    s.Epsilon = static_cast<float>(std::sqrt(235.0 / 355.0));
    return s;
}

// A stocky section of the same size (hw / tw = 40).
CheckSection StockyI(int16_t type)
{
    CheckSection s = SlenderI(type, 1);
    s.SectTw = 24.0F;
    // Three times the slender value, as the web is three times as thick: 24 against 8 mm.
    s.SectVplRd = 4722.0F;
    s.SectVRd = 4722.0F;
    return s;
}

std::vector<Beam> Beams()
{
    std::vector<Beam> beams;
    // The returned pointer is good only until the next add, because push_back may move the
    // elements. Adjust the beam before adding another.
    const auto add = [&](std::string name, SectionFamily family, CheckSection s) {
        Beam b;
        b.name = std::move(name);
        b.family = family;
        b.section = s;
        beams.push_back(b);
        return &beams.back();
    };
    add("stocky rolled I", SectionFamily::IShape, StockyI(4));
    add("stocky rolled I, elastic", SectionFamily::IShape, StockyI(4))->material.ElasticDesign = true;
    for (int16_t cls : {1, 3, 4}) {
        add("slender welded I class " + std::to_string(cls), SectionFamily::IShape, SlenderI(21, cls));
    }
    Beam* stiffened = add("welded I, stiffeners at 1500, rigid end post", SectionFamily::IShape, SlenderI(21, 1));
    stiffened->web = {true, 1500.0F, true};
    stiffened = add("welded I, stiffeners at 800", SectionFamily::IShape, SlenderI(21, 3));
    stiffened->web = {true, 800.0F, false};
    add("welded I, spacing without stiffeners", SectionFamily::IShape, SlenderI(21, 1))->web = {false, 2000.0F, true};
    add("slender channel", SectionFamily::IShape, SlenderI(5, 1))->web = {true, 1200.0F, false};
    add("rolled hollow section", SectionFamily::Hollow, StockyI(7));
    add("slender welded box", SectionFamily::Hollow, SlenderI(23, 3))->web = {true, 900.0F, true};
    add("slender cold-formed hollow, class 4", SectionFamily::Hollow, SlenderI(8, 4));
    add("mono-symmetric I, stocky", SectionFamily::MonoI, StockyI(22));
    add("mono-symmetric I, slender, top class 4", SectionFamily::MonoI, SlenderI(22, 4));
    Beam* mono = add("mono-symmetric I, slender, elastic", SectionFamily::MonoI, SlenderI(22, 1));
    mono->material.ElasticDesign = true;
    mono->web = {true, 1100.0F, true};
    add("HSQ, slender", SectionFamily::Hsq, SlenderI(24, 4))->web = {true, 1000.0F, false};
    add("HSQ, flange loading ignored", SectionFamily::Hsq, SlenderI(25, 3))->material.FlangeLoadingIgnored = true;
    add("unequal box", SectionFamily::Hsq, SlenderI(27, 1));
    add("HSQ, stocky", SectionFamily::Hsq, StockyI(24));
    add("tube", SectionFamily::Tube, StockyI(31));
    add("general profile", SectionFamily::General, StockyI(41));
    // Resistances that run out: the reduced moment resistance of a class 4 web falls below zero
    // at high shear, the general profile has none left at rho = 1, a shear resistance of zero.
    CheckSection weak = SlenderI(21, 4);
    weak.SectMeffRd = 700.0F;
    weak.SectMcRd = 700.0F;
    add("welded I whose reduced resistance runs out", SectionFamily::IShape, weak);
    CheckSection weakMono = SlenderI(22, 4);
    weakMono.SectMeffRdTopCompressed = 600.0F;
    add("mono-symmetric I whose reduced resistance runs out", SectionFamily::MonoI, weakMono);
    CheckSection noShear = StockyI(41);
    noShear.SectVRd = 0.0F;
    add("general profile without shear resistance", SectionFamily::General, noShear);
    CheckSection negativeShear = StockyI(4);
    // The moment part still yields a positive resistance here, so the span stops at the shear test
    // of its first station with a moment already recorded.
    negativeShear.SectVplRd = -10.0F;
    add("rolled I with a negative shear resistance", SectionFamily::IShape, negativeShear);
    return beams;
}

// A small deterministic generator, so that a failure names a case that can be run again.
class Generator {
public:
    // An xorshift state of zero would stay zero forever; the added 1 gives seed 0 a usable state.
    explicit Generator(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    double Uniform()  // [0, 1)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // Keeps the upper 53 bits, which a double holds exactly, so the result cannot round up to
        // 1 and Below(n) stays within 0 to n - 1.
        return static_cast<double>(state_ >> 11) * 0x1.0p-53;
    }
    int Below(int n) { return static_cast<int>(Uniform() * n); }

private:
    uint64_t state_;
};

// Shear and moment diagrams scaled to the beam's resistances: smooth diagrams with supports, flat
// plateaus that tie, exact zeros, signed zeros, and now and then a force that is not a number.
void FillDiagrams(Generator& g, const CheckSection& s, int count, StationArray<float>& shear,
                  StationArray<float>& moment)
{
    // Falls back to 1000 when the resistance is zero, since the peak is a divisor further down,
    // and takes the magnitude of a negative one.
    const double vScale = std::abs(s.SectVplRd) > 0.0F ? std::abs(s.SectVplRd) : 1000.0;
    const double mScale = s.SectMfRd;
    // Peaks run from 0.2 to 1.3 times the shear resistance and from 0.2 to 1.5 times the flange
    // moment, so both sides of the half-shear and flange limits are reached.
    const double vPeak = vScale * (0.2 + 1.1 * g.Uniform());
    const double mPeak = mScale * (0.2 + 1.3 * g.Uniform());
    const int shape = g.Below(4);
    // Fills index 0 as well. A loop that strayed outside 1 to count would pick up a huge force and
    // show it in the results.
    shear.fill(1.0e30F);  // stations beyond the count are never read
    moment.fill(-1.0e30F);
    for (int j = 1; j <= count; ++j) {
        // A single station lies at midspan, which also avoids dividing by zero.
        const double x = count > 1 ? (j - 1.0) / (count - 1.0) : 0.5;
        double v = vPeak * (1.0 - 2.0 * x);
        // Shape 1 shifts the parabola down by 0.6, giving -0.6 at the supports and 0.4 at midspan,
        // so one span holds moments of both signs.
        double m = mPeak * (4.0 * x * (1.0 - x) - (shape == 1 ? 0.6 : 0.0));
        if (shape == 2) {
            v = vPeak * (g.Uniform() - 0.5) * 2.0;
            m = mPeak * (g.Uniform() - 0.5) * 2.0;
        } else if (shape == 3) {
            // Rounding to quarters of the shear peak and thirds of the moment peak gives
            // neighbouring stations equal forces, which exposes any change in how ties are
            // settled.
            v = std::round(v / vPeak * 4.0) * vPeak / 4.0;  // plateaus
            m = std::round(m / mPeak * 3.0) * mPeak / 3.0;
        }
        shear[j] = static_cast<float>(v);
        moment[j] = static_cast<float>(m);
    }
    if (g.Below(5) == 0) {
        moment[1 + g.Below(count)] = 0.0F;
        moment[1 + g.Below(count)] = -0.0F;
        shear[1 + g.Below(count)] = -0.0F;
    }
    if (g.Below(12) == 0) {
        const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
        StationArray<float>& target = g.Below(2) == 0 ? shear : moment;
        target[1 + g.Below(count)] = bad[g.Below(3)];
    }
}

// Comparing bit patterns tells +0.0 from -0.0 and lets identical NaNs match, neither of which ==
// on floats would do.
uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

// The targets of one implementation over a run of combinations.
struct Targets {
    SpanCombinationMaxima maxima;
    StationArray<float> momentAlong{};
    StationArray<float> shearAlong{};
    float shown = 0.0F;
    StationWorkingValues working;

    // The targets refer to this object's own members, so results land here and the object must
    // outlive the call that uses them.
    SpanCheckTargets Refs() { return {maxima, momentAlong, shearAlong, shown, working}; }
};

void ExpectSameMoment(const MomentMaximum& a, const MomentMaximum& b, const std::string& what)
{
    EXPECT_EQ(Bits(a.Usage), Bits(b.Usage)) << what;
    EXPECT_EQ(Bits(a.Point), Bits(b.Point)) << what;
    EXPECT_EQ(Bits(a.Ed), Bits(b.Ed)) << what;
    EXPECT_EQ(Bits(a.Rd), Bits(b.Rd)) << what;
    EXPECT_EQ(a.ShearReduced, b.ShearReduced) << what;
}

void ExpectSame(const Targets& a, const Targets& b, const std::string& what)
{
    ExpectSameMoment(a.maxima.All, b.maxima.All, what + " all");
    ExpectSameMoment(a.maxima.Negative, b.maxima.Negative, what + " negative");
    ExpectSameMoment(a.maxima.Positive, b.maxima.Positive, what + " positive");
    EXPECT_EQ(Bits(a.maxima.Shear.Usage), Bits(b.maxima.Shear.Usage)) << what;
    EXPECT_EQ(Bits(a.maxima.Shear.Point), Bits(b.maxima.Shear.Point)) << what;
    EXPECT_EQ(Bits(a.maxima.Shear.Ed), Bits(b.maxima.Shear.Ed)) << what;
    EXPECT_EQ(Bits(a.maxima.Shear.Rd), Bits(b.maxima.Shear.Rd)) << what;
    // Runs over the whole arrays, including index 0 and the stations beyond the count, so a stray
    // write is found too.
    for (int j = 0; j <= MaxStations; ++j) {
        EXPECT_EQ(Bits(a.momentAlong[j]), Bits(b.momentAlong[j])) << what << " moment usage at " << j;
        EXPECT_EQ(Bits(a.shearAlong[j]), Bits(b.shearAlong[j])) << what << " shear usage at " << j;
    }
    EXPECT_EQ(Bits(a.shown), Bits(b.shown)) << what;
    EXPECT_EQ(Bits(a.working.SectVEd), Bits(b.working.SectVEd)) << what;
    EXPECT_EQ(Bits(a.working.SectMvRd), Bits(b.working.SectMvRd)) << what;
    EXPECT_EQ(Bits(a.working.SectVRd), Bits(b.working.SectVRd)) << what;
    EXPECT_EQ(Bits(a.working.SectShearArea), Bits(b.working.SectShearArea)) << what;
    EXPECT_EQ(a.working.ShearAreaSet, b.working.ShearAreaSet) << what;
    EXPECT_EQ(a.working.StationChecked, b.working.StationChecked) << what;
}

TEST(StationLoopIdentity, EveryFamilyGivesTheBitsOfTheStationByStationLoop)
{
    const int counts[] = {1, 2, 3, 5, 8, 9, 51, 101, 204, 210, 211};
    int stopped = 0;
    int reduced = 0;
    for (const Beam& beam : Beams()) {
        for (int run = 0; run < 12; ++run) {
            // The seed depends on the run and the length of the name only; beams with equally long
            // names share a sequence, scaled to their own resistances. Renaming a beam can
            // therefore change its diagrams.
            Generator g(static_cast<uint64_t>(run) * 977 + beam.name.size());
            // Both sets live through all eight combinations, because the usages along the beam and
            // the working values carry over from one to the next.
            Targets now;
            Targets before;
            for (int combination = 1; combination <= 8; ++combination) {
                // The count changes between combinations, so a short one must leave the usages
                // that a longer one wrote further along.
                const int count = counts[g.Below(static_cast<int>(std::size(counts)))];
                StationArray<float> shear{};
                StationArray<float> moment{};
                FillDiagrams(g, beam.section, count, shear, moment);
                const bool ok = CheckSpanStations(beam.family, beam.section, beam.material, beam.web, shear, moment,
                                                  count, now.Refs());
                const bool okBefore = previous::CheckSpanStations(beam.family, beam.section, beam.material, beam.web,
                                                                  shear, moment, count, before.Refs());
                const std::string what = beam.name + ", run " + std::to_string(run) + ", combination " +
                                         std::to_string(combination) + ", " + std::to_string(count) + " stations";
                ASSERT_EQ(ok, okBefore) << what;
                ExpectSame(now, before, what);
                // The comparisons above do not end the test themselves. Leaving at the first
                // difference keeps later combinations, which build on the same targets, from
                // repeating it.
                if (::testing::Test::HasFailure()) {
                    return;
                }
                stopped += ok ? 0 : 1;
                reduced += before.maxima.All.ShearReduced != 0 ? 1 : 0;
            }
        }
    }
    // The table reaches the paths it is meant to: spans that stop part way, and reduced resistances.
    EXPECT_GT(stopped, 40);
    EXPECT_GT(reduced, 40);
}

TEST(StationLoopIdentity, StationCountsOutsideTheArraysAndUnknownFamiliesStopBeforeAnyStation)
{
    const Beam beam = Beams().front();
    StationArray<float> shear{};
    StationArray<float> moment{};
    // Ordinary finite forces, so that a refusal can only come from the count or the family.
    shear.fill(100.0F);
    moment.fill(-100.0F);
    for (const auto& [family, count] : {std::pair{beam.family, 0}, std::pair{beam.family, MaxStations + 1},
                                        std::pair{SectionFamily::None, 10}}) {
        Targets now;
        // A leftover from an earlier combination; it must be gone even though the call is refused.
        now.maxima.All.Usage = 9.0F;
        EXPECT_FALSE(CheckSpanStations(family, beam.section, beam.material, beam.web, shear, moment, count, now.Refs()));
        EXPECT_EQ(now.maxima.All.Usage, 0.0F);
        EXPECT_FALSE(now.working.StationChecked);
    }
}

} // namespace
} // namespace zarvel
