// Complete checks of a beam: the section computed by the section calculation, then the code check.

#include "checks/CodeCheck.h"

#include "analysis/LoadCaseDrivers.h"
#include "analysis/Stations.h"
#include "analysis/StiffnessSolver.h"
#include "checks/AnalysisRecordReader.h"

#include "CheckFixtures.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/SectionCalculation.h"
#include "sections/SteelGrades.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zarvel {
namespace {

using testing::FakeRecordReader;

// IPE 300 (EN 10365: h 300, b 150, tf 10.7, tw 7.1, r 15, A 5381 mm2, Iy 83.56e6, Iz 6.038e6,
// It 0.1975e6 mm4, Iw 124e9 mm6) in S235 with gamma_M0 = gamma_M1 = 1.0, eta = 1.2.
std::unique_ptr<Model> Ipe300S235()
{
    auto model = std::make_unique<Model>();
    ReadMaterialText(model->sectionTables.SteelGrades, "S235\t235\t215\nTyped\t0\t0\n");
    DesignSettings& d = model->designSettings;
    d.AnnexCode = "Euc";
    d.SteelGradeIndex = 0;
    d.GammaM0 = 1.0F;
    d.GammaM1 = 1.0F;
    d.Eta = 1.2F;
    model->structureModel.SpanCount = 1;
    auto& table = model->sectionTables.IpeTable;
    const float row[] = {300.0F, 150.0F, 10.7F, 7.1F, 15.0F, 5381.0F, 83.56F, 6.038F, 0.1975F, 124.0F};
    for (int c = 1; c <= 10; ++c) {
        table.Cells[0][static_cast<std::size_t>(c)] = row[c - 1];
    }
    table.RowsComplete = 1;
    model->sectionInputs.IpeIndex = 0;
    model->currentSection.SectionType = 4;
    model->checkResults.WebStiffenerSpacing[1] = 6000.0F;
    return model;
}

TEST(BeamCheck, SimplySupportedIpe300UnderUniformLoadWithTheComputedSection)
{
    auto model = Ipe300S235();
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSection(*model, 1, box)) << (box.messages.empty() ? "" : box.messages[0].text);

    // Span 6 m, ultimate uniform load 30 kN/m: M = -30 x 6^2 / 8 = -135 kNm at mid-span, V = 90 kN
    // at the supports.
    FakeRecordReader reader;
    reader.spanLength[1] = 6.0F;
    reader.forces = [](int, int, double x) {
        return FakeRecordReader::Forces{static_cast<float>(30.0 * (3.0 - x)), static_cast<float>(-15.0 * x * (6.0 - x))};
    };
    reader.Analyse(*model);
    ASSERT_TRUE(RunCodeCheck(*model, reader, NoLtbCheck{}, box));
    const CheckResults& r = model->checkResults;

    // Class 1 (web c/tw = 248.6 / 7.1 = 35.0 < 72, flange c/tf = 56.45 / 10.7 = 5.3 < 9).
    // Wpl = 10.7 x 150 x 289.3 + 278.6^2 x 7.1 / 4 + 4 x 15^2 (1 - pi/4)(139.3 - 0.2234 x 15)
    //     = 464 327 + 137 772 + 26 258 = 628 356 mm3 (published 628.4e3),
    // M_pl,Rd = 628 356 x 235 / 1e6 = 147.664 kNm; mid-span V = 0: usage 135 / 147.664 = 0.91424.
    EXPECT_NEAR(r.SpanMaxMomentUsage[1], 0.91424, 2e-4);
    EXPECT_FLOAT_EQ(r.SpanMaxMomentPoint[1], 27.0F);
    EXPECT_NEAR(r.SpanMaxNegMomentUsage[1], 0.91424, 2e-4);
    EXPECT_EQ(r.SpanMaxPosMomentUsage[1], 0.0F);
    // Av = 5381 - 2 x 150 x 10.7 + (7.1 + 30) x 10.7 = 2567.97 mm2, V_pl,Rd = 2567.97 x 235 / sqrt(3)
    // / 1000 = 348.42 kN; hw/tw = 278.6 / 7.1 = 39.2 < 72 / 1.2: no shear buckling.
    // Usage 90 / 348.42 = 0.25831 at station 1 (the first of the two equal ends).
    EXPECT_NEAR(r.SpanMaxShearUsage[1], 0.25831, 1e-4);
    EXPECT_FLOAT_EQ(r.SpanMaxShearPoint[1], 1.0F);
    EXPECT_NEAR(r.ShearResistanceShown[1], 348.42, 0.01);
    EXPECT_EQ(r.SpanMaxMomentComb[1], 1);
}

// The same beam through the whole chain: section, beam analysis (total load method, one
// ultimate combination with the factor 1 on G), record files, code check. The analysis gives the
// closed-form simply supported results, so the hand values above hold.
TEST(BeamCheck, SimplySupportedIpe300AnalysedAndChecked)
{
    namespace fs = std::filesystem;
    auto model = Ipe300S235();
    RecordingMessageBox box;
    ASSERT_TRUE(CalculateSection(*model, 1, box));

    std::string pattern = (fs::temp_directory_path() / "zarvel-check-XXXXXX").string();
    std::vector<char> folder(pattern.begin(), pattern.end());
    folder.push_back('\0');
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    model->analysisResults.ScratchFolder = folder.data();

    StructureModel& beam = model->structureModel;
    beam.SpanCount = 1;
    beam.SupportCount = 2;
    beam.SpanLength[1] = 6.0F;
    beam.StartSupportCode = "R";
    beam.EndSupportCode = "R";
    beam.SupportCode[1] = "R";
    beam.SupportCode[2] = "R";
    beam.LoadCombinationMode = 1;
    DesignSettings& d = model->designSettings;
    d.AnnexCode = "Use";
    for (float* f : {&d.UserLoadFactorGSlsA, &d.UserLoadFactorGUlsA, &d.UserLoadFactorQ1SlsA,
                     &d.UserLoadFactorQ1UlsA, &d.UserLoadFactorQ2SlsA, &d.UserLoadFactorQ2UlsA}) {
        *f = 1.0F;
    }
    LoadGroupTable& g = model->loadTables.G;
    g.UniformCount = 1;
    g.UniformSpan[1] = 1;
    g.UniformLoad[1] = 30.0F;  // kN/m
    AnalysisResults& a = model->analysisResults;
    DivideSpans(beam, a.StationCount, 50, a.StationX);
    MergeStations(beam, a.StationCount, 50, a.StationX);
    SetStiffnessInputs(*model, 210000.0, model->currentSection.SectIy);
    ASSERT_TRUE(AnalyseBeam(*model, box)) << (box.messages.empty() ? "" : box.messages[0].text);
    ASSERT_EQ(a.LoadCaseCount, 1);

    ASSERT_TRUE(RunCodeCheck(*model, NoLtbCheck{}, box)) << (box.messages.empty() ? "" : box.messages[0].text);
    const CheckResults& r = model->checkResults;
    EXPECT_TRUE(r.CodeCheckValid);
    EXPECT_NEAR(r.SpanMaxMomentUsage[1], 0.91424, 2e-4);  // 135 / 147.664
    EXPECT_NEAR(a.GeometryStationX[1][static_cast<int>(r.SpanMaxMomentPoint[1])], 3.0, 1e-5);
    EXPECT_NEAR(r.NegMomentEd[1][1], 135.0, 0.01);
    EXPECT_EQ(r.SpanMaxPosMomentUsage[1], 0.0F);
    EXPECT_NEAR(r.SpanMaxShearUsage[1], 0.25831, 1e-4);   // 90 / 348.42
    EXPECT_NEAR(r.ShearEd[1][1], 90.0, 0.01);
    EXPECT_TRUE(box.messages.empty());
    fs::remove_all(folder.data());
}

} // namespace
} // namespace zarvel
