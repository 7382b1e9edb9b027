// Loads INP and UNP rows into the current section with their root radii, flange slopes, elastic
// modulus and mass.
#include "sections/TaperFlangeSections.h"

#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

namespace zarvel {

namespace {

// Sine of the flange slope: 14 degrees for INP, 8 degrees for UNP.
constexpr double SinInpFlangeSlope = 0.241922;
constexpr double SinUnpFlangeSlope = 0.139173;

// Reads SectIy, SectH, SectArea, SectTf and SectTw from the record, so both loaders call it only
// after storing them. SectHw, written here, is in turn needed by the UNP web width.
void SetMassAndWel(Model& model)
{
    CurrentSection& s = model.currentSection;
    // The extreme fibre lies at h/2, which holds because both shapes are symmetric about the
    // horizontal axis: Iy = 21.4e6 and h = 200 give 214000 mm3.
    s.SectWelY = ToFloat(s.SectIy / (static_cast<double>(s.SectH) / 2.0));
    // The factor 1e-6 turns mm2 into m2: a density of 7850 and an area of 3340 give 26.219 per
    // metre.
    s.SectMass = ToFloat(static_cast<double>(model.sectionInputs.SteelDensity) * s.SectArea * 1.0e-6);
    s.SectHw = ToFloat(static_cast<double>(s.SectH) - 2.0 * s.SectTf);
    s.SectTmax = s.SectTf > s.SectTw ? s.SectTf : s.SectTw;
}

} // namespace

std::string LoadInpSection(Model& model, const ProfileRow& row)
{
    CurrentSection& s = model.currentSection;
    s.SectH = row(1);
    s.SectB = row(2);
    s.SectTf = row(3);
    s.SectTw = row(4);
    s.SectR = s.SectTw;
    // The scale factors bring each table column to mm units and differ between the two tables: the
    // INP area is multiplied by 1000, while the UNP area is stored as read.
    s.SectArea = ToFloat(static_cast<double>(row(5)) * 1000.0);
    s.SectIy = ToFloat(static_cast<double>(row(6)) * 1.0e6);
    s.SectWplY = ToFloat(static_cast<double>(row(7)) * 1000.0);
    s.SectIz = ToFloat(static_cast<double>(row(8)) * 1.0e6);
    s.SectIt = ToFloat(static_cast<double>(row(10)) * 1000.0);
    s.SectIw = ToFloat(static_cast<double>(row(11)) * 1.0e9);
    SetMassAndWel(model);

    const double h = s.SectH, b = s.SectB, tf = s.SectTf, tw = s.SectTw, r = s.SectR;
    s.SectWebC = ToFloat(h - 2.0 * (r + tf));
    s.SectFlangeC = ToFloat(b / 2.0);
    // Perimeter in mm divided by 1000. The sloping flanges shorten each web face by (b/2)
    // sin(slope), about 10.9 mm for b = 90, and 2 pi r is the four root fillets.
    s.SectSurface = ToFloat((2.0 * (b - tw - 2.0 * r) + 4.0 * tf + 2.0 * b +
                             2.0 * (h - 2.0 * tf - 2.0 * r - (b / 2.0) * SinInpFlangeSlope) + 2.0 * PiSingle * r) /
                            1000.0);
    return "INP" + FormatAtLeastTwoDigits(row(1));
}

std::string LoadUnpSection(Model& model, const ProfileRow& row)
{
    CurrentSection& s = model.currentSection;
    s.SectH = row(1);
    s.SectB = row(2);
    s.SectTw = row(3);
    s.SectTf = row(4);
    s.SectR = row(5);
    s.SectToeRadius = row(6);
    s.SectChannelDist1 = row(7);
    // The second distance is stored as the remainder beyond the first, not as the table's own
    // value.
    s.SectChannelDist2 = ToFloat(static_cast<double>(row(8)) - row(7));
    s.SectArea = row(9);
    s.SectIy = ToFloat(static_cast<double>(row(10)) * 1.0e4);
    s.SectIz = ToFloat(static_cast<double>(row(11)) * 1.0e4);
    s.SectIt = ToFloat(static_cast<double>(row(12)) * 1.0e6);
    s.SectIw = ToFloat(static_cast<double>(row(13)) * 1.0e9);
    s.SectWplY = ToFloat(static_cast<double>(row(14)) * 1000.0);
    SetMassAndWel(model);

    const double h = s.SectH, b = s.SectB, tf = s.SectTf, tw = s.SectTw;
    const double r1 = s.SectR, r2 = s.SectToeRadius;
    // SectHw comes from SetMassAndWel just above. With h = 200, tf = 11.5 and r1 = 11.5 it is 177,
    // and the straight web is 154.
    s.SectWebC = ToFloat(static_cast<double>(s.SectHw) - 2.0 * r1);
    s.SectFlangeC = ToFloat(b - tw - r1);
    s.SectSurface = ToFloat(((h - 2.0 * tf - 2.0 * r1 - b * SinUnpFlangeSlope) + 2.0 * b + h + 2.0 * tf +
                             2.0 * (b - tw - r1) + PiSingle * r1 - 2.0 * (r2 - PiSingle * r2 / 4.0)) /
                            1000.0);
    return "UNP" + FormatAtLeastTwoDigits(row(1));
}

} // namespace zarvel
