// Copies the rows of the UB, UC, UBP, joist, PFC and taper-flange channel tables into the current
// section and derives its remaining values.
#include "sections/BritishSections.h"

#include "sections/SectionMath.h"
#include "sections/SectionTexts.h"

namespace zarvel {

namespace {

double Scaled(const ProfileRow& row, int column, double scale) { return static_cast<double>(row(column)) * scale; }

// Columns 4 to 9 and, from column 10 + shift on, area, surface, Iy, Wel,y, Wpl,y, Iz, It, Iw.
void CopyUkColumns(CurrentSection& s, const ProfileRow& row, int shift)
{
    s.SectMass = row(4);
    s.SectH = row(5);
    s.SectB = row(6);
    s.SectTw = row(7);
    s.SectTf = row(8);
    s.SectR = row(9);
    s.SectArea = ToFloat(Scaled(row, 10 + shift, 100.0));
    s.SectSurface = row(11 + shift);
    s.SectIy = ToFloat(Scaled(row, 12 + shift, 1.0e4));
    s.SectWelY = ToFloat(Scaled(row, 13 + shift, 1000.0));
    s.SectWplY = ToFloat(Scaled(row, 14 + shift, 1000.0));
    s.SectIz = ToFloat(Scaled(row, 15 + shift, 1.0e4));
    s.SectIt = ToFloat(Scaled(row, 18 + shift, 1.0e4));
    s.SectIw = ToFloat(Scaled(row, 19 + shift, 1.0e9));
}

void SetUkDerivedValues(CurrentSection& s, bool channel)
{
    const double h = s.SectH, b = s.SectB, tf = s.SectTf, tw = s.SectTw, r = s.SectR;
    s.SectHw = ToFloat(h - 2.0 * tf);
    s.SectWebC = ToFloat(h - 2.0 * (r + tf));
    s.SectFlangeC = ToFloat(channel ? b - tw - r : b / 2.0);
    s.SectTmax = s.SectTf > s.SectTw ? s.SectTf : s.SectTw;
}

} // namespace

std::string UkDesignation(const std::string& prefix, const ProfileRow& row)
{
    return prefix + PlainNumberText(row(1)) + "x" + PlainNumberText(row(2)) + "x" + PlainNumberText(row(3));
}

std::string LoadUkBeamSection(Model& model, const ProfileRow& row, const std::string& prefix)
{
    CopyUkColumns(model.currentSection, row, 0);
    SetUkDerivedValues(model.currentSection, false);
    return UkDesignation(prefix, row);
}

std::string LoadJoistSection(Model& model, const ProfileRow& row) { return LoadUkBeamSection(model, row, "J "); }

std::string LoadUkChannelSection(Model& model, const ProfileRow& row, int series)
{
    CurrentSection& s = model.currentSection;
    // The taper-flange table has the toe radius in column 10; every later column moves one on.
    const bool ch = series == 2;
    const int shift = ch ? 1 : 0;
    CopyUkColumns(s, row, shift);
    if (ch) s.SectToeRadius = row(10);
    // Distances e_t and e_t + e_s in 10 mm units.
    s.SectChannelDist1 = ToFloat(Scaled(row, 20 + shift, 10.0));
    s.SectChannelDist2 = ToFloat(Scaled(row, 21 + shift, 10.0) - s.SectChannelDist1);
    SetUkDerivedValues(s, true);
    return UkDesignation(ch ? "CH " : "PFC ", row);
}

} // namespace zarvel
