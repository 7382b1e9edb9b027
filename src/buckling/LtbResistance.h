// Elastic critical moment by the three-factor formula, imperfection factor alpha_LT and the modified
// reduction factor chi_LT,mod of EN 1993-1-1 6.3.2.3 with the buckling resistance Mb,Rd.
#pragma once

#include "buckling/LtbSection.h"

#include <optional>

namespace zarvel {

// The factors of the three-factor formula for the elastic critical moment.
struct LtbCFactors {
    float C1 = 0;
    float C2 = 0;
    float C3 = 0;
};

// The reduction factor of EN 1993-1-1 6.3.2.3 and its parts.
struct LtbReduction {
    float chi = 0;    // chi_LT before the factor f
    float f = 0;
    float chiMod = 0; // chi_LT,mod
};

// Mcr, slenderness, reduction factor and buckling resistance of one check.
struct LtbResistance {
    bool computable = false;
    double Mcr = 0;      // N mm
    float lambdaLT = 0;
    float alphaLT = 0;
    LtbReduction reduction;
    float MbRd = 0;      // kNm
};

inline constexpr double ShearModulusRatio = 2.6; // G = E / 2.6

// Elastic critical moment (N mm) for a buckling length in metres and the load's distance z_g (mm)
// from the shear centre, positive towards the compressed flange. Empty when a property, the length
// or C1 makes the formula meaningless.
std::optional<double> CalcElasticCriticalMoment(const LtbFlangeSection& section, double lengthM,
                                                const LtbCFactors& c, double zg);

// Imperfection factor alpha_LT of the buckling curves of EN 1993-1-1 Table 6.5. Empty for a section
// type the buckling check does not cover.
std::optional<float> SelectImperfectionFactorLt(const LtbFlangeSection& section);

// What Mcr and Mb,Rd of one flange over one buckling length take from the section and the length
// alone, so that checks with different C factors (segments, combinations) find it once.
struct LtbResistanceBasis {
    bool handled = false;   // the section type is one the buckling check covers
    bool mcrDefined = false; // length and section properties make the Mcr formula meaningful
    double eulerZ = 0;      // pi^2 E Iz / L^2
    double rootBase = 0;    // Iw / Iz + L^2 G It / (pi^2 E Iz)
    double zj = 0;          // mm
    std::optional<float> alpha;
    double wFy = 0;         // W fy
    double MRd = 0;         // kNm
};
LtbResistanceBasis PrepareLtbResistance(const LtbFlangeSection& section, double lengthM);

// CalcElasticCriticalMoment and CalcMcrAndMbRd on a prepared basis; the same numbers.
std::optional<double> CalcElasticCriticalMoment(const LtbResistanceBasis& basis, const LtbCFactors& c, double zg);
LtbResistance CalcMcrAndMbRd(const LtbResistanceBasis& basis, const LtbCFactors& c, double zg);

// EN 1993-1-1 6.3.2.3 with lambda_LT,0 = 0.4 and beta = 0.75, modified by f from kc = 1/sqrt(C1).
LtbReduction CalcChiLtModified(float C1, float alpha, float lambda);

// Mcr, lambda_LT, chi_LT,mod and Mb,Rd = chi_LT,mod * M_Rd for a buckling length in metres.
LtbResistance CalcMcrAndMbRd(const LtbFlangeSection& section, double lengthM, const LtbCFactors& c,
                             double zg);

} // namespace zarvel
