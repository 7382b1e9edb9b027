// Test fixtures of the buckling check: span stations as the analysis numbers them, moment diagrams
// of simple loadings, and the IPE 330 example section.
#pragma once

#include "buckling/LateralTorsionalBuckling.h"
#include "buckling/LtbContext.h"
#include "buckling/LtbSection.h"
#include "buckling/SpanDiagram.h"
#include "model/BucklingData.h"
#include "model/StructureModel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zarvel::testing {

// Stations of a span as the analysis numbers them: 1 at x = 0, 2 at x = L, then the 49 points at
// L/50 merged with the stations x - 0.001 and x of each concentrated load.
struct DiagramFixture {
    StationArray<float> x{};
    StationArray<float> M{};
    SpanDiagram diagram;

    DiagramFixture(float length, const std::function<double(double)>& moment,
                   const std::vector<double>& loadPositions = {})
    {
        std::vector<double> interior;
        for (int i = 1; i <= 49; ++i) {
            interior.push_back(i * static_cast<double>(length) / 50.0);
        }
        for (const double p : loadPositions) {
            interior.push_back(p - 0.001);
            interior.push_back(p);
        }
        std::sort(interior.begin(), interior.end());
        interior.erase(std::unique(interior.begin(), interior.end(),
                                   [](double a, double b) { return std::abs(a - b) < 1e-9; }),
                       interior.end());
        x[1] = 0;
        x[2] = length;
        M[1] = static_cast<float>(moment(0));
        M[2] = static_cast<float>(moment(length));
        int station = 3;
        for (const double xi : interior) {
            x[station] = static_cast<float>(xi);
            M[station] = static_cast<float>(moment(xi));
            ++station;
        }
        diagram = {x, M, static_cast<int16_t>(station - 1), length};
    }
    DiagramFixture(const DiagramFixture&) = delete;
    DiagramFixture& operator=(const DiagramFixture&) = delete;
};

// Simply supported span under a uniform downward load q (kN/m): M = -q x (L - x) / 2 (sagging negative).
inline std::function<double(double)> UniformLoadMoment(double q, double L)
{
    return [=](double x) { return -q * x * (L - x) / 2.0; };
}

// Simply supported span with a point load P at a.
inline std::function<double(double)> PointLoadMoment(double P, double a, double L)
{
    return [=](double x) { return x <= a ? -P * (L - a) * x / L : -P * a * (L - x) / L; };
}

// Linear moment between the end moments.
inline std::function<double(double)> EndMoments(double Ma, double Mb, double L)
{
    return [=](double x) { return Ma + (Mb - Ma) * x / L; };
}

inline StructureModel Beam(std::vector<float> lengths, std::vector<std::string> supports)
{
    StructureModel s;
    s.SpanCount = static_cast<int16_t>(lengths.size());
    s.SupportCount = static_cast<int16_t>(lengths.size() + 1);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        s.SpanLength[i + 1] = lengths[i];
    }
    for (std::size_t i = 0; i < supports.size(); ++i) {
        s.SupportCode[i + 1] = supports[i];
    }
    return s;
}

// IPE 330 in S235 with the section values of the published example (Iz 788.1 cm4,
// It 28.15 cm4, Iw 199.1e3 cm6, Wpl,y 804.3 cm3), gamma_M1 = 1.0: M_Rd = 189.01 kNm.
inline LtbSectionValues Ipe330S235()
{
    LtbSectionValues s;
    s.SectionType = 4;
    s.SectH = 330;
    s.SectB = 160;
    s.SectB1 = 160;
    s.SectB2 = 160;
    s.SectIz = 7.881e6;
    s.SectIt = 2.815e5;
    s.SectIw = 1.991e11;
    s.SectWDesign = 804.3e3;
    s.SectMRdLtb = 804.3e3 * 235.0 / 1e6;
    s.SectZc = 165;
    s.EModulus = 210000;
    s.YieldStrength = 235;
    return s;
}

// One beam with the IPE 330 example section, its buckling data and the diagrams of one
// combination; Run checks one span.
struct LtbBeamFixture {
    StructureModel structure = Beam({5.7F}, {"R", "R"});
    SpanArray<bool> loaded{};
    LtbSectionValues section = Ipe330S235();
    SpanArray<SpanDiagram> diagrams{};
    BucklingData data;
    std::string language = "Eng";

    explicit LtbBeamFixture(bool spansLoaded) { loaded.fill(spansLoaded); }

    void Run(int span = 1, int combination = 1)
    {
        const LtbContext ctx{structure, loaded, section, diagrams, language};
        CheckLateralTorsionalBuckling(span, combination, ctx, data);
    }
    // Checks span 1 of a single-span beam with the fixture's diagram and length.
    void Run(const DiagramFixture& f)
    {
        structure.SpanLength[1] = f.diagram.Length();
        diagrams[1] = f.diagram;
        Run();
    }
};

} // namespace zarvel::testing
