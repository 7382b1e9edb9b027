// The welded box with unequal flanges (type 27): three plates about the horizontal axis, and the
// class, effective section and resistances for each compressed flange.
#include "sections/UnequalFlangeBox.h"

#include "sections/SectionMath.h"
#include "sections/UnequalFlangeSections.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zarvel {

namespace {

// Finite and positive values are checked first, so the geometric comparisons below never see a NaN
// or an infinity.
bool FormsMonoBox(const UnequalFlangeDimensions& d)
{
    for (float v : {d.h, d.b1, d.b2, d.tw, d.tf1, d.tf2}) {
        if (!std::isfinite(v) || v <= 0.0F) return false;
    }
    if (!std::isfinite(d.c) || d.c < 0.0F) return false;
    const double webHeight = static_cast<double>(d.h) - d.tf1 - d.tf2;
    const double between = static_cast<double>(d.b1) - 2.0 * (static_cast<double>(d.c) + d.tw);
    // Distance from a web's outer face to the edge of the bottom flange. Zero is allowed: b1 =
    // 300, b2 = 260 and c = 20 give -20 + 20 = 0, a web flush with the edge.
    const double bottomOverhang = (static_cast<double>(d.b2) - d.b1) / 2.0 + d.c;
    return webHeight > 0.0 && between > 0.0 && bottomOverhang >= 0.0;
}

} // namespace

bool CalcMonoBox(Model& model)
{
    const SectionInputs& in = model.sectionInputs;
    // Positional initialisation: the order must match the members of UnequalFlangeDimensions (h,
    // b1, b2, tw, tf1, tf2, c).
    const UnequalFlangeDimensions d{in.BoxUnsymHeight,           in.BoxUnsymWidth1,           in.BoxUnsymWidth2,
                                    in.BoxUnsymWebThickness,     in.BoxUnsymFlangeThickness1, in.BoxUnsymFlangeThickness2,
                                    in.BoxUnsymC};
    if (!FormsMonoBox(d)) return false;
    CurrentSection& s = model.currentSection;
    const double h = d.h, b1 = d.b1, b2 = d.b2, tw = d.tw, tf1 = d.tf1, tf2 = d.tf2, c = d.c;
    // Each plate is width, height, y and z, with z measured from the underside. The webs are
    // merged into one plate of width 2 tw and every y is 0, because only properties about the
    // horizontal axis are taken from this stack.
    const Plate plates[] = {{b1, tf1, 0.0, h - tf1}, {2.0 * tw, h - tf1 - tf2, 0.0, tf2}, {b2, tf2, 0.0, 0.0}};
    // Must run before the lines below, which read the weld allowance SectR that it stores.
    SetPlateStackRecord(s, d, plates, in.SteelDensity);
    const double r = s.SectR;
    s.SectFlangeC1 = ToFloat(b1 - 2.0 * (c + tw));
    // Goes negative when c is smaller than the weld allowance, for instance c = 0 and r = 4. The
    // outstand then rates as class 1 and loses no width in the effective section.
    s.SectFlangeC2 = ToFloat(c - r);
    s.SectFlangeC3 = ToFloat((b2 - b1) / 2.0 + c - r);
    s.SectHw = ToFloat(h - tf1 - tf2);
    s.SectWebC = ToFloat(static_cast<double>(s.SectHw) - 2.0 * r);
    s.SectSurface = ToFloat(2.0 * (std::max(b1, b2) + c + h) / 1000.0);
    s.BeamCaption = "Box " + UnequalFlangeCaptionText(d.h, d, model.appState.DecimalSeparator()) + " (Single sym)";
    return true;
}

// Needs the gross record, Epsilon and the buckling options already set. One input is reused for
// both directions, so each block must reset every field that depends on the compressed flange.
void CalcMonoBoxEffective(CurrentSection& s)
{
    EffectiveCaseInput in = EffectiveCaseOfRecord(s);
    in.outstands = 2;
    in.outstandRule = OutstandRule::Outstand;
    in.psiWidth = s.SectWebC;
    in.webRule = WebRule::StressRatio;

    // Top flange compressed.
    in.t = s.SectTf1;
    in.outstandC = s.SectFlangeC2;
    in.d = static_cast<double>(s.SectH) - s.SectZc;
    in.webStart = in.t + s.SectR;
    in.slendernessWidth = s.SectWebC;
    const EffectiveCase top = CalcEffectiveCase(in);
    // The compressed fibre is the top one here and the bottom one in the second case, so the two
    // results swap places between the cases.
    s.SectWeffYtTopCompressed = top.wCompressed;
    s.SectWeffYbTopCompressed = top.wOther;

    // Bottom flange compressed: the web slenderness is taken over the whole web height.
    in.t = s.SectTf2;
    in.outstandC = s.SectFlangeC3;
    in.d = s.SectZc;
    in.webStart = in.t + s.SectR;
    in.slendernessWidth = s.SectHw;
    const EffectiveCase bottom = CalcEffectiveCase(in);
    s.SectWeffYbBottomCompressed = bottom.wCompressed;
    s.SectWeffYtBottomCompressed = bottom.wOther;
}

int16_t ClassifyMonoBox(const CurrentSection& s, float trialMoment)
{
    const double h = s.SectH, zc = s.SectZc, zpl = s.SectZpl, tf1 = s.SectTf1, tf2 = s.SectTf2, hw = s.SectHw;
    const bool top = trialMoment < 0.0F;
    const double t = top ? tf1 : tf2;
    UnequalFlangeClassCase c;
    c.webRatio = static_cast<double>(s.SectWebC) / s.SectTw;
    c.dc = top ? h - zc - tf1 : zc - tf2;
    c.dt = top ? zc - tf2 : h - zc - tf1;
    // The fractions for the two directions add up to 1. With h = 400, tf1 = 20, tf2 = 10, hw = 370
    // and zpl = 205 the top case gives 175/370 = 0.473 and the bottom case 195/370 = 0.527.
    c.alpha = top ? (h - zpl - tf1) / hw : (zpl - tf2) / hw;
    c.internalRatio = static_cast<double>(s.SectFlangeC1) / t;
    c.hasOutstand = true;
    c.outstandRatio = static_cast<double>(top ? s.SectFlangeC2 : s.SectFlangeC3) / t;
    return ClassifyUnequalFlangeCase(c, s.Epsilon);
}

// The order matters: SetPerDirectionDesign picks among the resistances from
// SetUnequalFlangeMoments by the two classes. The effective moduli from CalcMonoBoxEffective must
// already be in the record.
void CalcMonoBoxResistance(Model& model)
{
    CurrentSection& s = model.currentSection;
    SetUnequalFlangeMoments(s, model.designSettings);
    // Only the sign of the trial moment counts; its size has no effect on the class.
    s.SectClassTopCompressed = ClassifyMonoBox(s, -10.0F);
    s.SectClassBottomCompressed = ClassifyMonoBox(s, 10.0F);
    SetPerDirectionDesign(s);
    SetTwoWebShear(s, model.designSettings);
}

} // namespace zarvel
