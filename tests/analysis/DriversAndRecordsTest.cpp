// Tests of pattern loading over one to five spans (cases, envelopes, annex factors) and of the
// result and geometry records: offsets, private folder, failures and corrupt records.
#include "BeamFixture.h"

#include "analysis/Combinations.h"
#include "analysis/Envelopes.h"
#include "analysis/LoadCaseDrivers.h"
#include "analysis/LoadFactors.h"
#include "analysis/ScratchFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <stdlib.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using testing::Beam;

constexpr const char* ReadError = "Error occurred trying to Use Open Resultdata ,read resultdata , please retry.";

// A beam analysed with every user factor 1, so that each combination is the plain sum of the groups,
// and with its records in a folder of its own.
struct AnalysedBeam : Beam {
    fs::path folder;

    AnalysedBeam(std::initializer_list<float> spans, const std::string& start, const std::string& end)
        : Beam(spans, start, end)
    {
        std::string pattern = (fs::temp_directory_path() / "zarvel-test-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        folder = ::mkdtemp(buffer.data());
        m.analysisResults.ScratchFolder = folder.string();
        auto& d = m.designSettings;
        d.AnnexCode = "Use";
        for (float* f : {&d.UserLoadFactorGSlsA, &d.UserLoadFactorGUlsA, &d.UserLoadFactorQ1SlsA,
                         &d.UserLoadFactorQ1UlsA, &d.UserLoadFactorQ2SlsA, &d.UserLoadFactorQ2UlsA}) {
            *f = 1.0F;
        }
        m.structureModel.LoadCombinationMode = 2;
    }
    ~AnalysedBeam() { fs::remove_all(folder); }

    bool Analyse()
    {
        BuildStations();
        return AnalyseBeam(m, messages);
    }

    std::vector<unsigned char> FileBytes(const char* name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Most negative (largest sagging) combined-moment envelope over a span.
    float LargestSagging(int span) const
    {
        const auto& r = m.analysisResults;
        float most = 0.0F;
        for (int j = 1; j <= r.StationCount[static_cast<std::size_t>(span)]; ++j) {
            most = std::min(most, r.MomentMin[static_cast<std::size_t>(span)][static_cast<std::size_t>(j)]);
        }
        return most;
    }
};

float FloatAt(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    float v = 0.0F;
    std::memcpy(&v, bytes.data() + offset, 4); // the test host is little-endian, as the records
    return v;
}

TEST(PatternLoading, CombinationAndRecordCountsForOneToFiveSpans)
{
    const int expected[] = {0, 1, 4, 8, 13, 17};
    for (int spans = 1; spans <= 5; ++spans) {
        AnalysedBeam beam({6, 6, 6, 6, 6}, "R", "R");
        beam.m.structureModel.SpanCount = static_cast<int16_t>(spans);
        beam.m.structureModel.SupportCount = static_cast<int16_t>(spans + 1);
        for (int s = 1; s <= spans; ++s) {
            beam.Uniform(LoadGroup::G, s, 2);
            beam.Uniform(LoadGroup::Q1, s, 10);
        }
        ASSERT_TRUE(beam.Analyse()) << spans;
        EXPECT_EQ(beam.m.analysisResults.LoadCaseCount, expected[spans]);
        EXPECT_EQ(beam.FileBytes(ResultCaseFileName).size(),
                  static_cast<std::size_t>(expected[spans]) * ResultRecordLength);
        ASSERT_TRUE(ReadGeometryRecord(beam.m, beam.messages));
        EXPECT_EQ(beam.m.analysisResults.GeometryLoadCaseCount, expected[spans]);
        EXPECT_EQ(beam.m.analysisResults.GeometrySpanCount, spans);
    }
    // Five spans: case 8 loads spans 1, 3 and 5, case 9 spans 2 and 4.
    EXPECT_EQ(PatternLoadedSpans(5, 8), "135");
    EXPECT_EQ(PatternLoadedSpans(5, 9), "24");
    EXPECT_EQ(PatternLoadedSpans(5, 1), "");
    EXPECT_EQ(PatternLoadedSpans(5, 18), "");
}

// The pattern cases group by group as the method states them: every case solves G, then Q2, then
// Q1 on its spans, combines, updates the running envelopes and writes its record after each group.
void RunCaseByCase(AnalysedBeam& beam)
{
    Model& m = beam.m;
    ASSERT_TRUE(BuildAndFactorStiffness(m, beam.messages));
    ClearLoadCaseResults(m.analysisResults);
    ClearCombinationResults(m.analysisResults);
    ClearEnvelopeResults(m.analysisResults);
    PrepareLoadEffects(m);
    const int spans = m.structureModel.SpanCount;
    const int16_t cases = PatternCaseCount(spans);
    m.analysisResults.LoadCaseCount = cases;
    auto postProcess = [&](LoadGroup group, int16_t c) {
        AssembleLoadVector(m);
        SolveDisplacements(m);
        for (int e = 1; e <= spans; ++e) {
            CalcEndForcesAndReactions(m, e);
            CalcStationForces(m, e);
            AddNodalDeflections(m, e);
            CombineSpanResults(m, group, e);
            UpdateSpanEnvelope(m, e);
            UpdateCombinationEnvelope(m, e);
        }
        CombineSupportReactions(m, group);
        UpdateReactionEnvelope(m);
        if (c == 1) {
            ASSERT_TRUE(WriteGeometryRecord(m, beam.messages));
        }
        ASSERT_TRUE(WriteResultRecord(m, beam.messages, c));
    };
    for (int16_t c = 1; c <= cases; ++c) {
        ClearLoadCaseResults(m.analysisResults);
        ClearCombinationResults(m.analysisResults);
        BuildPermanentLoadVector(m);
        CalcPermanentSpanResults(m);
        postProcess(LoadGroup::G, c);
        ClearLoadCaseResults(m.analysisResults);
        for (int s = 1; s <= spans; ++s) {
            BuildVariableLoad2Vector(m, s);
            CalcVariableLoad2SpanResults(m, s);
        }
        postProcess(LoadGroup::Q2, c);
        if (c >= 2) {
            ClearLoadCaseResults(m.analysisResults);
            for (char digit : PatternLoadedSpans(spans, c)) {
                BuildVariableLoad1Vector(m, digit - '0');
                CalcVariableLoad1SpanResults(m, digit - '0');
            }
            postProcess(LoadGroup::Q1, c);
        }
    }
}

TEST(PatternLoading, DriverGivesExactlyTheRecordsAndEnvelopesOfTheCaseByCaseSequence)
{
    auto load = [](AnalysedBeam& beam) {
        beam.m.designSettings.AnnexCode = "Euc";
        beam.m.designSettings.Psi0Q1Index = 5;
        beam.m.designSettings.Psi0Q2Index = 3;
        CalcLoadFactors(beam.m);
        beam.m.structureModel.CombinationRule = "610b";
        for (int s = 1; s <= 4; ++s) {
            beam.Uniform(LoadGroup::G, s, 4);
            beam.Trapezoid(LoadGroup::Q1, s, 2, 9, 0.5F, 3.5F);
        }
        beam.Uniform(LoadGroup::Q2, 2, -6);
        beam.Point(LoadGroup::Q1, 3, 25, 1.7F);
        beam.Moment(LoadGroup::Q2, 4, 8, 2.2F);
        beam.Point(LoadGroup::G, 1, 5, 0.0F);
        beam.BuildStations();
    };
    AnalysedBeam driver({4, 5, 4.5F, 6}, "I", "F");
    load(driver);
    ASSERT_TRUE(AnalyseBeam(driver.m, driver.messages));
    AnalysedBeam literal({4, 5, 4.5F, 6}, "I", "F");
    load(literal);
    RunCaseByCase(literal);

    const auto& a = driver.m.analysisResults;
    const auto& b = literal.m.analysisResults;
    EXPECT_EQ(a.LoadCaseCount, 13);
    EXPECT_EQ(a.ShearMax, b.ShearMax);
    EXPECT_EQ(a.ShearMin, b.ShearMin);
    EXPECT_EQ(a.MomentMax, b.MomentMax);
    EXPECT_EQ(a.MomentMin, b.MomentMin);
    EXPECT_EQ(a.DeflectionMax, b.DeflectionMax);
    EXPECT_EQ(a.DeflectionMin, b.DeflectionMin);
    EXPECT_EQ(a.SupportForceMax, b.SupportForceMax);
    EXPECT_EQ(a.SupportForceMin, b.SupportForceMin);
    EXPECT_EQ(a.SupportMomentMax, b.SupportMomentMax);
    EXPECT_EQ(a.SupportMomentMin, b.SupportMomentMin);
    EXPECT_EQ(a.CombinedMoment, b.CombinedMoment);
    EXPECT_EQ(driver.FileBytes(ResultCaseFileName), literal.FileBytes(ResultCaseFileName));
    EXPECT_EQ(driver.FileBytes(GeometryFileName), literal.FileBytes(GeometryFileName));
    EXPECT_TRUE(driver.messages.messages.empty());
}

TEST(PatternLoading, TwoSpansOneSpanLoadedGivesTheLargerSpanMomentBothTheLargerSupportMoment)
{
    // Two 6 m spans, Q1 = 10 kN/m. Both loaded: support moment qL2/8 = 45. Span 1 alone: support
    // moment qL2/16 = 22.5, R1 = qL/2 - 22.5/L = 26.25, largest span moment R1^2/(2q) = 34.45 at
    // 2.625 m (the nearest station 2.64 m gives 26.25 x 2.64 - 5 x 2.64^2 = 34.452), against
    // 9qL2/128 = 25.31 with both spans loaded.
    AnalysedBeam beam({6, 6}, "R", "R");
    beam.Uniform(LoadGroup::Q1, 1, 10);
    beam.Uniform(LoadGroup::Q1, 2, 10);
    ASSERT_TRUE(beam.Analyse());
    const auto& r = beam.m.analysisResults;
    EXPECT_NEAR(r.MomentMax[1][2], 45.0, 1e-3);
    EXPECT_NEAR(r.MomentMax[2][1], 45.0, 1e-3);
    EXPECT_NEAR(beam.LargestSagging(1), -34.452, 2e-3);
    EXPECT_NEAR(beam.LargestSagging(2), -34.452, 2e-3);
    EXPECT_NEAR(r.SupportForceMax[2], 75.0, 1e-3); // 10/8 qL with both spans loaded
}

TEST(PatternLoading, ThreeSpansAlternateAndAdjacentPatterns)
{
    // Three 6 m spans, q = 10, qL2 = 360. Spans 1 and 3 loaded: support moments 0.05 qL2, R1 = 0.45 qL,
    // span moment 27 x - 5 x2, largest at the stations 2.64/2.76 m: 36.432 (all spans: 0.08 qL2 = 28.8).
    // Spans 1 and 2 loaded: support B moment 7/60 qL2 = 42.0 (all spans: 0.1 qL2 = 36).
    AnalysedBeam beam({6, 6, 6}, "R", "R");
    for (int s = 1; s <= 3; ++s) {
        beam.Uniform(LoadGroup::Q1, s, 10);
    }
    ASSERT_TRUE(beam.Analyse());
    const auto& r = beam.m.analysisResults;
    EXPECT_NEAR(r.MomentMax[1][2], 42.0, 1e-3);
    EXPECT_NEAR(r.MomentMax[2][2], 42.0, 1e-3);
    EXPECT_NEAR(beam.LargestSagging(1), -36.432, 2e-3);
    EXPECT_NEAR(beam.LargestSagging(3), -36.432, 2e-3);
}

TEST(PatternLoading, FiveEqualSpansEnvelopeOverTheSeventeenPatterns)
{
    // Five 5 m spans on rollers, Q1 = 10 kN/m, qL2 = 250. Support moments of each pattern from the
    // three-moment equation M(i-1) + 4 M(i) + M(i+1) = qL2/4 x (loaded spans next to support i).
    // Largest hogging over the 17 patterns: B (and E) 6250/209 = 29.9043 with spans 1, 2, 4
    // (0.1196 qL2), C (and D) 11625/418 = 27.8110 with spans 2, 3, 5. Least: B -3.2895 (span 3
    // alone), C -4.4856 (span 1 alone), both sagging over the support.
    // Mid-span moment = qL2/8 (span loaded) - (Ml + Mr)/2: span 3 sagging 1625/76 = 21.3816 with
    // spans 1, 3, 5, hogging 9.8684 with spans 2, 4; span 1 sagging 1875/76 = 24.6711, hogging
    // 6.5789. Reaction B: largest 12725/209 = 60.8852 (spans 1, 2, 4); end reaction A least
    // -2.6316 (spans 2, 4).
    AnalysedBeam beam({5, 5, 5, 5, 5}, "R", "R");
    for (int s = 1; s <= 5; ++s) {
        beam.Uniform(LoadGroup::Q1, s, 10);
    }
    ASSERT_TRUE(beam.Analyse());
    const auto& r = beam.m.analysisResults;
    ASSERT_EQ(r.LoadCaseCount, 17);
    EXPECT_NEAR(r.MomentMax[1][2], 29.9043, 1e-3);
    EXPECT_NEAR(r.MomentMax[5][1], 29.9043, 1e-3);
    EXPECT_NEAR(r.MomentMax[2][2], 27.8110, 1e-3);
    EXPECT_NEAR(r.MomentMax[4][1], 27.8110, 1e-3);
    EXPECT_NEAR(r.MomentMin[1][2], -3.2895, 1e-3);
    EXPECT_NEAR(r.MomentMin[2][2], -4.4856, 1e-3);
    const int mid3 = beam.StationAt(3, 2.5F);
    const int mid1 = beam.StationAt(1, 2.5F);
    EXPECT_NEAR(r.MomentMin[3][static_cast<std::size_t>(mid3)], -21.3816, 1e-3);
    EXPECT_NEAR(r.MomentMax[3][static_cast<std::size_t>(mid3)], 9.8684, 1e-3);
    EXPECT_NEAR(r.MomentMin[1][static_cast<std::size_t>(mid1)], -24.6711, 1e-3);
    EXPECT_NEAR(r.MomentMax[1][static_cast<std::size_t>(mid1)], 6.5789, 1e-3);
    EXPECT_NEAR(r.SupportForceMax[2], 60.8852, 1e-3);
    EXPECT_NEAR(r.SupportForceMin[1], -2.6316, 1e-3);
}

TEST(PatternLoading, TwoSpansFixedAtBothEndsEnvelopeTheReactionMoments)
{
    // Spans 6 + 6, "I" - "R" - "I", Q1 = 10 kN/m. Both spans loaded: each span is fixed-fixed by
    // symmetry, qL2/12 = 30 hogging at A, B and C. Span 1 alone (moment distribution, factors 1/2 at
    // B): A 37.5 and B 15 hogging, C 7.5 sagging; span 2 alone the mirror image. So at A the
    // moment lies between 37.5 hogging and 7.5 sagging, at B it is at most 30; the reaction moment
    // at A (anticlockwise positive) between +37.5 and -7.5, at C between +7.5 and -37.5.
    AnalysedBeam beam({6, 6}, "I", "I");
    beam.Uniform(LoadGroup::Q1, 1, 10);
    beam.Uniform(LoadGroup::Q1, 2, 10);
    ASSERT_TRUE(beam.Analyse());
    const auto& r = beam.m.analysisResults;
    EXPECT_NEAR(r.MomentMax[1][1], 37.5, 1e-3);
    EXPECT_NEAR(r.MomentMin[1][1], -7.5, 1e-3);
    EXPECT_NEAR(r.MomentMax[1][2], 30.0, 1e-3);
    EXPECT_NEAR(r.MomentMax[2][2], 37.5, 1e-3);
    EXPECT_NEAR(r.SupportMomentMax[1], 37.5, 1e-3);
    EXPECT_NEAR(r.SupportMomentMin[1], -7.5, 1e-3);
    EXPECT_EQ(r.SupportMomentMax[2], 0.0F); // the inner roller
    EXPECT_EQ(r.SupportMomentMin[2], 0.0F);
    EXPECT_NEAR(r.SupportMomentMax[3], 7.5, 1e-3);
    EXPECT_NEAR(r.SupportMomentMin[3], -37.5, 1e-3);
    EXPECT_NEAR(r.SupportForceMax[1], 33.75, 1e-3); // 30 + (37.5 - 15) / 6
    EXPECT_NEAR(r.SupportForceMin[3], -3.75, 1e-3);
}

TEST(PatternLoading, RecordHoldsGQ2AndPatternedQ1WithTheAnnexFactorsOf610b)
{
    // Two 6 m spans on rollers, G 10, Q2 2 on both spans, Q1 5; recommended values, psi0 0.7,
    // 6.10b: 1.1475 G + 1.5 Q1 + 1.05 Q2. Case 3 loads Q1 on span 1 only.
    // Support moment at B: G qL2/8 = 45, Q2 9, Q1 on one span qL2/16 = 11.25:
    // 1.1475 x 45 + 1.05 x 9 + 1.5 x 11.25 = 51.6375 + 9.45 + 16.875 = 77.9625 kNm (hogging).
    // Deflection at x = 3 m of span 1 (characteristic, G + Q1 + 0.7 Q2): G -3.2143 mm (two equal
    // loaded spans); Q2 0.7 x (-0.64286); Q1: -(5 qL4/384 - M L2/16)/EI with M = 11.25:
    // -(4.01786 - 1.20536) = -2.8125 mm; in all -6.47680 mm.
    AnalysedBeam beam({6, 6}, "R", "R");
    auto& d = beam.m.designSettings;
    d.AnnexCode = "Euc";
    d.Psi0Q1Index = 5;
    d.Psi0Q2Index = 5;
    beam.m.structureModel.CombinationRule = "610b";
    CalcLoadFactors(beam.m);
    for (int s = 1; s <= 2; ++s) {
        beam.Uniform(LoadGroup::G, s, 10);
        beam.Uniform(LoadGroup::Q1, s, 5);
        beam.Uniform(LoadGroup::Q2, s, 2);
    }
    ASSERT_TRUE(beam.Analyse());
    ResultCaseRecord record;
    ASSERT_TRUE(ReadCombinationRecord(beam.m.analysisResults, 3, record));
    EXPECT_NEAR(record.Moment[1][2], 77.9625, 1e-3);
    EXPECT_NEAR(record.Moment[2][1], 77.9625, 1e-3);
    const int mid = beam.StationAt(1, 3);
    EXPECT_NEAR(record.Deflection[1][static_cast<std::size_t>(mid)], -(3.21429 + 0.7 * 0.642857 + 2.8125), 1e-4);
}

TEST(PatternLoading, EnvelopesAlsoHoldGAloneWhereQ2ActsAgainstIt)
{
    // G = 10 down, Q2 = 8 up on two 6 m spans: every record holds (10 - 8) qL2/8 = 9 over the inner
    // support, the envelope the 45 of G alone.
    AnalysedBeam beam({6, 6}, "R", "R");
    for (int s = 1; s <= 2; ++s) {
        beam.Uniform(LoadGroup::G, s, 10);
        beam.Uniform(LoadGroup::Q2, s, -8);
    }
    ASSERT_TRUE(beam.Analyse());
    EXPECT_NEAR(beam.m.analysisResults.MomentMax[1][2], 45.0, 1e-3);
    ResultCaseRecord record;
    for (int16_t c = 1; c <= 4; ++c) {
        ASSERT_TRUE(ReadCombinationRecord(beam.m.analysisResults, c, record));
        EXPECT_NEAR(record.Moment[1][2], 9.0, 1e-3) << c;
    }
}

TEST(PatternLoading, OneSpanFallsBackToTheTotalLoadMethod)
{
    AnalysedBeam pattern({6}, "R", "R");
    pattern.Uniform(LoadGroup::G, 1, 3);
    pattern.Uniform(LoadGroup::Q1, 1, 10);
    pattern.Point(LoadGroup::Q2, 1, 5, 2);
    ASSERT_TRUE(pattern.Analyse());
    AnalysedBeam total({6}, "R", "R");
    total.m.loadTables = pattern.m.loadTables;
    total.m.structureModel.LoadCombinationMode = 1;
    ASSERT_TRUE(total.Analyse());
    EXPECT_EQ(pattern.m.analysisResults.LoadCaseCount, 1);
    EXPECT_EQ(pattern.m.analysisResults.MomentMin, total.m.analysisResults.MomentMin);
    EXPECT_EQ(pattern.FileBytes(ResultCaseFileName), total.FileBytes(ResultCaseFileName));
    // Total load: a single combination stored directly, 1.0 (G + Q1 + Q2) with the user factors 1.
    const int mid = total.StationAt(1, 3);
    EXPECT_NEAR(total.m.analysisResults.MomentMin[1][static_cast<std::size_t>(mid)],
                -(13 * 36 / 8.0 + 5 * 2 * 3 / 6.0 * 1.0), 1e-3); // qL2/8 + P b x / L (x = 3 right of c = 2)
}

TEST(ScratchRecords, RecordOffsetsAndReadBack)
{
    // Two spans of 51 stations, combination 3 of 4 (Q1 on span 1 alone): record 3 starts at byte
    // 56080 and the shear of span 2, station 51 lies at 56080 + 4 (2 + 11 x 51). Span 2 is unloaded:
    // its moment falls linearly from the support moment -qL2/16 = -22.5 to 0, so V = 22.5 / 6 = 3.75.
    AnalysedBeam beam({6, 6}, "R", "R");
    beam.Uniform(LoadGroup::Q1, 1, 10);
    beam.Uniform(LoadGroup::Q1, 2, 10);
    ASSERT_TRUE(beam.Analyse());
    ASSERT_EQ(beam.m.analysisResults.StationCount[2], 51);
    const auto bytes = beam.FileBytes(ResultCaseFileName);
    ASSERT_EQ(bytes.size(), 4U * ResultRecordLength);
    EXPECT_NEAR(FloatAt(bytes, 56080 + 2252), 3.75F, 1e-5F);
    // Support elements 0 and 4..6 of a beam with three reaction supports are 0.
    for (std::size_t i : {0U, 4U, 5U, 6U}) {
        EXPECT_EQ(FloatAt(bytes, 2 * ResultRecordLength + 27984 + 4 * i), 0.0F) << i;
        EXPECT_EQ(FloatAt(bytes, 2 * ResultRecordLength + 28012 + 4 * i), 0.0F) << i;
    }
    // Record 3 support force 2 = reaction of the inner support, span 1 loaded: qL/2 + 22.5/6 x 2 = 37.5.
    EXPECT_NEAR(FloatAt(bytes, 2 * ResultRecordLength + 27984 + 8), 37.5F, 1e-4F);

    ASSERT_TRUE(ReadResultRecord(beam.m, beam.messages, 3, 4));
    const auto& r = beam.m.analysisResults;
    EXPECT_NEAR(r.ResultShear[2][51], 3.75F, 1e-5F);
    EXPECT_NEAR(r.ResultMoment[1][2], 22.5F, 1e-4F); // hogging positive
    EXPECT_NEAR(r.ResultSupportForce[2], 37.5F, 1e-4F);
    ASSERT_TRUE(ReadResultRecord(beam.m, beam.messages, 4, 2)); // moment only; supports always
    EXPECT_NEAR(r.ResultShear[2][51], 3.75F, 1e-5F);
    EXPECT_NEAR(r.ResultMoment[2][1], 22.5F, 1e-4F);

    // A reader kept open for the whole check reads the same records.
    ScratchResultFile reader;
    ASSERT_TRUE(reader.Open(beam.m.analysisResults));
    ResultCaseRecord kept;
    ResultCaseRecord single;
    for (int16_t c = 1; c <= 4; ++c) {
        ASSERT_TRUE(reader.ReadCombination(c, kept));
        ASSERT_TRUE(ReadCombinationRecord(beam.m.analysisResults, c, single));
        EXPECT_EQ(kept.Moment, single.Moment);
        EXPECT_EQ(kept.SupportForce, single.SupportForce);
    }
    EXPECT_NEAR(kept.Shear[2][51], FloatAt(bytes, 3 * ResultRecordLength + 4 * (2 + 11 * 51)), 0.0F);
    ASSERT_TRUE(reader.ReadResult(beam.m, beam.messages, 3, 1));
    EXPECT_NEAR(r.ResultShear[2][51], 3.75F, 1e-5F);
    EXPECT_FALSE(reader.ReadResult(beam.m, beam.messages, 5, 1));
    EXPECT_EQ(beam.messages.messages.size(), 1U);
    beam.messages.messages.clear();

    ASSERT_TRUE(ReadGeometryRecord(beam.m, beam.messages));
    EXPECT_EQ(r.GeometryStationCount[2], 51);
    EXPECT_EQ(r.GeometryStationX[2][2], 6.0F);
    EXPECT_EQ(r.GeometrySpanLength[1], 6.0F);
    const auto geometry = beam.FileBytes(GeometryFileName);
    ASSERT_EQ(geometry.size(), static_cast<std::size_t>(GeometryRecordLength));
    EXPECT_EQ(FloatAt(geometry, 70 + 4 * (2 + 11 * 3)), r.StationX[2][3]);
    EXPECT_TRUE(beam.messages.messages.empty());
}

TEST(ScratchRecords, GeometryKeepsTheSpansOfAnEarlierLargerRun)
{
    AnalysedBeam beam({5, 6, 7, 8, 9}, "R", "R");
    for (int s = 1; s <= 5; ++s) {
        beam.Uniform(LoadGroup::G, s, 10);
    }
    ASSERT_TRUE(beam.Analyse());
    beam.m.structureModel.SpanCount = 2;
    beam.m.structureModel.SupportCount = 3;
    ASSERT_TRUE(beam.Analyse());
    const auto geometry = beam.FileBytes(GeometryFileName);
    EXPECT_EQ(geometry[0], 2);
    EXPECT_EQ(FloatAt(geometry, 4 + 4 * 4), 8.0F); // span 4 of the five-span run
    // Records 5..17 of the earlier run stay in the file and are never read.
    EXPECT_EQ(beam.FileBytes(ResultCaseFileName).size(), 17U * ResultRecordLength);
    EXPECT_EQ(beam.m.analysisResults.LoadCaseCount, 4);
}

TEST(PatternLoading, ASmallerBeamLeavesNothingOfTheLargerOneInTheResultArrays)
{
    AnalysedBeam beam({5, 6, 7, 8, 9}, "R", "R");
    for (int s = 1; s <= 5; ++s) {
        beam.Uniform(LoadGroup::Q1, s, 10);
    }
    ASSERT_TRUE(beam.Analyse());
    beam.m.structureModel.SpanCount = 1;
    beam.m.structureModel.SupportCount = 2;
    beam.m.loadTables.Q1.UniformCount = 1;
    ASSERT_TRUE(beam.Analyse());
    const auto& r = beam.m.analysisResults;
    for (std::size_t s = 2; s <= 5; ++s) {
        for (std::size_t j = 1; j <= 211; ++j) {
            ASSERT_EQ(r.CombinedShear[s][j], 0.0F);
            ASSERT_EQ(r.MomentMin[s][j], 0.0F);
            ASSERT_EQ(r.MomentMax[s][j], 0.0F);
            ASSERT_EQ(r.DeflectionMin[s][j], 0.0F);
        }
    }
    for (std::size_t i = 3; i <= 6; ++i) {
        EXPECT_EQ(r.CombinedSupportForce[i], 0.0F);
        EXPECT_EQ(r.SupportForceMax[i], 0.0F);
    }
    EXPECT_NEAR(r.SupportForceMax[1], 25.0, 1e-4); // qL/2 of the single 5 m span
}

TEST(ScratchRecords, WrittenInThePrivateFolderOfTheProcessNotTheCurrentFolder)
{
    Beam beam({6}, "R", "R");
    beam.Uniform(LoadGroup::G, 1, 10);
    beam.BuildStations();
    ASSERT_TRUE(AnalyseBeam(beam.m, beam.messages));
    const fs::path folder = beam.m.analysisResults.ScratchFolder;
    EXPECT_EQ(folder, fs::path(ProcessScratchFolder()));
    EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
    EXPECT_TRUE(fs::exists(folder / ResultCaseFileName));
    EXPECT_TRUE(fs::exists(folder / GeometryFileName));
    EXPECT_NE(fs::canonical(folder), fs::canonical(fs::current_path()));
    EXPECT_EQ(fs::status(folder).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST(ScratchRecords, AFailureToWriteOrReadStopsWithAMessage)
{
    AnalysedBeam beam({6, 6}, "R", "R");
    beam.Uniform(LoadGroup::G, 1, 10);
    beam.m.analysisResults.ScratchFolder = "/nonexistent-zarvel-folder/records";
    EXPECT_FALSE(beam.Analyse());
    ASSERT_EQ(beam.messages.messages.size(), 1U);
    EXPECT_EQ(beam.messages.messages[0].icon, MessageIcon::Exclamation);

    beam.m.analysisResults.ResultShear[1][1] = 42.0F;
    EXPECT_FALSE(ReadResultRecord(beam.m, beam.messages, 1, 4));
    EXPECT_EQ(beam.messages.messages.back().text, ReadError);
    EXPECT_EQ(beam.m.analysisResults.ResultShear[1][1], 42.0F);
    EXPECT_FALSE(ReadGeometryRecord(beam.m, beam.messages));

    // A record beyond the end of the file is a read failure, not zeros.
    beam.m.analysisResults.ScratchFolder = beam.folder.string();
    ASSERT_TRUE(beam.Analyse());
    EXPECT_FALSE(ReadResultRecord(beam.m, beam.messages, 5, 4));
    EXPECT_EQ(beam.messages.messages.back().text, ReadError);
}

TEST(ScratchRecords, ResultsBeyondTheRecordRangeAreNotHandedOn)
{
    // 1e38 kN/m gives a span moment qL2/8 = 4.5e38 kNm, beyond the 32-bit range.
    AnalysedBeam beam({6}, "R", "R");
    beam.Uniform(LoadGroup::G, 1, 1e38F);
    EXPECT_FALSE(beam.Analyse());
    ASSERT_EQ(beam.messages.messages.size(), 1U);
    EXPECT_EQ(beam.messages.messages[0].title, "Stiffness analysis");
}

TEST(ScratchRecords, CorruptGeometryRecordIsRefused)
{
    AnalysedBeam beam({6}, "R", "R");
    for (auto [spanCount, stations] : {std::pair<int16_t, int16_t>{9, 51}, {2, 300}, {0, 51}}) {
        std::vector<unsigned char> bytes(GeometryRecordLength, 0);
        bytes[0] = static_cast<unsigned char>(spanCount);
        bytes[48 + 2] = static_cast<unsigned char>(stations & 0xFF);
        bytes[48 + 3] = static_cast<unsigned char>(stations >> 8);
        std::ofstream(beam.folder / GeometryFileName, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        const std::size_t before = beam.messages.messages.size();
        EXPECT_FALSE(ReadGeometryRecord(beam.m, beam.messages)) << spanCount << " " << stations;
        EXPECT_EQ(beam.messages.messages.size(), before + 1);
        EXPECT_EQ(beam.m.analysisResults.GeometrySpanCount, 0);
    }
}

TEST(PatternLoading, StationsOfAnotherSpanLengthAreRefused)
{
    AnalysedBeam beam({6, 6}, "R", "R");
    beam.Uniform(LoadGroup::G, 1, 10);
    beam.BuildStations();
    beam.m.structureModel.SpanLength[2] = 7.0F; // changed after the stations were built
    EXPECT_FALSE(AnalyseBeam(beam.m, beam.messages));
    ASSERT_EQ(beam.messages.messages.size(), 1U);
    EXPECT_EQ(beam.messages.messages[0].title, "Stiffness analysis");
    EXPECT_FALSE(fs::exists(beam.folder / ResultCaseFileName));
}

} // namespace
} // namespace zarvel
