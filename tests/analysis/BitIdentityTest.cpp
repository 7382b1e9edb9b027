// Bit identity of the beam analysis against a stored reference: a table of beams (one to five
// spans, every load kind in every group, total and pattern loading, expressions 6.10a and 6.10b,
// several annexes) whose envelopes, reactions, deflections, last load-case arrays and written
// records must match, to the last bit, what the analysis gave when the reference was made.
//
// The reference (tests/analysis/data/AnalysisBitReference.txt) holds one line per beam: its name and
// a 64-bit FNV-1a hash of the raw bytes of each group of arrays, so that a mismatch names the group.
// It was computed once with the analysis as it stood before the single-pass station kernel, by
// running this test program with the reference path in ZARVEL_WRITE_ANALYSIS_REFERENCE:
//
//   ZARVEL_WRITE_ANALYSIS_REFERENCE=tests/analysis/data/AnalysisBitReference.txt
//   build/bin/test_analysis --gtest_filter='AnalysisBitIdentity.*'
// (both on one line).
//
// Regenerate it only for a change that is meant to change results, and say so in the commit.
#include "BeamFixture.h"

#include "analysis/LoadCaseDrivers.h"
#include "analysis/LoadFactors.h"
#include "analysis/ScratchFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using testing::Beam;

constexpr const char* ReferencePath = ZARVEL_SOURCE_DIR "/tests/analysis/data/AnalysisBitReference.txt";

class Fnv1a {
public:
    template <typename T>
    void Add(const T& object)
    {
        AddBytes(reinterpret_cast<const unsigned char*>(&object), sizeof(T));
    }
    void AddBytes(const unsigned char* p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            hash_ = (hash_ ^ p[i]) * 0x100000001b3ULL;
        }
    }
    std::string Hex() const
    {
        std::ostringstream out;
        out << std::hex << hash_;
        return out.str();
    }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

struct BeamCase {
    int spans = 1;
    int mode = 1;          // 1 total load, 2 pattern loading
    const char* rule = ""; // "610a" or "610b"
    const char* annex = "";
    const char* start = "R";
    const char* end = "R";
    bool serviceability = true; // CombinationKind1On

    std::string Name() const
    {
        return std::to_string(spans) + "span-mode" + std::to_string(mode) + "-" + rule + "-" + annex + "-" + start +
               end + (serviceability ? "" : "-nosls");
    }
};

// 1 to 5 spans x both methods x both expressions, with the ends, annexes and the serviceability
// switch varied over the table.
std::vector<BeamCase> Cases()
{
    constexpr std::array<const char*, 4> Annexes{"Euc", "Use", "Fin", "Nor"};
    constexpr std::array<std::array<const char*, 2>, 6> Ends{{{"", ""}, {"I", "F"}, {"R", "R"}, {"I", "R"}, {"I", "F"}, {"R", "I"}}};
    std::vector<BeamCase> cases;
    for (int spans = 1; spans <= 5; ++spans) {
        for (int mode = 1; mode <= 2; ++mode) {
            for (int rule = 0; rule < 2; ++rule) {
                BeamCase c;
                c.spans = spans;
                c.mode = mode;
                c.rule = rule == 0 ? "610a" : "610b";
                c.annex = Annexes[static_cast<std::size_t>((spans + mode + rule) % 4)];
                c.start = Ends[static_cast<std::size_t>(spans)][0];
                c.end = Ends[static_cast<std::size_t>(spans)][1];
                c.serviceability = !(spans == 3 && mode == 2 && rule == 1);
                cases.push_back(c);
            }
        }
    }
    BeamCase simple{2, 2, "610b", "Euc", "R", "F", true}; // a free end beside a roller
    cases.push_back(simple);
    return cases;
}

struct RecordFolder {
    fs::path path;
    RecordFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "zarvel-bits-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        path = ::mkdtemp(buffer.data());
    }
    ~RecordFolder() { fs::remove_all(path); }
    std::vector<unsigned char> Bytes(const char* name) const
    {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Every load kind in every group, on every span: uniform lines, point loads (one at a support, one
// within 1 mm of a support), concentrated moments (one on a support), trapezoids, and the self weight.
void LoadBeam(Beam& beam, int spans)
{
    for (int s = 1; s <= spans; ++s) {
        const float L = beam.m.structureModel.SpanLength[static_cast<std::size_t>(s)];
        beam.Uniform(LoadGroup::G, s, 3.0F + static_cast<float>(s));
        beam.Point(LoadGroup::G, s, 5.0F, s == 1 ? 0.0F : 0.37F * L);
        beam.Moment(LoadGroup::G, s, 2.5F, 0.61F * L);
        beam.Trapezoid(LoadGroup::G, s, 1.0F, 4.0F, 0.1F * L, 0.8F * L);
        beam.Uniform(LoadGroup::Q1, s, 8.0F - static_cast<float>(s));
        beam.Point(LoadGroup::Q1, s, 12.0F, 0.5F * L + 0.013F * static_cast<float>(s));
        beam.Trapezoid(LoadGroup::Q1, s, 6.0F, 0.0F, 0.0F, L);
        beam.Point(LoadGroup::Q2, s, 4.0F, L - 0.0004F);
        beam.Trapezoid(LoadGroup::Q2, s, 0.0F, 3.0F, 0.25F * L, 0.75F * L);
    }
    beam.Moment(LoadGroup::Q1, 1, -3.0F, 0.0005F);
    beam.Uniform(LoadGroup::Q2, spans, -2.0F);
    beam.Moment(LoadGroup::Q2, spans, 7.0F, 0.43F * beam.m.structureModel.SpanLength[static_cast<std::size_t>(spans)]);
    beam.m.structureModel.IncludeSelfWeight = true;
    for (int s = 1; s <= MaxSpans; ++s) {
        beam.m.analysisResults.SpanSelfWeight[static_cast<std::size_t>(s)] = 0.9F;
    }
}

void SetFactors(Model& m, const BeamCase& c)
{
    auto& d = m.designSettings;
    d.AnnexCode = c.annex;
    d.Psi0Q1Index = 5;
    d.Psi0Q2Index = 3;
    d.FinlandSafetyClass = 3;
    d.NorwayReliabilityClass = 1;
    d.YieldStrength = 355.0F;
    float f = 0.85F;
    for (float* user : {&d.UserLoadFactorGSlsA, &d.UserLoadFactorGSlsB, &d.UserLoadFactorGUlsA, &d.UserLoadFactorGUlsB,
                        &d.UserLoadFactorQ1SlsA, &d.UserLoadFactorQ1SlsB, &d.UserLoadFactorQ1UlsA,
                        &d.UserLoadFactorQ1UlsB, &d.UserLoadFactorQ2SlsA, &d.UserLoadFactorQ2SlsB,
                        &d.UserLoadFactorQ2UlsA, &d.UserLoadFactorQ2UlsB}) {
        *user = f;
        f += 0.07F;
    }
    if (d.AnnexCode != "Use") {
        CalcLoadFactors(m);
    }
    m.structureModel.CombinationRule = c.rule;
    m.structureModel.LoadCombinationMode = static_cast<int16_t>(c.mode);
    m.appState.CombinationKind1On = c.serviceability;
}

// Analyses the beam of a case and returns "name group=hash ...".
std::string AnalyseAndHash(const BeamCase& c)
{
    std::vector<float> lengths;
    for (int s = 1; s <= c.spans; ++s) {
        lengths.push_back(4.0F + 0.7F * static_cast<float>(s) + (s % 2 == 0 ? 0.35F : 0.0F));
    }
    Beam beam({}, c.start, c.end);
    auto& structure = beam.m.structureModel;
    structure.SpanCount = static_cast<int16_t>(c.spans);
    structure.SupportCount = static_cast<int16_t>(c.spans + 1);
    for (int s = 1; s <= c.spans; ++s) {
        structure.SpanLength[static_cast<std::size_t>(s)] = lengths[static_cast<std::size_t>(s - 1)];
    }
    for (int k = 1; k <= structure.SupportCount; ++k) {
        structure.SupportCode[static_cast<std::size_t>(k)] = "R";
    }
    structure.SupportCode[1] = c.start;
    structure.SupportCode[static_cast<std::size_t>(structure.SupportCount)] = c.end;
    SetStiffnessInputs(beam.m, testing::TestEModulus, testing::TestSectionIy);
    RecordFolder folder;
    beam.m.analysisResults.ScratchFolder = folder.path.string();
    LoadBeam(beam, c.spans);
    SetFactors(beam.m, c);
    beam.BuildStations();
    EXPECT_TRUE(AnalyseBeam(beam.m, beam.messages)) << c.Name();
    EXPECT_TRUE(beam.messages.messages.empty()) << c.Name();

    const AnalysisResults& r = beam.m.analysisResults;
    Fnv1a envelopes;
    envelopes.Add(r.ShearMax);
    envelopes.Add(r.ShearMin);
    envelopes.Add(r.MomentMax);
    envelopes.Add(r.MomentMin);
    Fnv1a deflections;
    deflections.Add(r.DeflectionMax);
    deflections.Add(r.DeflectionMin);
    deflections.Add(r.CombinedDeflection);
    Fnv1a reactions;
    reactions.Add(r.SupportForceMax);
    reactions.Add(r.SupportForceMin);
    reactions.Add(r.SupportMomentMax);
    reactions.Add(r.SupportMomentMin);
    reactions.Add(r.CombinedSupportForce);
    reactions.Add(r.CombinedSupportMoment);
    Fnv1a combined;
    combined.Add(r.CombinedShear);
    combined.Add(r.CombinedMoment);
    combined.Add(r.LoadCaseCount);
    Fnv1a lastGroup; // the per-load-case results of the group solved last
    lastGroup.Add(r.CaseStationForces);
    lastGroup.Add(r.CaseDeflection);
    lastGroup.Add(r.CaseSupportForce);
    lastGroup.Add(r.CaseSupportMoment);
    Fnv1a records;
    const auto results = folder.Bytes(ResultCaseFileName);
    records.AddBytes(results.data(), results.size());
    Fnv1a geometry;
    const auto geometryBytes = folder.Bytes(GeometryFileName);
    geometry.AddBytes(geometryBytes.data(), geometryBytes.size());
    return c.Name() + " envelopes=" + envelopes.Hex() + " deflections=" + deflections.Hex() +
           " reactions=" + reactions.Hex() + " combined=" + combined.Hex() + " lastgroup=" + lastGroup.Hex() +
           " records=" + records.Hex() + " geometry=" + geometry.Hex() + " recordbytes=" +
           std::to_string(results.size());
}

std::map<std::string, std::string> ReadReference()
{
    std::map<std::string, std::string> lines;
    std::ifstream in(ReferencePath);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            lines[line.substr(0, line.find(' '))] = line;
        }
    }
    return lines;
}

TEST(AnalysisBitIdentity, EveryBeamOfTheTableGivesTheReferenceBits)
{
    std::vector<std::string> lines;
    for (const BeamCase& c : Cases()) {
        lines.push_back(AnalyseAndHash(c));
    }
    if (const char* target = std::getenv("ZARVEL_WRITE_ANALYSIS_REFERENCE")) {
        std::ofstream out(target);
        out << "# FNV-1a 64 hashes of the analysis results per beam; written by BitIdentityTest.cpp\n";
        for (const auto& line : lines) {
            out << line << '\n';
        }
        GTEST_SKIP() << "reference written to " << target;
    }
    const auto reference = ReadReference();
    ASSERT_EQ(reference.size(), lines.size()) << "reference file " << ReferencePath;
    for (const auto& line : lines) {
        const std::string name = line.substr(0, line.find(' '));
        const auto found = reference.find(name);
        ASSERT_NE(found, reference.end()) << name;
        EXPECT_EQ(line, found->second);
    }
}

} // namespace
} // namespace zarvel
