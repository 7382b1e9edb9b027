// Bit identity of the lateral-torsional buckling step over many moment-diagram shapes: every result
// table, segment table, label and code of the buckling data after a sequence of code checks on one
// model, driven through ModelLtbCheck as the code check drives it. The diagrams cover what the full
// recalculations of CheckBitIdentity do not reach: cantilevers and fixed ends, diagrams with
// concentrated moments and point loads at stations 1 mm apart, linear, hogging-only and zero
// diagrams, short station lists, zero-length intervals, every section type the check knows (and two
// it refuses), manual C factors, up to six restraints per flange, and a second check on the same
// model with fewer spans and combinations after a larger one (the stale results of the first must
// read exactly as before).
//
// The reference (tests/buckling/data/BucklingBitReference.txt) holds one line per scenario: its name
// and a 64-bit FNV-1a hash of the buckling data after each check of the sequence. It was computed
// once with the buckling step as it stood before it was reworked for speed, by running
//
//   ZARVEL_WRITE_BUCKLING_REFERENCE=tests/buckling/data/BucklingBitReference.txt
//   build/bin/test_buckling --gtest_filter='BucklingBitIdentity.*'
// (both on one line).
//
// Regenerate it only for a change that is meant to change results, and say so in the commit.
#include "analysis/BitReference.h"
#include "buckling/ModelLtbCheck.h"
#include "model/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zarvel {
namespace {

constexpr const char* ReferencePath = ZARVEL_SOURCE_DIR "/tests/buckling/data/BucklingBitReference.txt";

using testing::Fnv1a;

// A small deterministic generator, so that the reference does not depend on the library.
class Lcg {
public:
    explicit Lcg(std::uint64_t seed) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    std::uint32_t Next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() % 1000000) / 1000000.0; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t state_;
};

void AddString(Fnv1a& h, const std::string& s)
{
    h.AddBytes(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    h.Add(s.size());
}

void AddSegments(Fnv1a& h, const LtbSegmentTables& t)
{
    h.Add(t.Usage).Add(t.Ratio).Add(t.MomentEd).Add(t.MbRd).Add(t.C1).Add(t.C3).Add(t.MomentFactor);
    h.Add(t.StartMoment).Add(t.EndMoment);
}

// Everything the buckling step writes.
std::string HashBucklingData(const BucklingData& b)
{
    Fnv1a h;
    h.Add(b.LoadLevelDistance).Add(b.LoadLevelZgTop).Add(b.LoadLevelZgBottom).Add(b.LoadLevelDistanceShown);
    h.Add(b.TopNeverCompressed).Add(b.BottomNeverCompressed).Add(b.TopLtbChecked).Add(b.BottomLtbChecked);
    AddString(h, b.DiagramCode);
    for (const std::string& s : b.DiagramInvalid) {
        AddString(h, s);
    }
    for (const DiagramLabel& l : b.DiagramLabels) {
        AddString(h, l.text);
        h.Add(l.colour);
    }
    h.Add(b.LtbTopC1).Add(b.LtbTopC2).Add(b.LtbTopC3).Add(b.LtbBottomC1).Add(b.LtbBottomC2).Add(b.LtbBottomC3);
    h.Add(b.LtbTopSegmentC1).Add(b.LtbTopSegmentC2).Add(b.LtbTopSegmentC3);
    h.Add(b.LtbBottomSegmentC1).Add(b.LtbBottomSegmentC2).Add(b.LtbBottomSegmentC3);
    h.Add(b.LtbTopUsage).Add(b.LtbBottomUsage).Add(b.LtbTopMomentFactor).Add(b.LtbBottomMomentFactor);
    h.Add(b.LtbTopMomentEd).Add(b.LtbBottomMomentEd).Add(b.LtbTopSegmentStartMoment).Add(b.LtbTopSegmentEndMoment);
    h.Add(b.LtbBottomSegmentStartMoment).Add(b.LtbBottomSegmentEndMoment).Add(b.LtbTopMbRd).Add(b.LtbBottomMbRd);
    h.Add(b.LtbTopSegmentNo).Add(b.LtbBottomSegmentNo).Add(b.LtbTopNotComputable).Add(b.LtbBottomNotComputable);
    AddSegments(h, b.TopSegments);
    AddSegments(h, b.BottomSegments);
    return h.Hex();
}

// Section values of the types the check distinguishes (IPE 600 like, welded I, mono-symmetric I,
// channel, general section) and two it refuses (a hollow section and an invalid section).
void ChooseSection(Model& m, int variant)
{
    CurrentSection& c = m.currentSection;
    c = CurrentSection{};
    c.SectionValid = variant != 6;
    c.SectH = 600;
    c.SectB = 220;
    c.SectIz = 3.387e7F;
    c.SectIt = 1.65e6F;
    c.SectIw = 2.846e12F;
    c.SectWDesign = 3.512e6F;
    c.SectMRdLtb = 825.3F;
    static const int16_t types[] = {4, 21, 22, 5, 41, 7, 4, 1};
    c.SectionType = types[variant % 8];
    if (c.SectionType == 21) {
        c.SectH = 1000;
        c.SectB = 300;
    }
    if (c.SectionType == 22) {
        c.SectH = 900;
        c.SectB1 = 200;
        c.SectB2 = 300;
        c.SectZc = 380.5F;
        c.SectZs = 120.25F;
        c.SectZjTopCompressed = -180.75;
        c.SectZjBottomCompressed = 180.75F;
        c.SectWDesignTopCompressed = 2.9e6F;
        c.SectWDesignBottomCompressed = 3.4e6F;
        c.SectMRdLtbTopCompressed = 680.5F;
        c.SectMRdLtbBottomCompressed = 800.25F;
        c.SectPsiFTopCompressed = -0.543F;
        c.SectPsiFBottomCompressed = 0.543F;
    }
    if (c.SectionType == 5) {
        c.SectH = 300;
        c.SectB = 100;
    }
    m.sectionInputs.GeneralIz = 2.1e7F;
    m.sectionInputs.GeneralIt = 9.0e5F;
    m.sectionInputs.GeneralIw = 1.2e12F;
    m.designSettings.EModulus = 210000.0F;
    m.designSettings.YieldStrength = variant == 7 ? 0.0F : 355.0F;
}

// Stations of a span: 1 at 0, 2 at L, 50 divisions merged with the pairs x - 1 mm, x of point
// loads; or, for a few spans, a short or irregular list.
void FillStations(Model& m, int span, Lcg& rng, std::vector<double>& loads)
{
    AnalysisResults& a = m.analysisResults;
    const float L = m.structureModel.SpanLength[span];
    std::vector<double> interior;
    loads.clear();
    const int kind = rng.Below(10);
    if (kind == 0) {
        a.GeometryStationCount[span] = static_cast<int16_t>(rng.Below(4)); // 0..3 stations
        a.GeometryStationX[span][1] = 0;
        a.GeometryStationX[span][2] = L;
        a.GeometryStationX[span][3] = L / 2;
        return;
    }
    const int divisions = kind == 1 ? 10 : 50;
    for (int i = 1; i < divisions; ++i) {
        interior.push_back(i * static_cast<double>(L) / divisions);
    }
    const int pointLoads = kind == 2 ? 0 : rng.Below(4);
    for (int p = 0; p < pointLoads; ++p) {
        const double x = rng.Below(3) == 0 ? static_cast<double>(L) * (rng.Below(5) + 1) / 6.0
                                           : rng.Uniform(0.01, L - 0.01);
        loads.push_back(x);
        interior.push_back(x - 0.001);
        interior.push_back(x);
    }
    std::sort(interior.begin(), interior.end());
    if (kind == 3 && interior.size() > 4) {
        interior[3] = interior[2]; // a zero-length interval
    }
    if (kind == 4) {
        interior.resize(interior.size() / 2); // the last interior station short of the end
    }
    a.GeometryStationX[span][1] = 0;
    a.GeometryStationX[span][2] = L;
    int station = 3;
    for (const double x : interior) {
        if (station > MaxStations) {
            break;
        }
        a.GeometryStationX[span][station++] = static_cast<float>(x);
    }
    a.GeometryStationCount[span] = static_cast<int16_t>(station - 1);
}

// One combination's moment diagram of a span, by a shape drawn for it.
struct Shape {
    int kind = 0;
    double q = 0, Ma = 0, Mb = 0, P = 0, a = 0, jump = 0;
};

Shape DrawShape(Lcg& rng, double L, const std::vector<double>& loads)
{
    Shape s;
    s.kind = rng.Below(9);
    s.q = rng.Uniform(-40, 60);
    const double m0 = std::fabs(s.q) * L * L / 8.0 + 1.0;
    s.Ma = rng.Below(3) == 0 ? 0.0 : rng.Uniform(-m0, m0);
    s.Mb = rng.Below(3) == 0 ? 0.0 : rng.Uniform(-m0, m0);
    s.P = rng.Uniform(-150, 150);
    s.a = loads.empty() ? L * rng.Uniform(0.02, 0.98) : loads[static_cast<std::size_t>(rng.Below(static_cast<int>(loads.size())))];
    s.jump = rng.Uniform(-200, 200);
    return s;
}

double MomentOf(const Shape& s, double x, double L)
{
    const double linear = s.Ma + (s.Mb - s.Ma) * x / L;
    const double uniform = -s.q * x * (L - x) / 2.0;
    const double point = x <= s.a ? -s.P * (L - s.a) * x / L : -s.P * s.a * (L - x) / L;
    switch (s.kind) {
    case 0: return uniform + linear;
    case 1: return point + linear;
    case 2: return linear;
    case 3: return linear + uniform + (x >= s.a ? s.jump : 0.0); // a concentrated moment
    case 4: return -std::fabs(uniform) - std::fabs(s.Ma) - 1.0;  // hogging throughout
    case 5: return 0.0;
    case 6: return -s.q * (L - x) * (L - x) / 2.0;               // cantilever fixed at the start
    case 7: return -s.q * x * x / 2.0;                           // cantilever fixed at the end
    default: return uniform + 0.3 * s.Ma * std::sin(7.0 * x / L) + point;
    }
}

struct Check {
    int spans = 1;
    int combinations = 1;
};

struct Scenario {
    int seed = 0;
    std::vector<Check> checks;
};

// The code check's protocol: clear, then every combination's moments and CheckSpan span by span.
void RunCheck(Model& m, const ModelLtbCheck& ltb, const Check& c, Lcg& rng)
{
    StructureModel& s = m.structureModel;
    s.SpanCount = static_cast<int16_t>(c.spans);
    s.SupportCount = static_cast<int16_t>(c.spans + 1);
    static const char* const codes[] = {"R", "I", "F"};
    for (int i = 1; i <= MaxSupports; ++i) {
        s.SupportCode[i] = i == 1 || i == c.spans + 1 ? codes[rng.Below(3)] : "R";
    }
    if (s.SupportCode[1] == std::string("F") && s.SupportCode[s.SupportCount] == std::string("F")) {
        s.SupportCode[1] = "I";
    }
    BucklingData& b = m.bucklingData;
    std::array<std::vector<double>, MaxSpans + 1> loads;
    for (int i = 1; i <= c.spans; ++i) {
        s.SpanLength[i] = static_cast<float>(rng.Uniform(2.0, 12.0));
        FillStations(m, i, rng, loads[i]);
        m.loadTables.SpanLoaded[i] = rng.Below(4) != 0;
        b.TopRestraintCount[i] = static_cast<int16_t>(rng.Below(3) == 0 ? 0 : rng.Below(7));
        b.BottomRestraintCount[i] = static_cast<int16_t>(rng.Below(2) == 0 ? 0 : rng.Below(7));
        b.TopContinuouslyRestrained[i] = rng.Below(8) == 0;
        b.BottomContinuouslyRestrained[i] = rng.Below(8) == 0;
        static const float ks[] = {1.0F, 0.5F, 0.7F, 2.0F, 0.85F};
        b.TopBucklingLengthFactor[i] = ks[rng.Below(5)];
        b.BottomBucklingLengthFactor[i] = ks[rng.Below(5)];
        b.SpanLtbState[i] = rng.Below(4) == 0;
        b.TopCFactorsManual[i] = rng.Below(2) == 0;
        b.BottomCFactorsManual[i] = rng.Below(2) == 0;
        b.TopC1[i] = 1.2F;
        b.TopC2[i] = 0.4F;
        b.TopC3[i] = 0.6F;
        b.BottomC1[i] = 0.9F;
        b.BottomC2[i] = 0.0F;
        b.BottomC3[i] = 1.1F;
        b.SpanLtbKind[i] = rng.Below(5) == 0 ? "cantilever" : "";
    }
    b.LtbMomentOption = static_cast<int16_t>(rng.Below(3) == 0 ? -1 : 0);
    b.LoadLevel = static_cast<int16_t>(1 + rng.Below(4));
    b.LoadLevelDistance = 25.0F;
    m.designSettings.LanguageCode = rng.Below(2) == 0 ? "Eng" : "Nor";

    AnalysisResults& a = m.analysisResults;
    a.GeometrySpanCount = static_cast<int16_t>(c.spans);
    a.LoadCaseCount = static_cast<int16_t>(c.combinations);
    ltb.ClearCombinationResults(m);
    if (!ltb.Runs(m)) {
        return;
    }
    for (int comb = 1; comb <= c.combinations; ++comb) {
        for (int i = 1; i <= c.spans; ++i) {
            const double L = s.SpanLength[i];
            const Shape shape = DrawShape(rng, L, loads[i]);
            const int count = std::min<int>(a.GeometryStationCount[i], MaxStations);
            for (int st = 1; st <= count; ++st) {
                a.ResultMoment[i][st] = static_cast<float>(MomentOf(shape, a.GeometryStationX[i][st], L));
            }
        }
        for (int i = 1; i <= c.spans; ++i) {
            ltb.CheckSpan(m, static_cast<int16_t>(i), static_cast<int16_t>(comb));
        }
    }
}

std::vector<Scenario> Scenarios()
{
    std::vector<Scenario> scenarios;
    for (int seed = 1; seed <= 48; ++seed) {
        Scenario sc;
        sc.seed = seed;
        const int spans = 1 + seed % 5;
        sc.checks.push_back({spans, 17 + seed % 3});
        sc.checks.push_back({1 + (seed * 3) % spans, 1 + seed % 7});
        sc.checks.push_back({spans, 12});
        scenarios.push_back(sc);
    }
    return scenarios;
}

TEST(BucklingBitIdentity, EveryScenarioGivesTheReferenceBits)
{
    std::vector<std::string> lines;
    const ModelLtbCheck ltb;
    for (const Scenario& sc : Scenarios()) {
        auto model = std::make_unique<Model>();
        Model& m = *model;
        ChooseSection(m, sc.seed % 8);
        Lcg rng(static_cast<std::uint64_t>(sc.seed));
        std::string line = "scenario" + std::to_string(sc.seed);
        for (std::size_t i = 0; i < sc.checks.size(); ++i) {
            RunCheck(m, ltb, sc.checks[i], rng);
            line += " check" + std::to_string(i + 1) + "=" + HashBucklingData(m.bucklingData);
        }
        line += " code=" + m.bucklingData.DiagramCode;
        lines.push_back(line);
    }
    testing::ExpectReferenceLines(lines, ReferencePath, "ZARVEL_WRITE_BUCKLING_REFERENCE",
                                  "FNV-1a 64 hashes of the buckling data per scenario and check; written by "
                                  "BucklingBitIdentityTest.cpp");
}

} // namespace
} // namespace zarvel
