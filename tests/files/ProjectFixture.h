#pragma once

// A started model (tables and grades from the build's program folder) and a project that uses
// every part of the record: five spans, every load kind in all three groups, typed C factors,
// stiffeners and restraints.

#include "app/Startup.h"
#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"

#include <memory>

namespace zarvel::testing {

inline std::unique_ptr<Model> StartedModel()
{
    auto model = std::make_unique<Model>();
    RecordingMessageBox messages;
    StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
    return model;
}

// The started program's beam (two 5 m spans on rollers, G 2 kN/m and Q1 4 kN/m on each) made three
// 5 m spans on rollers, span 3 under the same loads, the variable load placed by pattern loading.
inline void MakeThreeSpansUnderPatternLoading(Model& model)
{
    StructureModel& s = model.structureModel;
    s.SpanCount = 3;
    s.SupportCount = 4;
    s.ReactionSupportCount = 4;
    s.SpanLength[3] = 5.0F;
    s.SupportCode[3] = "R";
    s.SupportCode[4] = "R";
    s.EndSupportCode = "R";
    model.loadFormTexts.G.UniformSpan[2].Text = "3";
    model.loadFormTexts.G.UniformLoad[2].Text = "2";
    model.loadFormTexts.Q1.UniformSpan[2].Text = "3";
    model.loadFormTexts.Q1.UniformLoad[2].Text = "4";
    s.LoadCombinationMode = 2;
}

inline void FillGroup(LoadGroupTable& t, float scale)
{
    t.UniformCount = 5;
    for (int i = 1; i <= 5; ++i) {
        t.UniformSpan[i] = static_cast<int16_t>(i);
        t.UniformLoad[i] = scale * static_cast<float>(i);
    }
    t.TrapezoidCount = 10;
    for (int i = 1; i <= 10; ++i) {
        t.TrapezoidSpan[i] = static_cast<int16_t>((i - 1) % 5 + 1);
        t.TrapezoidLoadStart[i] = scale * 1.5F;
        t.TrapezoidLoadEnd[i] = scale * 2.25F;
        t.TrapezoidStart[i] = i <= 5 ? 0.5F : 2.0F;
        t.TrapezoidEnd[i] = i <= 5 ? 1.5F : 3.5F;
    }
    t.PointCount = 10;
    for (int i = 1; i <= 10; ++i) {
        t.PointSpan[i] = static_cast<int16_t>((i - 1) % 5 + 1);
        t.PointLoad[i] = scale * 10.0F;
        t.PointPos[i] = i <= 5 ? 1.25F : 2.75F;
    }
    t.MomentCount = 6;
    for (int i = 1; i <= 6; ++i) {
        t.MomentSpan[i] = static_cast<int16_t>((i - 1) % 5 + 1);
        t.MomentLoad[i] = -scale * 3.0F;
        t.MomentPos[i] = i <= 5 ? 1.0F : 2.0F;
    }
}

// The largest project the record holds, on top of a started model.
inline void MakeFullProject(Model& m, int sectionType)
{
    StructureModel& s = m.structureModel;
    s.SpanCount = 5;
    s.SupportCount = 6;
    for (int i = 1; i <= 5; ++i) s.SpanLength[i] = 4.0F + 0.5F * static_cast<float>(i);
    s.StartSupportCode = "I";
    s.EndSupportCode = "F";
    s.IncludeSelfWeight = true;
    s.LoadCombinationMode = 2;
    s.CombinationRule = "610b";
    DesignSettings& d = m.designSettings;
    d.AnnexCode = "Swe";
    d.SwedenSafetyClass = 2;
    d.SteelGradeIndex = 1;
    d.YieldStrength = 275.0F;
    d.EModulusInput = 205000.0F;
    d.UserLoadFactorQ2UlsB = 0.95F;
    d.LoadFactorG610b = 1.2F;
    FillGroup(m.loadTables.G, 1.0F);
    FillGroup(m.loadTables.Q1, 2.0F);
    FillGroup(m.loadTables.Q2, 3.0F);
    BucklingData& b = m.bucklingData;
    b.SkipLateralTorsionalBuckling = false;
    b.LtbMomentOption = -1;
    b.LoadLevel = 3;
    b.LoadLevelDistance = 120.0F;
    for (int i = 1; i <= 5; ++i) {
        b.TopRestraintCount[i] = static_cast<int16_t>(i - 1);
        b.BottomRestraintPattern[i] = 5;
        b.BottomBucklingLengthFactor[i] = 0.8F;
        b.TopContinuouslyRestrained[i] = i == 2;
        b.SpanLtbState[i] = true;
        b.TopCFactorsManual[i] = true;
        b.TopC1[i] = 1.13F;
        b.TopC2[i] = 0.45F;
        b.TopC3[i] = 0.53F;
        m.checkResults.HasWebStiffeners[i] = i == 4 ? 1 : 0;
        m.checkResults.WebStiffenerSpacing[i] = 1500.0F;
        m.checkResults.EndStiffenerType[i] = i == 1 ? 1 : 0;
    }
    m.currentSection.SectionType = static_cast<int16_t>(sectionType);
    // As the section windows leave it: closed sections get no buckling check, the general
    // profile is loaded at its shear centre.
    const int t = sectionType;
    b.LtbNotApplicable = (t >= 6 && t <= 9) || t == 23 || t == 24 || t == 25 || t == 27 || t == 31;
    if (t == 41) b.LoadLevel = 2;
    m.currentSection.ElasticDesign = true;
    SectionInputs& in = m.sectionInputs;
    in.HeaIndex = 7;
    in.UbIndex = 3;
    in.BoxUnsymC = 31.0F;
    in.BoxWeldOption = 1;
    in.GeneralClass = 3;
    in.GeneralShearAreaY = 7100.0F;
    in.HsqUnsymSpare = 2.0F;
    in.GeneralIdent = "HE-X";
}

} // namespace zarvel::testing
