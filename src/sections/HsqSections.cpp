// The HSQ beams (types 24 and 25): three plates, two webs on a wide bottom flange, effective
// section and class per bending direction, and the flange-loading reduction of the resistance.
#include "sections/HsqSections.h"

#include "sections/SectionMath.h"
#include "sections/UnequalFlangeSections.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zarvel {

namespace {

bool FormsHsq(const UnequalFlangeDimensions& d, bool symmetric)
{
    for (float v : {d.h, d.b1, d.b2, d.tw, d.tf1, d.tf2}) {
        if (!std::isfinite(v) || v <= 0.0F) return false;
    }
    if (!std::isfinite(d.c) || (!symmetric && d.c < 0.0F)) return false;
    const double h = d.h;
    // The webs need a height of their own, and the two flanges may not fill the depth.
    return h - d.tf2 - d.tw > 0.0 && h - d.tf1 - d.tf2 > 0.0;
}

bool CalcHsqGeometry(Model& model, const UnequalFlangeDimensions& d, bool symmetric)
{
    if (!FormsHsq(d, symmetric)) return false;
    CurrentSection& s = model.currentSection;
    const double h = d.h, b1 = d.b1, b2 = d.b2, tw = d.tw, tf1 = d.tf1, tf2 = d.tf2, c = d.c;
    // Top plate between the webs, the two webs as one plate (ending tw below the top), bottom flange.
    const Plate plates[] = {{b1, tf1, 0.0, h - tf1}, {2.0 * tw, h - tf2 - tw, 0.0, tf2}, {b2, tf2, 0.0, 0.0}};
    SetPlateStackRecord(s, d, plates, model.sectionInputs.SteelDensity);
    const double r = s.SectR;
    s.SectHw = ToFloat(h - tf2 - tw);
    s.SectWebC = ToFloat(static_cast<double>(s.SectHw) - r);
    s.SectFlangeC1 = d.b1;
    s.SectFlangeC2 = symmetric ? ToFloat((b2 - b1 - 2.0 * tw) / 2.0 - r) : ToFloat(b2 - b1 - c - 2.0 * tw - r);
    s.SectSurface = ToFloat(2.0 * (b2 + h) / 1000.0);
    s.BeamCaption = "HSQ " + UnequalFlangeCaptionText(ToFloat(h - tf2), d, model.appState.DecimalSeparator()) +
                    (symmetric ? "  (Symm fl)" : "  (Non symm fl)");
    return true;
}

} // namespace

// Type 24 follows EN 1993-1-5 4.4 for the outstands and the web; type 25 takes the web from its
// flange face and the web and outstand factors by the internal-plate rule, and reduces only the
// wide outstand.
EffectiveCase CalcHsqEffectiveCase(const CurrentSection& s, bool topCompressed)
{
    const bool symmetric = s.SectionType != 25;
    EffectiveCaseInput in = EffectiveCaseOfRecord(s);
    in.psiWidth = symmetric ? s.SectWebC : s.SectHw;
    in.slendernessWidth = s.SectWebC;
    in.webRule = symmetric ? WebRule::StressRatio : WebRule::AsInternal;
    in.outstandRule = symmetric ? OutstandRule::Outstand : OutstandRule::AsInternal;
    if (topCompressed) {
        // The top plate is an internal plate; there are no outstands.
        in.d = static_cast<double>(s.SectH) - s.SectZc;
        in.t = s.SectTf1;
        in.outstands = 0;
    } else {
        // The bottom flange's part between the webs and its outstands.
        in.d = s.SectZc;
        in.t = s.SectTf2;
        in.outstandC = s.SectFlangeC2;
        in.outstands = symmetric ? 2 : 1;
    }
    in.webStart = in.t + (symmetric ? s.SectR : 0.0F);
    return CalcEffectiveCase(in);
}

void CalcHsqEffective(CurrentSection& s)
{
    const EffectiveCase top = CalcHsqEffectiveCase(s, true);
    s.SectWeffYtTopCompressed = top.wCompressed;
    s.SectWeffYbTopCompressed = top.wOther;
    const EffectiveCase bottom = CalcHsqEffectiveCase(s, false);
    s.SectWeffYbBottomCompressed = bottom.wCompressed;
    s.SectWeffYtBottomCompressed = bottom.wOther;
}

bool CalcHsqSymmetric(Model& model)
{
    const SectionInputs& in = model.sectionInputs;
    return CalcHsqGeometry(model,
                           {in.HsqSymHeight, in.HsqSymWidth1, in.HsqSymWidth2, in.HsqSymWebThickness,
                            in.HsqSymFlangeThickness1, in.HsqSymFlangeThickness2, in.HsqSymC},
                           true);
}

bool CalcHsqNonSymmetric(Model& model)
{
    const SectionInputs& in = model.sectionInputs;
    return CalcHsqGeometry(model,
                           {in.HsqUnsymHeight, in.HsqUnsymWidth1, in.HsqUnsymWidth2, in.HsqUnsymWebThickness,
                            in.HsqUnsymFlangeThickness1, in.HsqUnsymFlangeThickness2, in.HsqUnsymC},
                           false);
}


int16_t ClassifyHsq(const CurrentSection& s, float trialMoment)
{
    const double h = s.SectH, zc = s.SectZc, zpl = s.SectZpl, tf1 = s.SectTf1, tf2 = s.SectTf2, hw = s.SectHw;
    UnequalFlangeClassCase c;
    c.webRatio = static_cast<double>(s.SectWebC) / s.SectTw;
    if (trialMoment < 0.0F) {
        c.dc = h - zc - tf1;
        c.dt = zc - tf2;
        c.alpha = (h - zpl - tf1) / hw;
        c.internalRatio = static_cast<double>(s.SectFlangeC1) / tf1;
    } else {
        c.dc = zc - tf2;
        c.dt = h - zc - tf1;
        c.alpha = (zpl - tf2) / hw;
        c.internalRatio = static_cast<double>(s.SectFlangeC1) / tf2;
        c.hasOutstand = true;  // type 25: the wide outstand only
        c.outstandRatio = static_cast<double>(s.SectFlangeC2) / tf2;
    }
    return ClassifyUnequalFlangeCase(c, s.Epsilon);
}

HsqFlangeBending HsqFlangeLoadBending(int16_t sectionType, double q, double loadPercent, double fy, double gammaM0,
                                      double t)
{
    const double share = sectionType == 24 ? loadPercent / 100.0 : 1.0;
    HsqFlangeBending b;
    b.m = std::fabs(q * 60.0 * share);
    // Plastic moment of a flange strip of unit width.
    b.mRd = gammaM0 > 0.0 ? fy / gammaM0 * t * t / 4.0 : 0.0;
    return b;
}

bool IsHsqFlangeOverloaded(const HsqFlangeBending& b)
{
    if (!(b.mRd > 0.0)) return true;
    return ToFloat(0.2 * b.mRd) < ToFloat(b.m) && ToFloat(1.0 - b.m / b.mRd) < 0.0F;
}

void ShowHsqFlangeOverloadMessage(MessageBox& box, const std::string& languageCode)
{
    if (languageCode == "Eng") {
        box.Show("Zarvel EC3", " Flange overloaded! Program removes flangeloading ", MessageIcon::Exclamation);
    } else if (languageCode == "Nor") {
        box.Show("Zarvel EC3", " Flens er overbelastet! Program fjerner flens last ", MessageIcon::Exclamation);
    }
}

void CalcHsqResistance(Model& model, MessageBox& box)
{
    CurrentSection& s = model.currentSection;
    SectionInputs& in = model.sectionInputs;
    const DesignSettings& d = model.designSettings;
    SetUnequalFlangeMoments(s, d);
    s.SectClassTopCompressed = ClassifyHsq(s, -10.0F);
    s.SectClassBottomCompressed = ClassifyHsq(s, 10.0F);
    SetPerDirectionDesign(s);

    double k = 1.0;
    if ((s.SectionType == 24 || s.SectionType == 25) && in.FlangeLoadingIgnored == 0) {
        const HsqFlangeBending b = HsqFlangeLoadBending(s.SectionType, in.CheckedSpanUniformLoad,
                                                        in.HsqFlangeLoadPercent, d.YieldStrength, d.GammaM0, s.SectTf2);
        if (IsHsqFlangeOverloaded(b)) {
            ShowHsqFlangeOverloadMessage(box, model.designSettings.LanguageCode);
            in.FlangeLoadingIgnored = 1;
        } else if (ToFloat(0.2 * b.mRd) < ToFloat(b.m)) {
            k = 0.5 * (std::sqrt(1.0 - b.m / b.mRd) + 1.1);
        }
    }
    s.SectHsqFlangeLoadFactor = ToFloat(k);
    if (in.FlangeLoadingIgnored == 0) {
        s.SectMcRdTopCompressed = ToFloat(k * s.SectMcRdTopCompressed);
        s.SectMcRdBottomCompressed = ToFloat(k * s.SectMcRdBottomCompressed);
    }
    SetTwoWebShear(s, d);
}

} // namespace zarvel
