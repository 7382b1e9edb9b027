// The stiffener settings of a span: a typed spacing between the section depth and the span length
// is stored, anything else is refused with its message and leaves the previous spacing.
#include "checks/Stiffeners.h"

#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// Span 2 of 10 m, a section 1200 mm deep, stiffeners at 3000 mm.
Model StiffenedSpan()
{
    Model model;
    model.designSettings.LanguageCode = "Eng";
    model.structureModel.SpanCount = 2;
    model.structureModel.SpanLength[2] = 10.0F;
    model.currentSection.SectH = 1200.0F;
    model.checkResults.HasWebStiffeners[2] = 1;
    model.checkResults.WebStiffenerSpacing[2] = 3000.0F;
    return model;
}

struct SpacingCase {
    const char* typed;
    SpacingOutcome::Kind kind;
    const char* boxText;
    const char* txtawText;
    float storedSpacing;  // mm, afterwards
    int16_t stiffened;    // HasWebStiffeners afterwards
    const char* message;  // "" for none
};

class TypedSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(TypedSpacing, IsStoredOnlyBetweenTheSectionDepthAndTheSpanLength)
{
    const SpacingCase& c = GetParam();
    Model model = StiffenedSpan();
    RecordingMessageBox messages;
    const SpacingOutcome outcome = StoreWebStiffenerSpacing(model, messages, 2, c.typed);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.boxText, c.boxText);
    EXPECT_EQ(outcome.txtawText, c.txtawText);
    EXPECT_FLOAT_EQ(model.checkResults.WebStiffenerSpacing[2], c.storedSpacing);
    EXPECT_EQ(model.checkResults.HasWebStiffeners[2], c.stiffened);
    if (*c.message == '\0') {
        EXPECT_TRUE(messages.messages.empty());
    } else {
        ASSERT_EQ(messages.messages.size(), 1U);
        EXPECT_EQ(messages.messages[0].text, c.message);
    }
}

using K = SpacingOutcome::Kind;
INSTANTIATE_TEST_SUITE_P(
    StiffenerWindow, TypedSpacing,
    ::testing::Values(
        SpacingCase{"2500", K::Accepted, "2500", "2500", 2500.0F, 1, ""},
        SpacingCase{" 2500.4 ", K::Accepted, "2500", "2500", 2500.4F, 1, ""},
        // a = h and a = L are both allowed; a = L means no intermediate stiffeners.
        SpacingCase{"1200", K::Accepted, "1200", "1200", 1200.0F, 1, ""},
        SpacingCase{"10000", K::Accepted, "10000", "", 10000.0F, 0, ""},
        // Refused: the previous spacing stays, so no later check uses the refused one.
        SpacingCase{"1199", K::OutOfRange, "1199", "", 3000.0F, 1, " h < a < l "},
        SpacingCase{"10001", K::OutOfRange, "10001", "", 3000.0F, 1, " h < a < l "},
        SpacingCase{"0.0005", K::Mismatch, "0.0005", "", 3000.0F, 1, "Input string mismatch "},
        SpacingCase{"3 m", K::Mismatch, "3 m", "", 3000.0F, 1, "Input string mismatch "}));

// A span of 8.03 m is 8030 mm, but as 32-bit reals 8.03 x 1000 = 8029.9995: the typed span
// length must still count as the span length (a = L, no intermediate stiffeners), and so must the
// "8030.0" that the box shows after the stiffeners were taken off; 8031 mm lies beyond the span.
TEST(StiffenerSettings, TheSpanLengthInMillimetresIsAcceptedWhateverItsBinaryRounding)
{
    Model model = StiffenedSpan();
    model.structureModel.SpanLength[2] = 8.03F;
    RecordingMessageBox messages;
    SpacingOutcome outcome = StoreWebStiffenerSpacing(model, messages, 2, "8030");
    EXPECT_EQ(outcome.kind, SpacingOutcome::Kind::Accepted);
    EXPECT_EQ(outcome.txtawText, "");
    EXPECT_EQ(model.checkResults.HasWebStiffeners[2], 0);
    EXPECT_FLOAT_EQ(model.checkResults.WebStiffenerSpacing[2], 8030.0F);
    EXPECT_TRUE(messages.messages.empty());

    SetWebStiffeners(model, 2, false);
    SetWebStiffeners(model, 2, true);
    const std::string shown = WebStiffenerSpacingText(model, 2);
    EXPECT_EQ(shown, "8030.0");
    outcome = StoreWebStiffenerSpacing(model, messages, 2, shown);
    EXPECT_EQ(outcome.kind, SpacingOutcome::Kind::Accepted);
    EXPECT_TRUE(messages.messages.empty());

    // 8029 mm leaves intermediate stiffeners; 8031 mm is refused.
    outcome = StoreWebStiffenerSpacing(model, messages, 2, "8029");
    EXPECT_EQ(outcome.kind, SpacingOutcome::Kind::Accepted);
    EXPECT_EQ(outcome.txtawText, "8029");
    outcome = StoreWebStiffenerSpacing(model, messages, 2, "8031");
    EXPECT_EQ(outcome.kind, SpacingOutcome::Kind::OutOfRange);
    EXPECT_FLOAT_EQ(model.checkResults.WebStiffenerSpacing[2], 8029.0F);
}

TEST(StiffenerSettings, RemovingTheStiffenersPutsTheSpacingBackToTheSpanLength)
{
    Model model = StiffenedSpan();
    SetWebStiffeners(model, 2, false);
    EXPECT_EQ(model.checkResults.HasWebStiffeners[2], 0);
    EXPECT_FLOAT_EQ(model.checkResults.WebStiffenerSpacing[2], 10000.0F);
    EXPECT_EQ(WebStiffenerSpacingText(model, 2), "10000.0");
    SetWebStiffeners(model, 2, true);
    EXPECT_EQ(model.checkResults.HasWebStiffeners[2], 1);
    EXPECT_FLOAT_EQ(model.checkResults.WebStiffenerSpacing[2], 10000.0F);

    SetEndStiffener(model, 2, 1);
    EXPECT_EQ(model.checkResults.EndStiffenerType[2], 1);
    SetEndStiffener(model, 2, 0);
    EXPECT_EQ(model.checkResults.EndStiffenerType[2], 0);
    SetEndStiffener(model, 6, 1);  // no such span: nothing written
    EXPECT_EQ(model.checkResults.EndStiffenerType[5], 0);
}

TEST(StiffenerSettings, CaptionsInBothLanguages)
{
    EXPECT_EQ(StiffenerWindowTitle("Eng", 2), "Support and Webstiffener, member :    2");
    EXPECT_EQ(StiffenerWindowTitle("Nor", 3), "Ende og stegstivere, felt :    3");
    EXPECT_EQ(StiffenerWindowCaptions("Nor").actual, "(Aktuelll kapasitet)");
    EXPECT_EQ(StiffenerWindowCaptions("Eng").endFrame, "End support (EN 1993-1-5, ch.5.3)");
}

} // namespace
} // namespace zarvel
