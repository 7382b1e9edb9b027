// The single-pass station kernel of the pattern cases against the step-by-step routines it stands
// for, bit for bit, on values at the edge of the 32-bit range (where a plain packed conversion
// would round to the largest finite real instead of saturating to an infinity), at span ends and
// in the last stations of a span; and a second analysis in the same model, which must leave the
// tables exactly as a first analysis in a fresh model does.
#include "BeamFixture.h"

#include "analysis/Combinations.h"
#include "analysis/Envelopes.h"
#include "analysis/LoadCaseDrivers.h"
#include "analysis/LoadFactors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using testing::Beam;

constexpr float Largest = std::numeric_limits<float>::max();

template <typename T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct KernelCase {
    LoadGroup group;      // G replaces the combination, Q1 adds to a kept one
    bool serviceability;  // the deflection is combined
    bool keepCaseValues;  // the per-case arrays are written
    bool baseBounded = false; // the combination's largest magnitudes are given (and no effect reaches the
                              // largest real, so that only the combination can take a value out of range)
};

// A solved two-span beam whose span 2 gets clamped-span effects made by hand: ordinary values,
// values that overflow on combining (3e30 times the factor added to the largest real lands within
// half a unit of it, which ToFloat32 takes to an infinity), a NaN, and zeros of both signs.
struct KernelFixture {
    Beam beam{{4.0F, 5.0F}, "R", "F"};
    SpanLoadEffects effects{};
    StationValueTable baseShear{};
    StationValueTable baseMoment{};
    StationValueTable baseDeflection{};

    KernelFixture()
    {
        Model& m = beam.m;
        m.designSettings.AnnexCode = "Euc";
        m.designSettings.Psi0Q1Index = 5;
        m.designSettings.Psi0Q2Index = 3;
        CalcLoadFactors(m);
        m.structureModel.CombinationRule = "610b"; // Q1 with 1.5
        beam.Uniform(LoadGroup::G, 1, 4.0F);
        beam.Uniform(LoadGroup::G, 2, 6.0F);
        for (float c : {0.7F, 1.3F, 2.05F, 3.1F, 4.4F}) {
            beam.Point(LoadGroup::G, 2, 1.0F, c); // stations off the regular grid: 61 stations, odd tails
        }
        EXPECT_TRUE(beam.SolvePermanent());
        const auto& r = m.analysisResults;
        const int count = r.StationCount[2];
        for (int j = 1; j <= count; ++j) {
            const auto v = static_cast<std::size_t>(2 * j - 1);
            const auto ji = static_cast<std::size_t>(j);
            effects.Forces[v] = 10.0F + 0.5F * static_cast<float>(j);
            effects.Forces[v + 1] = -20.0F + 1.25F * static_cast<float>(j);
            effects.DeflectionEI[ji] = 3.0 + 0.01 * j;
            baseShear[2][ji] = 7.0F - 0.3F * static_cast<float>(j);
            baseMoment[2][ji] = -5.0F + 0.2F * static_cast<float>(j);
            baseDeflection[2][ji] = 0.1F * static_cast<float>(j);
        }
        for (int j : {1, 9, 17, 30, count}) { // ends, packed groups and the last station
            const auto ji = static_cast<std::size_t>(j);
            effects.Forces[2 * ji - 1] = 3.0e30F;
            effects.Forces[2 * ji] = -3.0e30F;
            baseShear[2][ji] = Largest;
            baseMoment[2][ji] = -Largest;
        }
        effects.Forces[2 * 12 - 1] = Largest;                         // overflows on the factor
        effects.Forces[2 * 13] = std::numeric_limits<float>::quiet_NaN(); // beside a saturating value
        effects.Forces[2 * 14] = 3.0e30F;
        baseMoment[2][14] = -Largest;
        effects.Forces[2 * 20 - 1] = -0.0F;
        effects.DeflectionEI[25] = 1.0e300;
        effects.Loaded = true;
    }
};

// The step-by-step routines, as the total-load method runs them, on a copy of the solved model.
void StepByStep(Model& m, const KernelFixture& f, const KernelCase& c)
{
    AnalysisResults& r = m.analysisResults;
    const int count = r.StationCount[2];
    for (int col = 1; col <= 2 * count; ++col) {
        r.FixedEndStationForces[2][static_cast<std::size_t>(col)] = 0.0F + f.effects.Forces[static_cast<std::size_t>(col)];
    }
    for (int j = 1; j <= count; ++j) {
        r.FixedEndDeflectionEI[2][static_cast<std::size_t>(j)] = 0.0 + f.effects.DeflectionEI[static_cast<std::size_t>(j)];
    }
    if (c.group != LoadGroup::G) {
        r.CombinedShear[2] = f.baseShear[2];
        r.CombinedMoment[2] = f.baseMoment[2];
    }
    r.CombinedDeflection[2] = c.serviceability && c.group != LoadGroup::G ? f.baseDeflection[2] : StationArray<float>{};
    CalcEndForcesAndReactions(m, 2);
    CalcStationForces(m, 2);
    AddNodalDeflections(m, 2);
    CombineSpanResults(m, c.group, 2);
    UpdateSpanEnvelope(m, 2);
    UpdateCombinationEnvelope(m, 2);
}

TEST(StationKernel, OneSpanOfAGroupGivesTheBitsOfTheStepByStepRoutines)
{
    const std::vector<KernelCase> cases{
        {LoadGroup::G, true, false}, {LoadGroup::G, false, true},  {LoadGroup::Q1, true, false},
        {LoadGroup::Q1, true, true}, {LoadGroup::Q1, false, false}, {LoadGroup::Q1, false, true},
        {LoadGroup::Q1, true, false, true}, {LoadGroup::G, true, false, true},
    };
    for (const KernelCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.group)) + (c.serviceability ? " sls" : " no-sls") +
                     (c.keepCaseValues ? " keep" : " skip"));
        KernelFixture f;
        if (c.baseBounded) {
            f.effects.Forces[2 * 12 - 1] = 10.0F;
            f.effects.DeflectionEI[25] = 3.0;
        }
        auto expected = std::make_unique<Model>(f.beam.m);
        auto actual = std::make_unique<Model>(f.beam.m);
        for (Model* m : {expected.get(), actual.get()}) {
            m->appState.CombinationKind1On = c.serviceability;
            AnalysisResults& r = m->analysisResults;
            r.CaseSupportForce.fill(0.0F);
            r.CaseSupportMoment.fill(0.0F);
            // The envelopes of earlier groups: G starts them, so they are zero before it.
            for (std::size_t j = 1; j <= MaxStations && c.group != LoadGroup::G; ++j) {
                const float seen = 0.05F * static_cast<float>(j);
                r.ShearMax[2][j] = r.MomentMax[2][j] = r.DeflectionMax[2][j] = seen;
                r.ShearMin[2][j] = r.MomentMin[2][j] = r.DeflectionMin[2][j] = -seen;
            }
            for (std::size_t col = 1; col <= 4; ++col) { // the span ends, as StartLoadGroup writes them
                r.FixedEndStationForces[2][col] = 0.0F + f.effects.Forces[col];
            }
        }
        StepByStep(*expected, f, c);
        AnalysisResults& r = actual->analysisResults;
        if (!c.serviceability) {
            r.CombinedDeflection[2].fill(0.0F); // as PrepareTablesForPatternCases leaves it
        }
        const SpanArray<double> largest = LargestMagnitudes(*actual, f.baseShear, f.baseMoment, f.baseDeflection);
        const CombinationBase base{&f.baseShear, &f.baseMoment, &f.baseDeflection, c.baseBounded ? &largest : nullptr};
        PostProcessGroupSpan(*actual, 2, FactorsOfGroup(*actual, c.group), &f.effects,
                             c.group == LoadGroup::G ? nullptr : &base,
                             c.keepCaseValues ? CaseValues::Keep : CaseValues::Skip);

        const AnalysisResults& e = expected->analysisResults;
        EXPECT_TRUE(std::isinf(e.CombinedShear[2][9]) || c.group == LoadGroup::G); // the edge is reached
        EXPECT_TRUE(SameBits(r.CombinedShear[2], e.CombinedShear[2]));
        EXPECT_TRUE(SameBits(r.CombinedMoment[2], e.CombinedMoment[2]));
        EXPECT_TRUE(SameBits(r.CombinedDeflection[2], e.CombinedDeflection[2]));
        for (const auto table : {&AnalysisResults::ShearMax, &AnalysisResults::ShearMin, &AnalysisResults::MomentMax,
                                 &AnalysisResults::MomentMin, &AnalysisResults::DeflectionMax,
                                 &AnalysisResults::DeflectionMin}) {
            EXPECT_TRUE(SameBits((r.*table)[2], (e.*table)[2]));
        }
        EXPECT_TRUE(SameBits(r.CaseSupportForce, e.CaseSupportForce));
        EXPECT_TRUE(SameBits(r.CaseSupportMoment, e.CaseSupportMoment));
        if (c.keepCaseValues) {
            EXPECT_TRUE(SameBits(r.FixedEndStationForces[2], e.FixedEndStationForces[2]));
            EXPECT_TRUE(SameBits(r.NodalStationForces[2], e.NodalStationForces[2]));
            EXPECT_TRUE(SameBits(r.CaseStationForces[2], e.CaseStationForces[2]));
            EXPECT_TRUE(SameBits(r.FixedEndDeflectionEI[2], e.FixedEndDeflectionEI[2]));
            EXPECT_TRUE(SameBits(r.NodalDeflection[2], e.NodalDeflection[2]));
            EXPECT_TRUE(SameBits(r.CaseDeflection[2], e.CaseDeflection[2]));
        }
    }
}

// A beam with its own record folder, loaded on every span in every group.
struct FolderBeam : Beam {
    fs::path folder;

    FolderBeam(std::initializer_list<float> spans, const char* end, bool serviceability, int mode)
        : Beam(spans, "R", end)
    {
        std::string pattern = (fs::temp_directory_path() / "zarvel-kernel-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        folder = ::mkdtemp(buffer.data());
        Load(serviceability, mode);
    }
    ~FolderBeam() { fs::remove_all(folder); }

    void Load(bool serviceability, int mode)
    {
        m.analysisResults.ScratchFolder = folder.string();
        m.designSettings.AnnexCode = "Euc";
        m.designSettings.Psi0Q1Index = 5;
        m.designSettings.Psi0Q2Index = 3;
        CalcLoadFactors(m);
        m.structureModel.CombinationRule = "610b";
        m.structureModel.LoadCombinationMode = static_cast<int16_t>(mode);
        m.appState.CombinationKind1On = serviceability;
        for (int s = 1; s <= m.structureModel.SpanCount; ++s) {
            const float L = m.structureModel.SpanLength[static_cast<std::size_t>(s)];
            Uniform(LoadGroup::G, s, 3.0F);
            Uniform(LoadGroup::Q1, s, 9.0F);
            Point(LoadGroup::Q1, s, 15.0F, 0.31F * L);
            Uniform(LoadGroup::Q2, s, 2.0F);
        }
        BuildStations();
    }
};

template <typename Table>
void ExpectSameTables(const AnalysisResults& a, const AnalysisResults& b, std::initializer_list<Table AnalysisResults::*> tables)
{
    for (const auto table : tables) {
        EXPECT_TRUE(SameBits(a.*table, b.*table));
    }
}

void ExpectSameResultTables(const AnalysisResults& a, const AnalysisResults& b)
{
    using R = AnalysisResults;
    ExpectSameTables(a, b, {&R::FixedEndStationForces, &R::NodalStationForces, &R::CaseStationForces});
    ExpectSameTables(a, b, {&R::FixedEndDeflectionEI, &R::NodalDeflection, &R::CaseDeflection});
    ExpectSameTables(a, b, {&R::CombinedShear, &R::CombinedMoment, &R::CombinedDeflection, &R::ShearMax, &R::ShearMin,
                            &R::MomentMax, &R::MomentMin, &R::DeflectionMax, &R::DeflectionMin});
    ExpectSameTables(a, b, {&R::CaseSupportForce, &R::CaseSupportMoment, &R::CombinedSupportForce,
                            &R::CombinedSupportMoment, &R::SupportForceMax, &R::SupportForceMin, &R::SupportMomentMax,
                            &R::SupportMomentMin});
}

// The pattern cases write only the stations in use, so what a larger earlier analysis left beyond
// them (more spans, more stations, deflections of the characteristic combination) must not stay.
TEST(PatternLoading, ASecondAnalysisLeavesTheTablesOfAFirstAnalysisInAFreshModel)
{
    struct Sequence {
        int firstMode;
        bool firstServiceability;
        int secondMode;
        bool secondServiceability;
    };
    for (const Sequence& q : {Sequence{2, true, 2, false}, Sequence{1, true, 2, true}, Sequence{2, true, 1, false}}) {
        SCOPED_TRACE(std::to_string(q.firstMode) + " then " + std::to_string(q.secondMode));
        FolderBeam reused({5.0F, 6.0F, 4.0F, 5.5F, 7.0F}, "F", q.firstServiceability, q.firstMode);
        ASSERT_TRUE(AnalyseBeam(reused.m, reused.messages));

        FolderBeam fresh({6.0F, 3.0F, 4.5F}, "R", q.secondServiceability, q.secondMode);
        ASSERT_TRUE(AnalyseBeam(fresh.m, fresh.messages));

        // The same three-span beam in the model that held the five-span one.
        auto& s = reused.m.structureModel;
        s = fresh.m.structureModel;
        reused.m.loadTables = fresh.m.loadTables;
        reused.m.appState.CombinationKind1On = q.secondServiceability;
        auto& r = reused.m.analysisResults;
        r.StationCount = fresh.m.analysisResults.StationCount;
        r.StationX = fresh.m.analysisResults.StationX;
        ASSERT_TRUE(AnalyseBeam(reused.m, reused.messages));
        ASSERT_TRUE(reused.messages.messages.empty());
        ExpectSameResultTables(r, fresh.m.analysisResults);
    }
}

} // namespace
} // namespace zarvel
