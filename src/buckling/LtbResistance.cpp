// Computes Mcr, alpha_LT (EN 1993-1-1 Table 6.5), lambda_LT, chi_LT,mod and Mb,Rd for one flange's
// buckling length.
#include "buckling/LtbResistance.h"

#include <cmath>
#include <numbers>

namespace zarvel {

// Computes the buckling resistance of a flange in two stages. PrepareLtbResistance gathers what
// depends on section and length alone, so one basis can serve several sets of C factors and load
// distances. CalcMcrAndMbRd then goes from the critical moment through slenderness and reduction
// factor to Mb,Rd, and stops early when a quantity it needs is missing or not positive. The
// overloads taking a section build the basis for a single use.
LtbResistanceBasis PrepareLtbResistance(const LtbFlangeSection& section, double lengthM)
{
    LtbResistanceBasis b;
    b.handled = section.handled;
    const double L = 1000.0 * lengthM; // mm
    const double E = section.E;
    const double Iz = section.Iz;
    // A zero length, E or Iz would end up as a divisor below, so the Euler term is formed only
    // when all three are positive.
    b.mcrDefined = L > 0 && E > 0 && Iz > 0 && !(section.It < 0) && !(section.Iw < 0);
    if (b.mcrDefined) {
        const double pi2 = std::numbers::pi * std::numbers::pi;
        const double G = E / ShearModulusRatio;
        b.eulerZ = pi2 * E * Iz / (L * L);
        b.rootBase = section.Iw / Iz + L * L * G * section.It / (pi2 * E * Iz);
    }
    b.zj = section.zj;
    b.alpha = SelectImperfectionFactorLt(section);
    b.wFy = section.W * section.fy;
    b.MRd = section.MRd;
    return b;
}

std::optional<double> CalcElasticCriticalMoment(const LtbResistanceBasis& b, const LtbCFactors& c, double zg)
{
    // Written as a negated comparison so that a NaN factor is refused too.
    if (!b.mcrDefined || !(c.C1 > 0)) {
        return std::nullopt;
    }
    const double zTerm = static_cast<double>(c.C2) * zg - static_cast<double>(c.C3) * b.zj;
    const double root = std::sqrt(b.rootBase + zTerm * zTerm);
    // A positive zTerm lowers the result. With rootBase = 250000 the bracket is 500 at zTerm = 0,
    // about 431 at 75 and about 581 at -75.
    const double mcr = static_cast<double>(c.C1) * b.eulerZ * (root - zTerm);
    if (!(mcr > 0) || !std::isfinite(mcr)) {
        return std::nullopt;
    }
    return mcr;
}

std::optional<double> CalcElasticCriticalMoment(const LtbFlangeSection& section, double lengthM,
                                                const LtbCFactors& c, double zg)
{
    return CalcElasticCriticalMoment(PrepareLtbResistance(section, lengthM), c, zg);
}

std::optional<float> SelectImperfectionFactorLt(const LtbFlangeSection& section)
{
    // Buckling curves of EN 1993-1-1 Table 6.5: rolled I b/c, welded I c/d, channels and others d.
    const auto byShape = [&](float stocky, float slender) -> std::optional<float> {
        if (!(section.b > 0)) {
            return std::nullopt;
        }
        const float hOverB = static_cast<float>(section.h / section.b);
        // The limit itself counts as stocky: h = 300 with b = 150 gives 2.0 and the first factor.
        return hOverB <= 2.0F ? stocky : slender;
    };
    switch (section.sectionType) {
    case 1: case 2: case 3: case 4: case 15: case 101: case 102:
        return byShape(0.34F, 0.49F);
    case 21: case 22:
        return byShape(0.49F, 0.76F);
    case 5: case 16: case 41: case 103:
        return 0.76F;
    default:
        return std::nullopt;
    }
}

LtbReduction CalcChiLtModified(float C1, float alpha, float lambda)
{
    LtbReduction r;
    const float lambda2 = lambda * lambda;
    const float phi = 0.5F * (1.0F + alpha * (lambda - 0.4F) + 0.75F * lambda2);
    float chi = 1.0F / (phi + std::sqrt(std::fmax(0.0F, phi * phi - 0.75F * lambda2)));
    const float cap = lambda2 > 0 ? 1.0F / lambda2 : 1.0F;
    // Below lambda = 0.4 the alpha term turns negative and chi can pass 1: alpha = 0.34 and lambda
    // = 0.1 give about 1.11.
    if (chi > 1.0F) {
        chi = 1.0F;
    }
    if (cap < chi) {
        chi = cap;
    }
    // EN 1993-1-1 Table 6.6 never gives kc above 1; a C1 below 1 would otherwise push f
    // under 1 and raise chi_LT,mod above chi_LT.
    float kc = 1.0F / std::sqrt(C1);
    if (kc > 1.0F) {
        kc = 1.0F;
    }
    const float d = lambda - 0.8F;
    float f = 1.0F - 0.5F * (1.0F - kc) * (1.0F - 2.0F * d * d);
    // The last bracket turns negative once lambda is more than about 0.707 away from 0.8, and f
    // would then exceed 1 and reduce chi.
    if (f > 1.0F) {
        f = 1.0F;
    }
    float chiMod = chi / f;
    // Dividing by f can lift the value over the limits already applied to chi, so both are applied
    // again.
    if (cap < chiMod) {
        chiMod = cap;
    }
    if (chiMod > 1.0F) {
        chiMod = 1.0F;
    }
    r.chi = chi;
    r.f = f;
    r.chiMod = chiMod;
    return r;
}

LtbResistance CalcMcrAndMbRd(const LtbResistanceBasis& b, const LtbCFactors& c, double zg)
{
    LtbResistance r;
    if (!b.handled) {
        return r;
    }
    const auto mcr = CalcElasticCriticalMoment(b, c, zg);
    // An empty alpha means the section type has no curve here or its width is not positive; no
    // resistance is given then.
    if (!mcr || !b.alpha || !(b.wFy > 0) || !(b.MRd > 0)) {
        return r;
    }
    r.Mcr = *mcr;
    r.lambdaLT = static_cast<float>(std::sqrt(b.wFy / *mcr));
    r.alphaLT = *b.alpha;
    if (!(r.lambdaLT > 0)) {
        return r;
    }
    r.reduction = CalcChiLtModified(c.C1, r.alphaLT, r.lambdaLT);
    r.MbRd = static_cast<float>(static_cast<double>(r.reduction.chiMod) * b.MRd);
    r.computable = r.MbRd > 0;
    return r;
}

LtbResistance CalcMcrAndMbRd(const LtbFlangeSection& section, double lengthM, const LtbCFactors& c,
                             double zg)
{
    return CalcMcrAndMbRd(PrepareLtbResistance(section, lengthM), c, zg);
}

} // namespace zarvel
