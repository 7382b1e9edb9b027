// Builds the outlines of rolled I sections, channels and hollow sections and computes their area,
// torsion and warping properties, surface and mass.
#include "RolledShapes.h"

#include <cmath>

namespace tablegen {

namespace {

constexpr double Pi = 3.14159265358979323846;

double MassPerMetre(double areaMm2) { return SteelDensity * areaMm2 * 1e-6; }

// Flange thickness at the tip and at the face of the web of a (possibly tapered) flange whose
// outstand runs from the tip to the web face over `outstand` mm.
struct FlangeThickness {
    double tip = 0, root = 0;
};

FlangeThickness TaperedFlange(const OpenDimensions& d, double outstand) {
    return {d.tf - d.slope * d.tfAt, d.tf + d.slope * (outstand - d.tfAt)};
}

} // namespace

OpenProperties ISectionProperties(const OpenDimensions& d) {
    const double hb = d.b / 2.0, hw = d.tw / 2.0;
    const FlangeThickness t = TaperedFlange(d, hb - hw);
    // Outline anticlockwise from the bottom left flange tip, web centred on u = 0.
    const std::vector<Corner> corners = {
        {{-hb, 0}, 0},          {{hb, 0}, 0},
        {{hb, t.tip}, d.r2},    {{hw, t.root}, d.r1},
        {{hw, d.h - t.root}, d.r1}, {{hb, d.h - t.tip}, d.r2},
        {{hb, d.h}, 0},         {{-hb, d.h}, 0},
        {{-hb, d.h - t.tip}, d.r2}, {{-hw, d.h - t.root}, d.r1},
        {{-hw, t.root}, d.r1},  {{-hb, t.tip}, d.r2},
    };
    Region region;
    region.solids.push_back(RoundedOutline(corners));
    OpenProperties p;
    p.area = ComputeAreaProperties(region);
    p.WelY = p.area.Iy / (d.h / 2.0);
    p.WelZ = p.area.Iz / hb;
    p.surface = p.area.outerPerimeter / 1000.0;
    p.mass = MassPerMetre(p.area.A);

    const double r = d.r1, tf = d.tf, tw = d.tw;
    if (d.slope == 0.0) {
        // Torsion constant of parallel-flange I sections (El Darwish and Johnston, the formula of
        // the UK producers' tables):
        //   It = 2/3 b tf^3 + 1/3 (h - 2 tf) tw^3 + 2 a1 D1^4 - 0.420 tf^4
        //   a1 = -0.042 + 0.2204 tw/tf + 0.1355 r/tf - 0.0865 r tw / tf^2 - 0.0725 tw^2 / tf^2
        //   D1 = ((tf + r)^2 + (r + 0.25 tw) tw) / (2 r + tf)   (circle inscribed in the junction)
        const double a1 = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                          0.0725 * tw * tw / (tf * tf);
        const double D1 = ((tf + r) * (tf + r) + (r + 0.25 * tw) * tw) / (2.0 * r + tf);
        p.It = 2.0 / 3.0 * d.b * std::pow(tf, 3) + 1.0 / 3.0 * (d.h - 2.0 * tf) * std::pow(tw, 3) +
               2.0 * a1 * std::pow(D1, 4) - 0.420 * std::pow(tf, 4);
    } else {
        // Torsion constant of taper-flange I sections (formula of the European producers' tables):
        //   It = 2/3 (b - 0.63 tf) tf^3 + 1/3 (h - 2 tf) tw^3
        //        + 2 (tw/tf) (0.145 + 0.1 r/tf) [((r + tw/2)^2 + (r + t1)^2 - r^2) / (2 r + t1)]^4
        // tf the mean flange thickness, t1 the flange thickness at the face of the web.
        const double t1 = t.root;
        const double alpha = (tw / tf) * (0.145 + 0.1 * r / tf);
        const double D = ((r + tw / 2.0) * (r + tw / 2.0) + (r + t1) * (r + t1) - r * r) / (2.0 * r + t1);
        p.It = 2.0 / 3.0 * (d.b - 0.63 * tf) * std::pow(tf, 3) + 1.0 / 3.0 * (d.h - 2.0 * tf) * std::pow(tw, 3) +
               2.0 * alpha * std::pow(D, 4);
    }
    // Warping constant of a doubly symmetric I section: Iw = Iz (h - tf)^2 / 4.
    p.Iw = p.area.Iz * (d.h - tf) * (d.h - tf) / 4.0;
    return p;
}

OpenProperties ChannelProperties(const OpenDimensions& d, ChannelWarping warping) {
    const FlangeThickness t = TaperedFlange(d, d.b - d.tw);
    // Outline anticlockwise from the bottom back corner; web on u = 0 .. tw, toes at u = b.
    const std::vector<Corner> corners = {
        {{0, 0}, 0},               {{d.b, 0}, 0},
        {{d.b, t.tip}, d.r2},      {{d.tw, t.root}, d.r1},
        {{d.tw, d.h - t.root}, d.r1}, {{d.b, d.h - t.tip}, d.r2},
        {{d.b, d.h}, 0},           {{0, d.h}, 0},
    };
    Region region;
    region.solids.push_back(RoundedOutline(corners));
    OpenProperties p;
    p.area = ComputeAreaProperties(region);
    p.et = p.area.uc;
    p.WelY = p.area.Iy / (d.h / 2.0);
    p.WelZ = p.area.Iz / (d.b - p.et);
    p.surface = p.area.outerPerimeter / 1000.0;
    p.mass = MassPerMetre(p.area.A);

    // Torsion constant of channels (the producers' formula for an L-shaped flange-web junction):
    //   It = 2/3 b tf^3 + 1/3 (h - 2 tf) tw^3 + 2 a3 D3^4 - 0.420 tf^4
    //   a3 = -0.0908 + 0.2621 tw/tf + 0.1231 r/tf - 0.0752 tw r / tf^2 - 0.0945 (tw/tf)^2
    //   D3 = 2 [(3 r + tw + tf) - sqrt(2 (2 r + tw)(2 r + tf))]  (circle inscribed in the corner)
    const double r = d.r1, tf = d.tf, tw = d.tw;
    const double a3 = -0.0908 + 0.2621 * tw / tf + 0.1231 * r / tf - 0.0752 * tw * r / (tf * tf) -
                      0.0945 * (tw / tf) * (tw / tf);
    const double D3 = 2.0 * ((3.0 * r + tw + tf) - std::sqrt(2.0 * (2.0 * r + tw) * (2.0 * r + tf)));
    p.It = 2.0 / 3.0 * d.b * std::pow(tf, 3) + 1.0 / 3.0 * (d.h - 2.0 * tf) * std::pow(tw, 3) +
           2.0 * a3 * std::pow(D3, 4) - 0.420 * std::pow(tf, 4);

    // Warping constant and shear centre on the mid-line model of thin-walled theory. The flange
    // mid-line runs halfway between the outer face and the sloping inner face, at
    //   v(u) = (h - t(u)) / 2,  0 <= u <= b' = b - tw/2  (u from the web mid-line),
    // so with a taper it rises towards the toe at half the slope; t(u) follows the taper, and
    // for parallel flanges v = h'/2 = (h - tf)/2 throughout. The web is counted over its clear
    // height hw = h - 2 tf for parallel flanges and, for taper flanges, up to the points where
    // the flange mid-lines meet the web mid-line, hw = 2 v(0) (the models of the European
    // producers' UPE and UPN tables). With the sectorial coordinate about a pole on the axis of
    // symmetry at e from the web mid-line (on the outside), w = e v - v(0) u on the upper flange
    // and w = e v on the web:
    //   Iy' = tw hw^3 / 12 + 2 int v^2 t du
    //   e   = 2 v(0) int u v t du / Iy'          (the pole for which int w v dA = 0: the
    //                                             model's shear centre, about which Iw is least)
    //   Iw  = e^2 tw hw^3 / 12 + 2 int (e v - v(0) u)^2 t du.
    const double bm = d.b - tw / 2.0;
    const auto flangeThickness = [&](double u) { return tf + d.slope * ((bm - u) - d.tfAt); };
    const auto flangeMidLine = [&](double u) { return (d.h - flangeThickness(u)) / 2.0; };
    const double v0 = flangeMidLine(0.0);
    const double hw = d.slope == 0.0 ? d.h - 2.0 * tf : 2.0 * v0;
    const int steps = 2000;
    const double du = bm / steps;
    double vv = 0, uv = 0, uu = 0;  // int v^2 t du, int u v t du, int u^2 t du over 0 <= u <= b'
    for (int k = 0; k < steps; ++k) {
        const double u = (k + 0.5) * du;
        const double t = flangeThickness(u), v = flangeMidLine(u);
        vv += v * v * t * du;
        uv += u * v * t * du;
        uu += u * u * t * du;
    }
    const double webIy = tw * hw * hw * hw / 12.0;

    // Shear centre reported with the Iy of the rolled section (the producers' tables):
    //   e0 = 2 v(0) int u v t du / Iy, which for parallel flanges is b'^2 h'^2 tf / (4 Iy);
    // es is measured from the back of the web.
    const double e0 = 2.0 * v0 * uv / p.area.Iy;
    p.es = e0 - tw / 2.0;
    if (d.slope == 0.0 && warping == ChannelWarping::ShearCentreFromGrossIy) {
        // UK producers' tables for parallel flanges: Iw = tf b'^3 h'^2 / 12 (2 - 3 e0 / b').
        const double hm = d.h - tf;
        p.Iw = tf * std::pow(bm, 3) * hm * hm / 12.0 * (2.0 - 3.0 * e0 / bm);
    } else {
        const double e = 2.0 * v0 * uv / (webIy + 2.0 * vv);
        p.Iw = e * e * webIy + 2.0 * (e * e * vv - 2.0 * e * v0 * uv + v0 * v0 * uu);
    }
    return p;
}

HollowProperties HollowSectionProperties(double h, double b, double t, double ro, double ri) {
    auto rectangle = [](double hh, double bb, double radius) {
        return RoundedOutline({{{-bb / 2, -hh / 2}, radius},
                               {{bb / 2, -hh / 2}, radius},
                               {{bb / 2, hh / 2}, radius},
                               {{-bb / 2, hh / 2}, radius}});
    };
    Region region;
    region.solids.push_back(rectangle(h, b, ro));
    region.holes.push_back(rectangle(h - 2 * t, b - 2 * t, ri));
    HollowProperties p;
    p.area = ComputeAreaProperties(region);
    // Torsion constant (EN 10210-2 / EN 10219-2): It = t^3 p / 3 + 2 K Ah with the mid-line
    // perimeter p = 2 [(b - t) + (h - t)] - 2 Rc (4 - pi), the enclosed mid-line area
    // Ah = (b - t)(h - t) - Rc^2 (4 - pi), K = 2 Ah t / p and Rc = (ro + ri) / 2.
    const double Rc = (ro + ri) / 2.0;
    const double perimeter = 2.0 * ((b - t) + (h - t)) - 2.0 * Rc * (4.0 - Pi);
    const double Ah = (b - t) * (h - t) - Rc * Rc * (4.0 - Pi);
    const double K = 2.0 * Ah * t / perimeter;
    p.It = t * t * t * perimeter / 3.0 + 2.0 * K * Ah;
    return p;
}

} // namespace tablegen
