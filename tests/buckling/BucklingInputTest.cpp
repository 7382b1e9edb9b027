// Tests of the buckling window's model operations: typed k and C factors with their refusals, the
// result table and the explanation texts of a span.
#include "buckling/BucklingInput.h"
#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// Runs the window's model operations on a small in-memory Model and compares what they return with
// what they leave in the model. Each test starts from a fresh Input, so stored factors and
// recorded messages don't carry over between tests. Within a test the calls build on each other: a
// flag or restraint set for one step stays in force for the next, so the steps can't be reordered
// freely. The default is English, section type 1 and a loaded span 1; tests change these where a
// text or box depends on them.
struct Input {
    Input()
    {
        model.designSettings.LanguageCode = "Eng";
        model.currentSection.SectionType = 1;
        model.loadTables.SpanLoaded[1] = true;
    }
    Model model;
    RecordingMessageBox messages;
};

TEST(BucklingInput, TypedKIsTakenFromHalfToTwoInclusive)
{
    struct Case {
        const char* text;
        bool accepted;
        const char* shown;
        const char* message;
    };
    // The first two rows sit on the limits, and "2,0" shows that a decimal comma is read as a
    // point. Accepted values come back with two decimals (1.234 gives "1.23"), while text that is
    // no number comes back as typed.
    const Case cases[] = {
        {"0.5", true, "0.50", nullptr},
        {"2,0", true, "2.00", nullptr},
        {"1.234", true, "1.23", nullptr},
        {"0.49", false, "0.49", " 0.5 <= k  <= 2.0 "},
        {"2.01", false, "2.01", " 0.5 <= k  <= 2.0 "},
        {"1.2x", false, "1.2x", "Input string mismatch "},
    };
    for (const Case& c : cases) {
        Input in;
        // 0.7 differs from each typed value, so a refused entry that overwrote it would be
        // noticed.
        in.model.bucklingData.TopBucklingLengthFactor[2] = 0.7F;
        const BoxOutcome out = StoreTypedBucklingLength(in.model, in.messages, 2, LtbFlange::Top, c.text);
        EXPECT_EQ(out.accepted, c.accepted) << c.text;
        EXPECT_EQ(out.text, c.shown) << c.text;
        if (c.accepted) {
            EXPECT_TRUE(in.messages.messages.empty()) << c.text;
        } else {
            // ASSERT stops the test here if nothing was recorded; messages[0] below would
            // otherwise read past the end of an empty list.
            ASSERT_EQ(in.messages.messages.size(), 1U) << c.text;
            EXPECT_EQ(in.messages.messages[0].text, c.message) << c.text;
            // A refused k leaves the one in force.
            EXPECT_FLOAT_EQ(in.model.bucklingData.TopBucklingLengthFactor[2], 0.7F) << c.text;
        }
    }
}

TEST(BucklingInput, LeavingACBoxStoresTheFlangesFactorsUpToItAndC2AfterC1)
{
    Input in;
    BucklingData& d = in.model.bucklingData;
    // Leaving C1 reads C1 and the C2 after it; C3 only for the welded I with unequal flanges.
    BoxOutcome out = StoreTypedCFactors(in.model, in.messages, 1, LtbFlange::Bottom, 1,
                                        {std::string("1.3"), std::string("0,5"), std::string("9")});
    EXPECT_TRUE(out.accepted);
    EXPECT_EQ(out.text, "1.300");
    EXPECT_FLOAT_EQ(d.BottomC1[1], 1.3F);
    EXPECT_FLOAT_EQ(d.BottomC2[1], 0.5F);
    // The third box held "9", so a zero here shows it was skipped for section type 1.
    EXPECT_FLOAT_EQ(d.BottomC3[1], 0.0F);
    in.model.currentSection.SectionType = 22;
    out = StoreTypedCFactors(in.model, in.messages, 1, LtbFlange::Bottom, 2,
                             {std::string("1.3"), std::string("0.6"), std::string("0.4")});
    EXPECT_TRUE(out.accepted);
    EXPECT_FLOAT_EQ(d.BottomC2[1], 0.6F);
    // With section type 22, leaving C2 stores C3 as well, although C3 comes after the box that was
    // left.
    EXPECT_FLOAT_EQ(d.BottomC3[1], 0.4F);
    // A box showing "N/A" is not read.
    out = StoreTypedCFactors(in.model, in.messages, 1, LtbFlange::Top, 1, {std::string("1.1"), std::nullopt, std::nullopt});
    EXPECT_TRUE(out.accepted);
    EXPECT_FLOAT_EQ(d.TopC1[1], 1.1F);
    EXPECT_TRUE(in.messages.messages.empty());
}

TEST(BucklingInput, ACFactorBelowOneThousandthOrNoNumberIsRefusedWithTheMismatchMessage)
{
    for (const char* language : {"Eng", "Nor"}) {
        Input in;
        in.model.designSettings.LanguageCode = language;
        BucklingData& d = in.model.bucklingData;
        // These values differ from the typed 1.5 and 0.4, so a partly stored entry would show up
        // in the checks below.
        d.TopC1[1] = 1.12F;
        d.TopC2[1] = 0.45F;
        BoxOutcome out = StoreTypedCFactors(in.model, in.messages, 1, LtbFlange::Top, 2,
                                            {std::string("1.5"), std::string("0.0009"), std::nullopt});
        EXPECT_FALSE(out.accepted);
        // 0.0009 is shown rounded to three decimals as "0.001", yet it is refused: the limit
        // applies to the typed value, not to the text shown.
        EXPECT_EQ(out.text, "0.001");
        out = StoreTypedCFactors(in.model, in.messages, 1, LtbFlange::Top, 1,
                                 {std::string("abc"), std::string("0.4"), std::nullopt});
        EXPECT_FALSE(out.accepted);
        // Nothing of a refused entry is stored, not even the boxes before it.
        EXPECT_FLOAT_EQ(d.TopC1[1], 1.12F);
        EXPECT_FLOAT_EQ(d.TopC2[1], 0.45F);
        ASSERT_EQ(in.messages.messages.size(), 2U);
        // The conversion to std::string makes this compare characters; comparing the bare const
        // char* would compare addresses.
        const std::string expected = std::string(language) == "Eng" ? "Input string mismatch " : "Ikke akseptabel karakter ";
        EXPECT_EQ(in.messages.messages[0].text, expected);
    }
}

TEST(BucklingInput, ResultTableShowsTheGoverningCombinationAndNotApplicableBoxes)
{
    Input in;
    BucklingData& d = in.model.bucklingData;
    // The flanges get different governing combinations, 3 and 2, so reading the other flange's
    // index would find unfilled entries.
    in.model.checkResults.SpanMaxLtbTopComb[1] = 3;
    in.model.checkResults.SpanMaxLtbBottomComb[1] = 2;
    d.LtbTopC1[1][3] = 1.12F;
    d.LtbTopC2[1][3] = 0.45F;
    // C3 has a value even though section type 1 doesn't show it, so "N/A" must come from the
    // section type and not from a missing number.
    d.LtbTopC3[1][3] = 0.525F;
    d.LtbTopMbRd[1][3] = 66.567F;
    d.LtbBottomSegmentC1[1][2] = 1.77F;
    d.LtbBottomMbRd[1][2] = 152.467F;
    // One restraint makes the table take C1 from LtbBottomSegmentC1; LtbBottomC1 is left unfilled
    // here.
    d.BottomRestraintCount[1] = 1;

    LtbResultTable t = FillLtbResultTable(in.model, 1);
    EXPECT_EQ(t.top.c[0].text, "1.120");
    EXPECT_EQ(t.top.c[1].text, "0.450");
    EXPECT_TRUE(t.top.c[2].disabled); // C3 only for the welded I with unequal flanges
    EXPECT_EQ(t.top.c[2].text, "N/A");
    EXPECT_EQ(t.top.mbRd.text, "66.6");
    // The restrained bottom flange shows its governing segment's C1, no C2.
    EXPECT_EQ(t.bottom.c[0].text, "1.770");
    EXPECT_EQ(t.bottom.c[1].text, "N/A");
    EXPECT_EQ(t.bottom.mbRd.text, "152.5");

    in.model.currentSection.SectionType = 22;
    in.model.loadTables.SpanLoaded[1] = false;
    t = FillLtbResultTable(in.model, 1);
    EXPECT_EQ(t.top.c[1].text, "N/A"); // no C2 without transverse load
    EXPECT_EQ(t.top.c[2].text, "0.525");
    // A flange that is never compressed loses its three C values, but its resistance is still
    // shown.
    d.TopNeverCompressed[1] = true;
    t = FillLtbResultTable(in.model, 1);
    for (const LtbResultBox& c : t.top.c) EXPECT_EQ(c.text, "N/A");
    EXPECT_EQ(t.top.mbRd.text, "66.6");
}

TEST(BucklingInput, ExplanationTextsFollowTheRestraintsAndTheManualCheckBox)
{
    Input in;
    BucklingData& d = in.model.bucklingData;
    LtbExplanationTexts t = FillLtbExplanationTexts(in.model, 1, false);
    // Filling the texts also writes to the model: the tick-box argument ends up in SpanLtbState.
    EXPECT_FALSE(d.SpanLtbState[1]);
    EXPECT_EQ(t.cFactorsNote, "Only valid for loaded member and flanges with no restraints");
    EXPECT_FALSE(t.topBoxesEnabled);
    EXPECT_FALSE(t.bottomBoxesEnabled);

    d.BottomContinuouslyRestrained[1] = true;
    d.TopRestraintCount[1] = 2;
    t = FillLtbExplanationTexts(in.model, 1, false);
    EXPECT_EQ(*t.restraintCaption, "Both flanges are continuously restrained");
    EXPECT_EQ(t.bottomNote, " Bottom flange continuously supported, no lateral torsional buckling");

    // Ticked: the boxes of a held or restrained flange stay closed and its factors are computed.
    d.BottomCFactorsManual[1] = true;
    t = FillLtbExplanationTexts(in.model, 1, true);
    EXPECT_TRUE(d.SpanLtbState[1]);
    EXPECT_EQ(*t.restraintCaption, "Both flanges are  restrained");
    EXPECT_TRUE(t.loadLevelDisabled);
    EXPECT_FALSE(t.bottomBoxesEnabled);
    EXPECT_FALSE(t.topBoxesEnabled);
    // The flag was set to true just before the call, so false here shows that the call itself
    // cleared it.
    EXPECT_FALSE(d.BottomCFactorsManual[1]);

    // The box stays ticked; removing the restraints of both flanges is what opens their boxes.
    d.BottomContinuouslyRestrained[1] = false;
    d.TopRestraintCount[1] = 0;
    t = FillLtbExplanationTexts(in.model, 1, true);
    EXPECT_TRUE(t.bottomBoxesEnabled);
    EXPECT_TRUE(t.topBoxesEnabled);
    EXPECT_EQ(*t.restraintCaption, "Lateral restraints points at top and bottom flanges");

    in.model.loadTables.SpanLoaded[1] = false;
    in.model.designSettings.LanguageCode = "Nor";
    t = FillLtbExplanationTexts(in.model, 1, true);
    EXPECT_EQ(t.cFactorsNote, "Ingen last i felt");
    EXPECT_FALSE(t.cValuesButtonShown);
}

TEST(BucklingInput, CaptionsOfTheWindow)
{
    EXPECT_EQ(BucklingWindowCaption("Eng", 3), "Lateral torsional buckling parameters, member :    3");
    EXPECT_EQ(BucklingWindowCaption("Nor", 1), "Parametre for vippeberegning, felt :    1");
    const auto captions = BucklingWindowCaptions("Nor");
    // The lookup goes by control name, so the order of the captions doesn't matter.
    const auto found = std::find_if(captions.begin(), captions.end(), [](const auto& c) { return c.first == "Fra_mom"; });
    ASSERT_NE(found, captions.end());
    EXPECT_EQ(found->second, "Eksternt vippemoment (for alle felt)");
}

} // namespace
} // namespace zarvel
