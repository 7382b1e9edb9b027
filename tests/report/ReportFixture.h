// Projects for the report tests, recalculated as the program does it: the new project (two 5 m
// spans, G = 2 and Q1 = 4 kN/m, HEA 200 in S355) and a three-span pattern-loaded beam with point
// loads and moments.
#pragma once

#include "app/Recalculate.h"
#include "files/ProjectFixture.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"
#include "sections/TypedSections.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace zarvel::testing {

// The started program's model with blank project texts, as a new project prints them.
inline std::unique_ptr<Model> BlankProject()
{
    auto model = StartedModel();
    model->appState.ProjectName = std::string(60, ' ');
    model->appState.BeamId = std::string(60, ' ');
    return model;
}

inline bool Recalculated(Model& model)
{
    RecordingMessageBox messages;
    RecalculateContext context{messages, nullptr, nullptr, nullptr};
    return Recalculate(model, context) == RecalculateOutcome::Completed;
}

inline std::unique_ptr<Model> NewProject()
{
    auto model = BlankProject();
    EXPECT_TRUE(Recalculated(*model));
    return model;
}

// Three spans of 5, 6 and 4 m on rollers, pattern loading (method 2): G = 2 kN/m on every span,
// Q1 = 4 kN/m on every span, a permanent point load of 10 kN at 2.5 m in span 1, a variable
// point load of 15 kN at 3 m in span 2 and a permanent moment of 5 kNm at 1 m in span 3.
inline std::unique_ptr<Model> ThreeSpanPatternProject(int spans = 3)
{
    auto model = BlankProject();
    StructureModel& s = model->structureModel;
    s.SpanCount = static_cast<int16_t>(spans);
    s.SupportCount = static_cast<int16_t>(spans + 1);
    s.ReactionSupportCount = static_cast<int16_t>(spans + 1);
    const float lengths[] = {5.0F, 6.0F, 4.0F, 5.0F, 5.0F};
    for (int i = 1; i <= spans; ++i) s.SpanLength[static_cast<std::size_t>(i)] = lengths[i - 1];
    for (int i = 1; i <= spans + 1; ++i) s.SupportCode[static_cast<std::size_t>(i)] = "R";
    s.EndSupportCode = "R";
    s.LoadCombinationMode = 2;
    LoadFormTexts& t = model->loadFormTexts;
    for (int i = 0; i < spans && i < UniformRows; ++i) {
        t.G.UniformSpan[static_cast<std::size_t>(i)].Text = std::to_string(i + 1);
        t.G.UniformLoad[static_cast<std::size_t>(i)].Text = "2";
        t.Q1.UniformSpan[static_cast<std::size_t>(i)].Text = std::to_string(i + 1);
        t.Q1.UniformLoad[static_cast<std::size_t>(i)].Text = "4";
    }
    t.G.PointSpan[0].Text = "1";
    t.G.PointLoad[0].Text = "10";
    t.G.PointPos[0].Text = "2.5";
    t.Q1.PointSpan[0].Text = "2";
    t.Q1.PointLoad[0].Text = "15";
    t.Q1.PointPos[0].Text = "3";
    t.G.MomentSpan[0].Text = "3";
    t.G.MomentLoad[0].Text = "5";
    t.G.MomentPos[0].Text = "1";
    EXPECT_TRUE(Recalculated(*model));
    return model;
}

// One span of 5 m with the given end supports ("R" roller, "I" fixed) under G = 2 and Q1 = 4 kN/m.
inline std::unique_ptr<Model> OneSpanProject(const char* start, const char* end)
{
    auto model = BlankProject();
    StructureModel& s = model->structureModel;
    s.SpanCount = 1;
    s.SupportCount = 2;
    s.ReactionSupportCount = 2;
    s.SpanLength[1] = 5.0F;
    s.StartSupportCode = start;
    s.EndSupportCode = end;
    s.SupportCode[1] = start;
    s.SupportCode[2] = end;
    LoadFormTexts& t = model->loadFormTexts;
    for (LoadGroupTexts* group : {&t.G, &t.Q1}) {
        for (int i = 0; i < UniformRows; ++i) {
            group->UniformSpan[static_cast<std::size_t>(i)].Text.clear();
            group->UniformLoad[static_cast<std::size_t>(i)].Text.clear();
        }
        group->UniformSpan[0].Text = "1";
    }
    t.G.UniformLoad[0].Text = "2";
    t.Q1.UniformLoad[0].Text = "4";
    EXPECT_TRUE(Recalculated(*model));
    return model;
}

// The new project's beam with the section of one family, typed as the section windows leave it,
// recalculated. `family` names the case: "HEA200", "welded I", "RHS", "box", "UPE", "CH", "HSQ",
// "box27", "general", "mono I", "tube".
inline std::unique_ptr<Model> SectionFamilyProject(const std::string& family)
{
    auto model = BlankProject();
    SectionInputs& in = model->sectionInputs;
    int16_t& type = model->currentSection.SectionType;
    if (family == "welded I") {
        PutWeldedI(*model, 1000, 300, 8, 20);
    } else if (family == "RHS") {
        type = 7;
    } else if (family == "box") {
        PutBox(*model, 500, 300, 10, 20, 25);
        in.BoxWeldOption = 1;
    } else if (family == "UPE") {
        type = 5;
        in.UpeIndex = 5;
    } else if (family == "CH") {
        type = 103;
        in.UkChannelSeries = 2;
        in.ChIndex = 5;
    } else if (family == "HSQ") {
        PutHsqSym(*model, 500, 300, 600, 10, 25, 20);
        in.HsqFlangeLoadPercent = 70;
        in.FlangeLoadingIgnored = 0;
    } else if (family == "box27") {
        PutUnequalFlangeBox(*model, 600, 300, 400, 10, 20, 15, 20);
    } else if (family == "general") {
        PutTypedGeneralProfile(*model, 3);
    } else if (family == "mono I") {
        PutMonoI(*model, 600, 200, 300, 10, 15, 20);
    } else if (family == "tube") {
        type = 31;
        in.TubeDiameter = 168.3F;
        in.TubeThickness = 6.3F;
    }
    EXPECT_TRUE(Recalculated(*model)) << family;
    return model;
}

// Two spans of the new project, buckling checked: two intermediate restraints on the top flange
// of span 1, typed C factors for the bottom flange of span 2, k = 0.7 on span 2's top flange.
inline std::unique_ptr<Model> RestrainedProject()
{
    auto model = BlankProject();
    BucklingData& b = model->bucklingData;
    b.SkipLateralTorsionalBuckling = false;
    b.TopRestraintCount[1] = 2;
    b.TopRestraintPattern[2] = 3;
    b.TopBucklingLengthFactor[2] = 0.7F;
    b.SpanLtbState[2] = true;
    b.BottomCFactorsManual[2] = true;
    b.BottomC1[2] = 1.5F;
    b.BottomC2[2] = 0.25F;
    b.BottomC3[2] = 0.5F;
    EXPECT_TRUE(Recalculated(*model));
    return model;
}

} // namespace zarvel::testing
