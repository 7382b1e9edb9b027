// Bit identity of the code check and the lateral-torsional buckling check after a full
// recalculation: a table of beams (one to five spans, rolled, welded, mono-symmetric and hollow
// sections, slender webs with and without stiffeners, restrained and unrestrained flanges, pattern
// loading with every load window full) whose check and buckling results must match, to the last
// bit, what the checks gave when the reference was made.
//
// The reference (tests/app/data/CheckBitReference.txt) holds one line per beam: its name and a
// 64-bit FNV-1a hash of the raw bytes of each group of result arrays. It was computed once with the
// checks as they stood before the station loop of the code check was reworked for speed, by running
// this test program with the reference path in ZARVEL_WRITE_CHECK_REFERENCE:
//
//   ZARVEL_WRITE_CHECK_REFERENCE=tests/app/data/CheckBitReference.txt
//   build/bin/test_app --gtest_filter='CheckBitIdentity.*'
// (both on one line).
//
// Regenerate it only for a change that is meant to change results, and say so in the commit.
#include "analysis/BitReference.h"
#include "app/Recalculate.h"
#include "app/Startup.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"
#include "loads/testing/FullLoadWindows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zarvel {
namespace {

constexpr const char* ReferencePath = ZARVEL_SOURCE_DIR "/tests/app/data/CheckBitReference.txt";

using testing::Fnv1a;

enum class Section { Ipe600, SlenderWeldedI, StiffenedWeldedI, MonoI, Hea, Rhs };

struct CheckCase {
    int spans = 1;
    Section section = Section::Ipe600;
    bool buckling = true;

    std::string Name() const
    {
        static const char* const names[] = {"ipe600", "weldedI", "stiffenedI", "monoI", "hea", "rhs"};
        return std::to_string(spans) + "span-" + names[static_cast<int>(section)] + (buckling ? "-ltb" : "");
    }
};

void ChooseSection(Model& m, const CheckCase& c)
{
    SectionInputs& in = m.sectionInputs;
    switch (c.section) {
    case Section::Ipe600:
        m.currentSection.SectionType = 4;
        in.IpeIndex = 17;
        break;
    case Section::SlenderWeldedI:
    case Section::StiffenedWeldedI:
        // hw / tw = 120: the web buckles in shear.
        m.currentSection.SectionType = 21;
        in.WeldedIHeight = 1000;
        in.WeldedIWidth = 300;
        in.WeldedIWebThickness = 8;
        in.WeldedIFlangeThickness = 20;
        break;
    case Section::MonoI:
        m.currentSection.SectionType = 22;
        in.MonoIHeight = 900;
        in.MonoIWidth1 = 200;
        in.MonoIWidth2 = 300;
        in.MonoIWebThickness = 7;
        in.MonoIFlangeThickness1 = 15;
        in.MonoIFlangeThickness2 = 20;
        break;
    case Section::Hea:
        m.currentSection.SectionType = 1;
        in.HeaIndex = 8;
        break;
    case Section::Rhs:
        m.currentSection.SectionType = 7;
        break;
    }
    if (c.section == Section::StiffenedWeldedI) {
        for (int s = 1; s <= c.spans; ++s) {
            m.checkResults.HasWebStiffeners[static_cast<std::size_t>(s)] = s % 2;
            m.checkResults.WebStiffenerSpacing[static_cast<std::size_t>(s)] = s % 2 == 1 ? 1500.0F : 800.0F;
            m.checkResults.EndStiffenerType[static_cast<std::size_t>(s)] = static_cast<int16_t>(s % 3 == 0 ? 1 : 0);
        }
    }
}

std::string RecalculateAndHash(const CheckCase& c)
{
    RecordingMessageBox messages;
    auto model = std::make_unique<Model>();
    Model& m = *model;
    StartupModel(m, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
    StructureModel& s = m.structureModel;
    s.SpanCount = static_cast<int16_t>(c.spans);
    s.SupportCount = static_cast<int16_t>(c.spans + 1);
    s.ReactionSupportCount = s.SupportCount;
    for (int i = 1; i <= c.spans; ++i) {
        s.SpanLength[static_cast<std::size_t>(i)] = 6.0F + 0.25F * static_cast<float>(i % 3);
    }
    for (int i = 1; i <= c.spans + 1; ++i) {
        s.SupportCode[static_cast<std::size_t>(i)] = "R";
    }
    s.StartSupportCode = s.EndSupportCode = "R";
    s.LoadCombinationMode = 2;
    s.IncludeSelfWeight = true;
    testing::FillLoadWindowTexts(m.loadFormTexts.G, c.spans, 1.0, 0.0);
    testing::FillLoadWindowTexts(m.loadFormTexts.Q1, c.spans, 2.0 + 0.5 * c.spans, 0.11);
    testing::FillLoadWindowTexts(m.loadFormTexts.Q2, c.spans, 0.5, 0.23);
    ChooseSection(m, c);
    BucklingData& b = m.bucklingData;
    b.SkipLateralTorsionalBuckling = !c.buckling;
    for (int i = 1; i <= c.spans; ++i) {
        b.TopRestraintCount[static_cast<std::size_t>(i)] = static_cast<int16_t>((i + c.spans) % 4);
        b.BottomRestraintCount[static_cast<std::size_t>(i)] = static_cast<int16_t>(i % 2);
    }
    RecalculateContext context{messages, nullptr, nullptr, nullptr};
    const RecalculateOutcome outcome = Recalculate(m, context);
    EXPECT_EQ(outcome, RecalculateOutcome::Completed)
        << c.Name() << (messages.messages.empty() ? "" : ": " + messages.messages.front().text);

    const CheckResults& r = m.checkResults;
    Fnv1a moments;
    moments.Add(r.PosMomentUsage).Add(r.PosMomentPoint).Add(r.PosMomentEd).Add(r.PosMomentRd);
    moments.Add(r.PosMomentShearReduced).Add(r.NegMomentUsage).Add(r.NegMomentPoint).Add(r.NegMomentEd);
    moments.Add(r.NegMomentRd).Add(r.NegMomentShearReduced).Add(r.MaxMomentUsage).Add(r.MaxMomentPoint);
    Fnv1a shear;
    shear.Add(r.ShearUsage).Add(r.ShearPoint).Add(r.ShearEd).Add(r.ShearRd).Add(r.ShearResistanceShown);
    Fnv1a along;
    along.Add(r.UsageMomentAlongBeam).Add(r.UsageShearAlongBeam);
    Fnv1a spans;
    spans.Add(r.SpanMaxPosMomentUsage).Add(r.SpanMaxPosMomentComb).Add(r.SpanMaxNegMomentUsage);
    spans.Add(r.SpanMaxNegMomentComb).Add(r.SpanMaxMomentUsage).Add(r.SpanMaxMomentComb).Add(r.SpanMaxMomentPoint);
    spans.Add(r.SpanMaxShearUsage).Add(r.SpanMaxShearComb).Add(r.SpanMaxShearPoint).Add(r.SpanCheckComputable);
    spans.Add(r.CodeCheckValid);
    Fnv1a ltb;
    ltb.Add(r.SpanMaxLtbTopUsage).Add(r.SpanMaxLtbTopComb).Add(r.SpanMaxLtbBottomUsage).Add(r.SpanMaxLtbBottomComb);
    ltb.Add(r.SpanMaxLtbTopSegment).Add(r.SpanMaxLtbBottomSegment).Add(r.SpanLtbTopComputable);
    ltb.Add(r.SpanLtbBottomComputable);
    ltb.Add(b.LtbTopC1).Add(b.LtbTopC2).Add(b.LtbTopC3).Add(b.LtbBottomC1).Add(b.LtbBottomC2).Add(b.LtbBottomC3);
    ltb.Add(b.LtbTopSegmentC1).Add(b.LtbTopSegmentC2).Add(b.LtbTopSegmentC3);
    ltb.Add(b.LtbBottomSegmentC1).Add(b.LtbBottomSegmentC2).Add(b.LtbBottomSegmentC3);
    ltb.Add(b.LtbTopUsage).Add(b.LtbBottomUsage).Add(b.LtbTopMomentFactor).Add(b.LtbBottomMomentFactor);
    ltb.Add(b.LtbTopMomentEd).Add(b.LtbBottomMomentEd).Add(b.LtbTopSegmentStartMoment).Add(b.LtbTopSegmentEndMoment);
    ltb.Add(b.LtbBottomSegmentStartMoment).Add(b.LtbBottomSegmentEndMoment).Add(b.LtbTopMbRd).Add(b.LtbBottomMbRd);
    ltb.Add(b.LtbTopSegmentNo).Add(b.LtbBottomSegmentNo).Add(b.LtbTopNotComputable).Add(b.LtbBottomNotComputable);
    ltb.Add(b.TopNeverCompressed).Add(b.BottomNeverCompressed).Add(b.TopLtbChecked).Add(b.BottomLtbChecked);
    std::string labels;
    for (int i = 1; i <= c.spans; ++i) {
        labels += b.DiagramInvalid[static_cast<std::size_t>(i)] + "|";
    }
    return c.Name() + " moments=" + moments.Hex() + " shear=" + shear.Hex() + " along=" + along.Hex() +
           " spans=" + spans.Hex() + " ltb=" + ltb.Hex() + " invalid=" + labels +
           " combinations=" + std::to_string(m.analysisResults.LoadCaseCount);
}

std::vector<CheckCase> Cases()
{
    std::vector<CheckCase> cases;
    for (int spans = 1; spans <= 5; ++spans) {
        for (Section section : {Section::Ipe600, Section::SlenderWeldedI, Section::StiffenedWeldedI, Section::MonoI,
                                Section::Hea, Section::Rhs}) {
            cases.push_back({spans, section, section != Section::Rhs && (spans + static_cast<int>(section)) % 3 != 0});
        }
    }
    return cases;
}

TEST(CheckBitIdentity, EveryBeamOfTheTableGivesTheReferenceBits)
{
    std::vector<std::string> lines;
    for (const CheckCase& c : Cases()) {
        lines.push_back(RecalculateAndHash(c));
    }
    testing::ExpectReferenceLines(
        lines, ReferencePath, "ZARVEL_WRITE_CHECK_REFERENCE",
        "FNV-1a 64 hashes of the code-check and buckling results per beam; written by CheckBitIdentityTest.cpp");
}

} // namespace
} // namespace zarvel
