// The hat-shaped HSQ beams (types 24 and 25): gross properties, effective section, class per
// bending direction, resistances and the flange-loading factor.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"
#include "sections/UnequalFlangeSections.h"

#include <cstdint>
#include <string>

namespace zarvel {

// The hat-shaped HSQ beams: a wide bottom flange, two webs standing on it and a top plate between
// the webs; type 24 with equal bottom-flange outstands, type 25 with one narrow overhang c. Gross
// properties, effective section (EN 1993-1-5 4.4), class per bending direction, resistances, and
// the reduction of the bending resistance for load carried on one bottom-flange outstand.

// Geometry and gross properties of type 24 (CalcHsqSymmetric) or 25 (CalcHsqNonSymmetric) from
// the window's inputs, with the caption. False, writing nothing, when the dimensions do not form
// the section (a dimension not positive, no web height h - tf2 - tw, flanges that fill the depth,
// type 25 with a negative overhang c).
bool CalcHsqSymmetric(Model& model);
bool CalcHsqNonSymmetric(Model& model);

// The four effective moduli, top plate compressed and bottom flange compressed, by the rules of
// the record's type (24 or 25).
void CalcHsqEffective(CurrentSection& s);

// The working values of one direction of the current type's effective section.
EffectiveCase CalcHsqEffectiveCase(const CurrentSection& s, bool topCompressed);

// Class with the top plate compressed (trial moment < 0) or the bottom flange compressed (> 0).
int16_t ClassifyHsq(const CurrentSection& s, float trialMoment);

// Transverse bending of one bottom-flange outstand by the span load q (kN/m = N/mm) taken at a
// lever arm of 60 mm, and the outstand's plastic resistance fy t^2 / 4 / gammaM0, both N mm/mm.
// Type 24 puts HsqFlangeLoadPercent of the load on one outstand, type 25 all of it.
struct HsqFlangeBending {
    double m = 0.0;
    double mRd = 0.0;
};
HsqFlangeBending HsqFlangeLoadBending(int16_t sectionType, double q, double loadPercent, double fy, double gammaM0,
                                      double t);

// The outstand is overloaded when m > 0.2 mRd and 1 - m / mRd < 0 (compared as 32-bit reals), or
// when it has no resistance at all.
bool IsHsqFlangeOverloaded(const HsqFlangeBending& b);

// The overload warning in the program's language; another language code shows nothing.
void ShowHsqFlangeOverloadMessage(MessageBox& box, const std::string& languageCode);

// Classes, bending resistances per direction with the flange-loading factor k, and the shear
// resistance of the two webs. k = 0.5 (sqrt(1 - m / mRd) + 1.1) once m exceeds 0.2 mRd, from the
// governing span load CheckedSpanUniformLoad. A load that overloads the outstand here (the yield
// strength of this section differs from the one the recalculation tested with) is handled as the
// recalculation does: the warning, flange loading switched off, k = 1.
void CalcHsqResistance(Model& model, MessageBox& box);

} // namespace zarvel
