// The shear-reduction factor rho, the web's moment deduction and the reduced moment resistance
// M_V,Rd of every section family (EN 1993-1-1 6.2.8).
#include "checks/BendingShear.h"

#include "checks/FloatValue.h"

namespace zarvel {

// Lowers a section's bending resistance for shear in two steps: the shear force becomes a factor
// and a flag, then the family's routine deducts the web's share of the moment, or scales the whole
// resistance for the tube. The overloads that take forces only form the factor and hand over to
// those that take a ShearReduction, so both routes give the same result. Products are formed in
// double and narrowed to float where they are compared or returned. No state is kept between
// calls, and divisors are not tested here, so callers must pass nonzero resistances and partial
// factors.
float ShearReductionThreshold(float vplRd) { return ToCheckFloat(static_cast<double>(vplRd) * 0.5); }

ShearReduction ShearReductionFactor(float vEd, float vplRd)
{
    // A NaN shear force compares false and so counts as not reduced. With vplRd = 200 the
    // threshold is 100: vEd = 100 gives no reduction, vEd = 150 gives a ratio of 0.5 and rho =
    // 0.25.
    if (!(ShearReductionThreshold(vplRd) < vEd)) {
        return {0.0F, false};
    }
    const double ratio = 2.0 * static_cast<double>(vEd) / static_cast<double>(vplRd) - 1.0;
    const double rho = ratio * ratio;
    // The cap acts above vEd = vplRd: at 1.2 times the resistance the ratio is 1.4, and 1.96
    // becomes 1, so at most the full web term is deducted.
    return {rho > 1.0 ? 1.0F : ToCheckFloat(rho), true};
}

double WebShearDeduction(int webs, float rho, float hw, float tw, int divisor, float fy, float gammaM0)
{
    const double hwD = hw;
    // The first product is already double, so the integer divisor does not truncate; 1.0e6 turns
    // Nmm into kNm. One web with rho 0.25, hw 300, tw 10, divisor 4, fy 355 and gamma 1.0 loses
    // 56250 mm3 x 355, about 20 kNm.
    return webs * static_cast<double>(rho) * hwD * hwD * static_cast<double>(tw) / divisor / 1.0e6
           * static_cast<double>(fy) / static_cast<double>(gammaM0);
}

namespace {

// The plastic, effective or elastic resistance of a doubly symmetric section less the web term.
double ReducedDoublySymmetric(const CheckSection& s, const CheckMaterial& m, int webs, float rho)
{
    // Elastic design sends classes 1 and 2 down to the elastic resistance, the same path as class
    // 3.
    if (s.SectClass <= 2 && !m.ElasticDesign) {
        return s.SectMplRd - WebShearDeduction(webs, rho, s.SectHw, s.SectTw, 4, m.YieldStrength, m.GammaM0);
    }
    const double elastic = WebShearDeduction(webs, rho, s.SectHw, s.SectTw, 6, m.YieldStrength, m.GammaM0);
    if (s.SectClass == 4) {
        return s.SectMeffRd - elastic;
    }
    return s.SectMelRd - elastic;
}

BendingResistance CappedAtMcRd(const CheckSection& s, double mvRd, bool reduced)
{
    // Narrowed before the comparison, so that both sides are floats. The cap also applies when rho
    // is 0.
    float value = ToCheckFloat(mvRd);
    if (value > s.SectMcRd) {
        value = s.SectMcRd;
    }
    return {value, reduced};
}

// Sections with unequal flanges: the class and sign choose the resistance; no cap at M_c,Rd.
double ReducedUnequalFlanges(const CheckSection& s, const CheckMaterial& m, int webs, float rho,
                             int16_t compressedClass, float mEd)
{
    const double elastic = WebShearDeduction(webs, rho, s.SectHw, s.SectTw, 6, m.YieldStrength, m.GammaM0);
    // The sign picks the flange in compression. A class 4 section with zero moment matches neither
    // branch and ends at the elastic resistance.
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

} // namespace

BendingResistance CalcMomentShearInteractionI(const CheckSection& section, const CheckMaterial& material, ShearReduction r)
{
    return CappedAtMcRd(section, ReducedDoublySymmetric(section, material, 1, r.rho), r.reduced);
}

BendingResistance CalcMomentShearInteractionRhs(const CheckSection& section, const CheckMaterial& material,
                                                ShearReduction r)
{
    return CappedAtMcRd(section, ReducedDoublySymmetric(section, material, 2, r.rho), r.reduced);
}

BendingResistance CalcMomentShearInteractionMonoI(const CheckSection& section, const CheckMaterial& material,
                                                  int16_t compressedClass, float mEd, ShearReduction r)
{
    return {ToCheckFloat(ReducedUnequalFlanges(section, material, 1, r.rho, compressedClass, mEd)), r.reduced};
}

BendingResistance CalcMomentShearInteractionHsq(const CheckSection& section, const CheckMaterial& material,
                                                int16_t compressedClass, float mEd, ShearReduction r)
{
    float mvRd = ToCheckFloat(ReducedUnequalFlanges(section, material, 2, r.rho, compressedClass, mEd));
    // The box with unequal flanges (27) carries no load on a flange outstand.
    if (section.SectionType != 27 && !material.FlangeLoadingIgnored) {
        // Applied after the web deduction and also without any shear reduction: 500 kNm less 20
        // with a factor of 0.9 gives 432. The flag returned still speaks of shear alone.
        mvRd = ToCheckFloat(static_cast<double>(section.SectHsqFlangeLoadFactor) * mvRd);
    }
    return {mvRd, r.reduced};
}

BendingResistance CalcMomentShearInteractionTube(const CheckSection& section, ShearReduction r)
{
    // No separate web term here: rho = 0.25 turns 400 kNm into 300, and rho = 1 leaves nothing.
    return {ToCheckFloat((1.0 - r.rho) * static_cast<double>(section.SectMcRd)), r.reduced};
}

BendingResistance CalcMomentShearInteractionI(const CheckSection& section, const CheckMaterial& material, float vEd, float vRefRd)
{
    return CalcMomentShearInteractionI(section, material, ShearReductionFactor(vEd, vRefRd));
}

BendingResistance CalcMomentShearInteractionRhs(const CheckSection& section, const CheckMaterial& material, float vEd, float vRefRd)
{
    return CalcMomentShearInteractionRhs(section, material, ShearReductionFactor(vEd, vRefRd));
}

BendingResistance CalcMomentShearInteractionMonoI(const CheckSection& section, const CheckMaterial& material,
                                                  int16_t compressedClass, float mEd, float vEd, float vRefRd)
{
    return CalcMomentShearInteractionMonoI(section, material, compressedClass, mEd, ShearReductionFactor(vEd, vRefRd));
}

BendingResistance CalcMomentShearInteractionHsq(const CheckSection& section, const CheckMaterial& material,
                                                int16_t compressedClass, float mEd, float vEd, float vRefRd)
{
    return CalcMomentShearInteractionHsq(section, material, compressedClass, mEd, ShearReductionFactor(vEd, vRefRd));
}

BendingResistance CalcMomentShearInteractionTube(const CheckSection& section, float vEd, float vRefRd)
{
    return CalcMomentShearInteractionTube(section, ShearReductionFactor(vEd, vRefRd));
}

} // namespace zarvel
