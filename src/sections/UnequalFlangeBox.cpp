// The welded box with unequal flanges (type 27): three plates about the horizontal axis, and the
// class, effective section and resistances for each compressed flange.
#include "sections/UnequalFlangeBox.h"

#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"
#include "sections/UnequalFlangeSections.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace zarvel {

namespace {

bool FormsMonoBox(float h, float b1, float b2, float tw, float tf1, float tf2, float c)
{
    for (float v : {h, b1, b2, tw, tf1, tf2}) {
        if (!std::isfinite(v) || v <= 0.0F) return false;
    }
    if (!std::isfinite(c) || c < 0.0F) return false;
    const double webHeight = static_cast<double>(h) - tf1 - tf2;
    const double between = static_cast<double>(b1) - 2.0 * (static_cast<double>(c) + tw);
    const double bottomOverhang = (static_cast<double>(b2) - b1) / 2.0 + c;
    return webHeight > 0.0 && between > 0.0 && bottomOverhang >= 0.0;
}

} // namespace

bool CalcMonoBox(Model& model)
{
    const SectionInputs& in = model.sectionInputs;
    if (!FormsMonoBox(in.BoxUnsymHeight, in.BoxUnsymWidth1, in.BoxUnsymWidth2, in.BoxUnsymWebThickness,
                      in.BoxUnsymFlangeThickness1, in.BoxUnsymFlangeThickness2, in.BoxUnsymC)) {
        return false;
    }
    CurrentSection& s = model.currentSection;
    const double h = in.BoxUnsymHeight, b1 = in.BoxUnsymWidth1, b2 = in.BoxUnsymWidth2;
    const double tw = in.BoxUnsymWebThickness, tf1 = in.BoxUnsymFlangeThickness1;
    const double tf2 = in.BoxUnsymFlangeThickness2, c = in.BoxUnsymC;
    const std::vector<HorizontalPlate> plates{{b1, tf1, h - tf1}, {2.0 * tw, h - tf1 - tf2, tf2}, {b2, tf2, 0.0}};
    const PlateStackProperties p = SumHorizontalPlates(plates);

    s.SectB1 = in.BoxUnsymWidth1;
    s.SectTw = in.BoxUnsymWebThickness;
    s.SectH = in.BoxUnsymHeight;
    s.SectB2 = in.BoxUnsymWidth2;
    s.SectFlangeC = in.BoxUnsymC;
    s.SectTf1 = in.BoxUnsymFlangeThickness1;
    s.SectTf2 = in.BoxUnsymFlangeThickness2;
    s.SectR = ToFloat(std::max(0.4 * tw, 4.0));  // weld allowance
    const double r = s.SectR;
    s.SectFlangeC1 = ToFloat(b1 - 2.0 * (c + tw));
    s.SectFlangeC2 = ToFloat(c - r);
    s.SectFlangeC3 = ToFloat((b2 - b1) / 2.0 + c - r);
    s.SectHw = ToFloat(h - tf1 - tf2);
    s.SectWebC = ToFloat(static_cast<double>(s.SectHw) - 2.0 * r);
    s.SectArea = ToFloat(p.area);
    s.SectMass = ToFloat(static_cast<double>(in.SteelDensity) * p.area * 1.0e-6);
    s.SectSurface = ToFloat(2.0 * (std::max(b1, b2) + c + h) / 1000.0);
    s.SectZc = ToFloat(p.zc);
    s.SectIy = ToFloat(p.iy);
    SetElasticModuli(s);
    s.SectZpl = SteppedPlasticAxis(plates, p.area);
    s.SectWplY = ToFloat(PlasticModulusAbout(plates, s.SectZpl));
    s.SectTmax = std::max(std::max(s.SectTf1, s.SectTf2), s.SectTw);

    const char sep = model.appState.DecimalSeparator();
    s.BeamCaption = "Box " + PlainNumberText(s.SectH, sep) + "x" + PlainNumberText(s.SectB1, sep) + "/" +
                    PlainNumberText(s.SectB2, sep) + "x" + PlainNumberText(s.SectTw, sep) + "x" +
                    PlainNumberText(s.SectTf1, sep) + "/" + PlainNumberText(s.SectTf2, sep) + " (Single sym)";
    return true;
}

void CalcMonoBoxEffective(CurrentSection& s)
{
    EffectiveCaseInput in;
    in.area = s.SectArea;
    in.iy = s.SectIy;
    in.h = s.SectH;
    in.internalC = s.SectFlangeC1;
    in.outstands = 2;
    in.outstandRule = OutstandRule::Outstand;
    in.psiWidth = s.SectWebC;
    in.tw = s.SectTw;
    in.webRule = WebRule::StressRatio;
    in.epsilon = s.Epsilon;
    in.ignoreFlangeBuckling = s.IgnoreFlangeBuckling;
    in.ignoreWebBuckling = s.IgnoreWebBuckling;

    // Top flange compressed.
    in.t = s.SectTf1;
    in.outstandC = s.SectFlangeC2;
    in.d = static_cast<double>(s.SectH) - s.SectZc;
    in.webStart = in.t + s.SectR;
    in.slendernessWidth = s.SectWebC;
    const EffectiveCase top = CalcEffectiveCase(in);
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
    c.alpha = top ? (h - zpl - tf1) / hw : (zpl - tf2) / hw;
    c.internalRatio = static_cast<double>(s.SectFlangeC1) / t;
    c.hasOutstand = true;
    c.outstandRatio = static_cast<double>(top ? s.SectFlangeC2 : s.SectFlangeC3) / t;
    return ClassifyUnequalFlangeCase(c, s.Epsilon);
}

void CalcMonoBoxResistance(Model& model)
{
    CurrentSection& s = model.currentSection;
    SetUnequalFlangeMoments(s, model.designSettings);
    s.SectClassTopCompressed = ClassifyMonoBox(s, -10.0F);
    s.SectClassBottomCompressed = ClassifyMonoBox(s, 10.0F);
    SetPerDirectionDesign(s);
    SetTwoWebShear(s, model.designSettings);
}

} // namespace zarvel
