// Loads a UPE row into the current section and computes the effective modulus Weff,y of a channel
// from its flange and web outstands.
#include "sections/Channels.h"

#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

#include <algorithm>
#include <cmath>

namespace zarvel {

std::string LoadUpeSection(Model& model, const ProfileRow& row)
{
    CurrentSection& s = model.currentSection;
    s.SectH = row(1);
    s.SectB = row(2);
    s.SectTw = row(3);
    s.SectTf = row(4);
    s.SectR = row(5);
    s.SectChannelDist1 = row(6);
    s.SectChannelDist2 = row(7);
    s.SectArea = row(8);
    s.SectIy = ToFloat(static_cast<double>(row(9)) * 1.0e4);
    s.SectIz = ToFloat(static_cast<double>(row(10)) * 1.0e4);
    s.SectWplY = ToFloat(static_cast<double>(row(11)) * 1.0e3);
    s.SectIt = ToFloat(static_cast<double>(row(13)) * 1.0e3);
    s.SectIw = ToFloat(static_cast<double>(row(14)) * 1.0e9);

    // Read back from the stored fields, so they must be filled first. With h 200, b 80, tw 6, tf
    // 11 and r 13, the flange outstand becomes 61, hw 178 and the flat web 152.
    const double h = s.SectH, b = s.SectB, tf = s.SectTf, tw = s.SectTw, r = s.SectR;
    // Outer faces, flange tips, inner faces and the two root fillets.
    s.SectSurface = ToFloat((2.0 * b + h + 2.0 * tf + 2.0 * (b - tw - r) + (h - 2.0 * tf - 2.0 * r) + PiSingle * r) /
                            1000.0);
    s.SectWelY = ToFloat(s.SectIy / (h / 2.0));
    s.SectMass = ToFloat(static_cast<double>(model.sectionInputs.SteelDensity) * s.SectArea * 1.0e-6);
    s.SectFlangeC = ToFloat(b - tw - r);
    s.SectHw = ToFloat(h - 2.0 * tf);
    s.SectWebC = ToFloat(static_cast<double>(s.SectHw) - 2.0 * r);
    s.SectTmax = s.SectTf > s.SectTw ? s.SectTf : s.SectTw;
    return "UPE" + FormatAtLeastTwoDigits(s.SectH);
}

void CalcChannelEffective(CurrentSection& s)
{
    const double cf = s.SectFlangeC, cw = s.SectWebC, A = s.SectArea, h = s.SectH, Iy = s.SectIy;
    const double tf = s.SectTf, tw = s.SectTw, hw = s.SectHw, eps = s.Epsilon;
    const double limit = AsSingle(0.673);

    const double lambdaF = (cf / tf) / (28.4 * eps * std::sqrt(0.43));
    double rhoF = 1.0;
    // Just above the limit the quotient is still slightly over 1 (0.453 / 0.4529), so it is
    // capped.
    if (!(lambdaF <= limit)) rhoF = std::min(1.0, (lambdaF - 0.22) / (lambdaF * lambdaF));
    if (s.IgnoreFlangeBuckling) rhoF = 1.0;

    const double lostFlange = (1.0 - rhoF) * cf * tf;  // the one outstand of the top flange
    const double A1 = A - lostFlange;
    // Moments are taken about the top face; area lost from the top flange moves the axis below
    // mid-depth.
    const double z1 = (A * h / 2.0 - lostFlange * tf / 2.0) / A1;
    const double cc = z1 - tf;  // compressed web part, measured from the flange
    // With nothing lost from the flange, h 200 and tf 11 give z1 100 and cc 89, so psi is -1 and k
    // is 23.88.
    const double psi = -(hw - cc) / cc;
    const double k = 7.81 - 6.29 * psi + 9.78 * psi * psi;

    const double lambdaW = (cw / tw) / (28.4 * eps * std::sqrt(k));
    double rhoW = 1.0;
    if (!(lambdaW <= limit)) rhoW = (lambdaW - 0.22) / (lambdaW * lambdaW);
    rhoW = std::min(rhoW, 1.0);
    if (s.IgnoreWebBuckling) rhoW = 1.0;

    const double Aeff = A1 - (1.0 - rhoW) * tw * cc;
    const double dA = (1.0 - rhoW) * cc * tw;
    // Distance from the top face to the middle of the ineffective web strip. Of the effective web,
    // 0.6 stays next to the axis and the rest next to the flange. For z1 100, cc 89 and rhoW 0.9
    // the strip is 8.9 high and d is 47.5.
    const double d = z1 - 0.6 * rhoW * cc - (1.0 - rhoW) * cc / 2.0;
    const double zEff = (A * h / 2.0 - dA * d - lostFlange * tf / 2.0) / Aeff;
    const double holeH = (1.0 - rhoW) * cc;
    // Second moment about the top face, with each lost part removed by its own inertia and its
    // area times distance squared. The next step shifts it to the effective axis; with no losses
    // the result is Iy / (h / 2).
    const double Itop = Iy + A * h * h / 4.0 - tw * holeH * holeH * holeH / 12.0 - dA * d * d -
                        (1.0 - rhoF) * cf * tf * tf * tf / 12.0 - lostFlange * (tf / 2.0) * (tf / 2.0);
    s.SectWeffY = ToFloat((Itop - Aeff * zEff * zEff) / zEff);
}

} // namespace zarvel
