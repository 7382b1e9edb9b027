// Tests of the main window's options: yield-strength range, steel-grade lock, the buckling switch,
// the design flags while loading and the combination window of each annex.
#include "app/beam/MainOptions.h"

#include "model/Model.h"
#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarvel {
namespace {

// Each test calls the option handlers directly on a Model and compares the returned outcome with
// the fields they stored; the strength test also reads the recorded message boxes. The strength
// table builds a new Model per row, whereas the grade, buckling and design-flag tests run their
// calls on one Model, so later expectations there rest on what earlier calls left behind. The last
// test needs no Model, because it only maps an annex code to a form name.
TEST(YieldStrength, OutsideFiftyToTwoThousandIsRefusedAndThePreviousStrengthStays)
{
    struct Case {
        std::string typed;
        std::string shown;
        bool accepted;
        float stored;
        std::string message;
    };
    // Both limits belong to the range: 50 and 2000 are stored, 49 and 2000.5 are not. The box is
    // rewritten as a whole number even on refusal, so 2000.5 shows as 2001. The model keeps the
    // decimals: "275,4" shows 275 but stores 275.4, with the comma read as a decimal separator.
    // Text that is no number stays as typed and gets a different message.
    const std::vector<Case> cases = {
        {"49", "49", false, 355.0F, "fyk  < 50  or  >  2000 "},
        {"50", "50", true, 50.0F, ""},
        {"2000", "2000", true, 2000.0F, ""},
        {"2000.5", "2001", false, 355.0F, "fyk  < 50  or  >  2000 "},
        {"-300", "-300", false, 355.0F, "fyk  < 50  or  >  2000 "},
        {"275,4", "275", true, 275.4F, ""},
        {"abc", "abc", false, 355.0F, "Input string mismatch "},
    };
    for (const Case& c : cases) {
        Model model;
        // Starting every row from 355 shows that a refused entry keeps the old strength; with a
        // shared model the 2000 accepted one row earlier would still be there.
        model.designSettings.YieldStrength = 355.0F;
        RecordingMessageBox messages;
        // The handler rewrites this string, so it works on a copy and c.typed stays available to
        // label failures.
        std::string text = c.typed;
        const InputOutcome outcome = StoreYieldStrength(model, messages, text);
        EXPECT_EQ(outcome.accepted, c.accepted) << c.typed;
        EXPECT_EQ(outcome.recalculate, c.accepted) << c.typed;
        EXPECT_EQ(text, c.shown) << c.typed;
        EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, c.stored) << c.typed;
        if (c.message.empty()) {
            EXPECT_TRUE(messages.messages.empty()) << c.typed;
        } else {
            // ASSERT ends the test here when no message came, before messages[0] would index an
            // empty list.
            ASSERT_EQ(messages.messages.size(), 1U) << c.typed;
            EXPECT_EQ(messages.messages[0].text, c.message);
        }
    }
    Model model;
    // Norwegian turns "or" into "eller" in the text, while the title stays "Material data".
    model.designSettings.LanguageCode = "Nor";
    RecordingMessageBox messages;
    std::string text = "10";
    StoreYieldStrength(model, messages, text);
    ASSERT_EQ(messages.messages.size(), 1U);
    EXPECT_EQ(messages.messages[0].title, "Material data");
    EXPECT_EQ(messages.messages[0].text, "fyk  < 50  eller  >  2000 ");
}

TEST(SteelGrade, ATabulatedGradeLocksTheBoxAndTheLastEntryOpensItForATypedStrength)
{
    Model model;
    SteelGradeTable& grades = model.sectionTables.SteelGrades;
    grades.SteelGradeName[0] = "S235";
    grades.SteelGradeYield[0] = {0.0F, 235.0F, 215.0F};
    grades.SteelGradeName[1] = "S355";
    grades.SteelGradeYield[1] = {0.0F, 355.0F, 335.0F};
    // The entry at SteelGradeLastIndex is the one for a typed strength, so it gets a name but no
    // yield values.
    grades.SteelGradeName[2] = "fyk";
    grades.SteelGradeLastIndex = 2;
    model.currentSection.SectTmax = 45.0F; // above 40 mm: second column

    // At 45 mm, grade 1 takes the third value of {0, 355, 335}, so both the locked box and the
    // model get 335 instead of 355.
    const SteelGradeOutcome s355 = ChooseSteelGrade(model, 1);
    EXPECT_TRUE(s355.recalculate);
    EXPECT_FALSE(s355.yieldBoxEnabled);
    EXPECT_EQ(s355.yieldBoxText, "335");
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 335.0F);

    // The box comes back empty, yet the model still holds the 335 of the previous choice, so
    // calculations have a strength until a new one is typed.
    const SteelGradeOutcome typed = ChooseSteelGrade(model, 2);
    EXPECT_TRUE(typed.yieldBoxEnabled);
    EXPECT_EQ(typed.yieldBoxText, "");
    EXPECT_EQ(model.designSettings.SteelGradeIndex, 2);
    EXPECT_FLOAT_EQ(model.designSettings.YieldStrength, 335.0F);

    // Index 3 lies past the last index 2: it is refused and the earlier selection stays.
    EXPECT_FALSE(ChooseSteelGrade(model, 3).accepted);
    EXPECT_EQ(model.designSettings.SteelGradeIndex, 2);
}

TEST(LateralTorsionalBuckling, SwitchingItOffRemovesEveryRestraintAndOnAgainDoesNotRestoreThem)
{
    Model model;
    // Counts at both flanges, at different indexes, and a continuous restraint are set so that
    // clearing only part of them fails the test.
    model.bucklingData.TopRestraintCount[1] = 2;
    model.bucklingData.BottomRestraintCount[5] = 4;
    model.bucklingData.TopContinuouslyRestrained[3] = true;
    EXPECT_TRUE(SetLateralTorsionalBucklingOption(model, false).recalculate);
    EXPECT_TRUE(model.bucklingData.SkipLateralTorsionalBuckling);
    EXPECT_EQ(model.bucklingData.TopRestraintCount[1], 0);
    EXPECT_EQ(model.bucklingData.BottomRestraintCount[5], 0);
    EXPECT_FALSE(model.bucklingData.TopContinuouslyRestrained[3]);

    model.currentSection.SectionType = 41; // general profile: load at the shear centre
    // Level 1 is set first so that the 2 expected below can only come from switching the check on.
    model.bucklingData.LoadLevel = 1;
    SetLateralTorsionalBucklingOption(model, true);
    EXPECT_FALSE(model.bucklingData.SkipLateralTorsionalBuckling);
    EXPECT_EQ(model.bucklingData.LoadLevel, 2);
    EXPECT_EQ(model.bucklingData.TopRestraintCount[1], 0);
}

TEST(DesignOptions, StoreTheirFlagsButNotWhileAProjectIsBeingLoaded)
{
    Model model;
    EXPECT_TRUE(SetElasticDesignOption(model, true).recalculate);
    EXPECT_TRUE(SetIgnoreFlangeBucklingOption(model, true).recalculate);
    EXPECT_TRUE(SetIgnoreWebBucklingOption(model, true).recalculate);
    EXPECT_TRUE(model.currentSection.ElasticDesign);
    EXPECT_TRUE(model.currentSection.IgnoreFlangeBuckling);
    EXPECT_TRUE(model.currentSection.IgnoreWebBuckling);
    // One call sets two flags with opposite senses: self-weight off must also turn
    // NoPermanentLoads on in this model, which was given no load lines.
    SetSelfWeightOption(model, false);
    EXPECT_FALSE(model.structureModel.IncludeSelfWeight);
    EXPECT_TRUE(model.loadTables.NoPermanentLoads);
    EXPECT_TRUE(SetCombinationRule(model, "610b").accepted);
    EXPECT_EQ(model.structureModel.CombinationRule, "610b");
    EXPECT_TRUE(SetLoadCombinationMode(model, 2).accepted);
    EXPECT_EQ(model.structureModel.LoadCombinationMode, 2);

    // The window fills its controls from an opened project: no handler may store or recalculate.
    model.appState.LoadingInProgress = true;
    // Each call asks for something other than the stored value, so a handler that ignored
    // LoadingInProgress would change the flags or the rule checked below.
    EXPECT_FALSE(SetElasticDesignOption(model, false).recalculate);
    EXPECT_FALSE(SetIgnoreWebBucklingOption(model, false).accepted);
    EXPECT_FALSE(SetLateralTorsionalBucklingOption(model, false).accepted);
    EXPECT_FALSE(SetCombinationRule(model, "610a").accepted);
    EXPECT_TRUE(model.currentSection.ElasticDesign);
    EXPECT_TRUE(model.currentSection.IgnoreWebBuckling);
    EXPECT_EQ(model.structureModel.CombinationRule, "610b");
}

TEST(Commands, CombinationWindowOfEachAnnex)
{
    // Annex codes are three characters long, so the UK code needs its trailing blank; without it
    // the result is an empty name, not a default form.
    EXPECT_EQ(CombinationExpressionFormName("Uk "), "frm_Z_loadcomb_uk");
    EXPECT_EQ(CombinationExpressionFormName("Use"), "frm_Z_loadcomb_user");
    EXPECT_EQ(CombinationExpressionFormName("Uk"), "");
}

} // namespace
} // namespace zarvel
