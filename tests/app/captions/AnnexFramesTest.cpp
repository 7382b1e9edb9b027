// Tests of the combination-area frames of each national annex and their writing into the window.
#include "app/captions/AnnexFrames.h"
#include "app/MainForm.h"
#include "app/testing/RecordingMainForm.h"

#include <gtest/gtest.h>

namespace zarvel {

// The first test checks the state computed for each annex code without a window; the second writes
// such states into a recording form and reads the controls back. An unknown code yields no state
// and changes nothing in the form. The second test applies Norway, Sweden and "Use" to the same
// form in turn, so each annex must undo what the previous one showed.
TEST(AnnexFrames, VisibilityAndOptionsPerAnnex)
{
    struct Case {
        const char* annex;
        const char* a;
        double left;
        bool psi0, classNor, sikClass, button, language;
    };
    const Case cases[] = {
        {"Nor", "6.10a", 0.05, true, true, false, true, true},
        {"Euc", "6.10a", 0.05, true, false, false, true, false},
        {"Uk ", "6.10a", 0.05, true, false, false, true, false},
        {"Swe", "6.10a", 0.05, true, false, true, true, false},
        {"Fin", "6.10a", 0.05, true, false, true, true, false},
        {"Den", "6.10a", 0.05, true, false, true, true, false},
        {"Use", "a", 0.3, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto state = AnnexFrames(c.annex);
        // The state is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(state) << c.annex;
        EXPECT_EQ(state->opt610aCaption, c.a) << c.annex;
        EXPECT_DOUBLE_EQ(state->optionLeftFraction, c.left) << c.annex;
        EXPECT_EQ(state->psi0Visible, c.psi0) << c.annex;
        EXPECT_EQ(state->classNorVisible, c.classNor) << c.annex;
        EXPECT_EQ(state->sikClassVisible, c.sikClass) << c.annex;
        EXPECT_EQ(state->expressionButtonVisible, c.button) << c.annex;
        EXPECT_EQ(state->languageVisible, c.language) << c.annex;
    }
    EXPECT_FALSE(AnnexFrames("Uk")) << "the UK code ends in a blank";
}

TEST(AnnexFrames, AppliedToTheWindow)
{
    RecordingMainForm form;
    // The width must be set before the frames are applied, since option positions are fractions of
    // it: 0.05 gives 77.76 twips and 0.3 gives 466.56.
    form.controls["Fra_loadcomb_a_b"].width = 1555.2;  // 0.225 of the 6912-twip beam frame
    ASSERT_TRUE(ApplyAnnexFrames(form, "Nor"));
    EXPECT_TRUE(form.controls["Fra_class_nor"].visible);
    EXPECT_TRUE(form.controls["Cmd_nor"].visible);

    // Norway to Sweden: the Norwegian class and the language buttons go, the safety class comes.
    ASSERT_TRUE(ApplyAnnexFrames(form, "Swe"));
    EXPECT_FALSE(form.controls["Fra_class_nor"].visible);
    EXPECT_FALSE(form.controls["Fra_language"].visible);
    EXPECT_FALSE(form.controls["Cmd_eng"].visible);
    EXPECT_TRUE(form.controls["Fra_sik_class"].visible);
    EXPECT_DOUBLE_EQ(form.controls["Opt_610b"].left, 0.05 * 1555.2);

    // The text is set just before the switch, so finding "0.7" afterwards shows that hiding the
    // frame does not rewrite its label.
    form.SetText("Lbl_psi0_1_2", "0.7");
    ASSERT_TRUE(ApplyAnnexFrames(form, "Use"));
    EXPECT_EQ(form.Text("Opt_610a"), "a");
    EXPECT_EQ(form.Text("Opt_610b"), "b");
    EXPECT_DOUBLE_EQ(form.controls["Opt_610a"].left, 0.3 * 1555.2);
    EXPECT_DOUBLE_EQ(form.controls["Opt_610b"].left, 0.3 * 1555.2);
    EXPECT_FALSE(form.controls["Fra_psi0"].visible);
    EXPECT_FALSE(form.controls["Cmd_610a_b"].visible);
    EXPECT_EQ(form.Text("Lbl_psi0_1_2"), "0.7") << "the frame's labels keep their last values";

    // An unknown code leaves the area as it was.
    const auto before = form.controls;
    // The refused call must neither add a control, which the size comparison would reveal, nor
    // replace the "a" left by "Use".
    EXPECT_FALSE(ApplyAnnexFrames(form, "Xyz"));
    EXPECT_EQ(form.controls.size(), before.size());
    EXPECT_EQ(form.Text("Opt_610a"), "a");
}

} // namespace zarvel
