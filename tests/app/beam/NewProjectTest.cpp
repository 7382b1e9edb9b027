// Tests of the new project's spans, supports, loads and names, and of the steel start state.
#include "app/beam/NewProject.h"
#include "app/beam/SteelState.h"
#include "model/Model.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(NewProject, TwoSpansOfFiveMetresOnRollersWithTheDefaultUniformLoads)
{
    Model m;
    m.designSettings.LanguageCode = "Eng";
    m.loadFormTexts.Q2.PointLoad[3].Text = "7";
    InitNewProject(m);
    const StructureModel& s = m.structureModel;
    EXPECT_EQ(s.SpanCount, 2);
    EXPECT_EQ(s.SupportCount, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.SupportCode[static_cast<std::size_t>(i)], "R");
    EXPECT_FLOAT_EQ(s.SpanLength[1], 5.0F);
    EXPECT_FLOAT_EQ(s.SpanLength[2], 5.0F);
    EXPECT_FLOAT_EQ(s.SketchSpanWidth[2], 18.8F); // (100 - 2 x 3) / 5
    EXPECT_EQ(s.CombinationRule, "610a");
    EXPECT_EQ(s.LoadCombinationMode, 1);
    EXPECT_EQ(m.appState.ProjectFileName, "New File");
    EXPECT_EQ(m.appState.ProjectName.size(), 60U);
    EXPECT_EQ(m.appState.ProjectName.substr(0, 10), "Project 1 ");

    // The default loads are load-window lines: span "1", "2" with 2.00 (G) and 4.00 (Q1) kN/m.
    EXPECT_EQ(m.loadFormTexts.G.UniformSpan[0].Text, "1");
    EXPECT_EQ(m.loadFormTexts.G.UniformLoad[1].Text, "2.00");
    EXPECT_EQ(m.loadFormTexts.Q1.UniformSpan[1].Text, "2");
    EXPECT_EQ(m.loadFormTexts.Q1.UniformLoad[0].Text, "4.00");
    EXPECT_TRUE(m.loadFormTexts.G.UniformSpan[2].Text.empty());
    EXPECT_TRUE(m.loadFormTexts.Q2.PointLoad[3].Text.empty()); // Q2 is cleared
    // Counts reach the tables only when the loads are next read.
    EXPECT_EQ(m.loadTables.G.UniformCount, 0);
    // 50 divisions: 51 stations per span, the analysis set numbered start, end, interior.
    EXPECT_EQ(m.analysisResults.StationCount[1], 51);
    EXPECT_EQ(m.analysisResults.TableStationCount[2], 11);
}

TEST(NewProject, NorwegianNamesAndFileName)
{
    Model m;
    m.designSettings.LanguageCode = "Nor";
    InitNewProject(m);
    EXPECT_EQ(m.appState.ProjectFileName, "New file");
    EXPECT_EQ(m.appState.BeamId.substr(0, 8), "Bjelk 1 ");
}

TEST(SteelState, StartsWithAnHea200AndBucklingSwitchedOff)
{
    Model m;
    InitNewProject(m);
    InitSteelState(m);
    EXPECT_EQ(m.currentSection.SectionType, 1);
    EXPECT_EQ(m.sectionInputs.HeaIndex, 5);
    EXPECT_TRUE(m.bucklingData.SkipLateralTorsionalBuckling);
    EXPECT_FLOAT_EQ(m.checkResults.WebStiffenerSpacing[2], 5000.0F);
    EXPECT_FLOAT_EQ(m.bucklingData.TopBucklingLengthFactor[1], 1.0F);
    EXPECT_EQ(m.bucklingData.LoadLevel, 1);
    EXPECT_FLOAT_EQ(m.sectionInputs.WeldedIHeight, 600.0F);
}

} // namespace
} // namespace zarvel
