// Every field rule of the dimension windows as one table: a value accepted and a value refused per
// field, with the refusal's text, the field's text afterwards and what the model holds. A refused
// or unreadable text never changes the model; the cross-field rules read the other fields'
// accepted values. Start values are those of a new project.
#include "sectionforms/DimensionWindowSpecs.h"

#include "app/beam/SteelState.h"
#include "model/Model.h"

#include <gtest/gtest.h>

#include <memory>

namespace zarvel {
namespace {

using Setup = void (*)(SectionInputs&);

// One row is one leave of a field: start from a new project, run setup, leave the field with the
// typed text, then compare. The table is read twice, by the parameterised test that runs each row
// and by the coverage test that looks for a row per window field.
struct RuleCase {
    // Selects the window as well as the variable to read back, since control names repeat between
    // windows.
    int16_t type;
    const char* field;
    const char* typed;
    Setup setup;         // other fields' accepted values first; nullptr: the new project's
    // Separate from message, because an accepted value can still bring a notice: b1 = 400 over b2
    // = 300 is stored and shows " c adjusted ".
    bool accepted;
    const char* message;  // the only message shown; "" none
    // Not always the typed number: for types 24 and 25 a typed depth of 285 is stored as 285 + tf2
    // = 300. For a refused row it is the start value, so these numbers must follow the defaults
    // that InitSteelState sets.
    float stored;         // the field's variable afterwards
    const char* display;  // the field's text afterwards
};

// The variable each field writes, as the windows' tables name them.
float Variable(const SectionInputs& in, int16_t type, const std::string& field)
{
    // The type has to be matched before the control name: "isttw" is the web thickness for type 21
    // but the wall thickness for type 31. A name that its window does not list leaves the switch
    // through break and reaches the failure below.
    switch (type) {
    case 21:
        if (field == "isth") return in.WeldedIHeight;
        // The control is "istb1" even where the section has a single width; the type 21 message
        // calls it plain b.
        if (field == "istb1") return in.WeldedIWidth;
        if (field == "isttw") return in.WeldedIWebThickness;
        if (field == "isttf") return in.WeldedIFlangeThickness;
        break;
    case 22:
        if (field == "isth") return in.MonoIHeight;
        if (field == "istb1") return in.MonoIWidth1;
        if (field == "istb2") return in.MonoIWidth2;
        if (field == "isttw") return in.MonoIWebThickness;
        if (field == "isttf1") return in.MonoIFlangeThickness1;
        if (field == "isttf2") return in.MonoIFlangeThickness2;
        break;
    case 23:
        if (field == "isth") return in.BoxHeight;
        if (field == "istb1") return in.BoxWidth;
        if (field == "ista") return in.BoxFlangeOverhang;
        if (field == "isttw") return in.BoxWebThickness;
        if (field == "isttf") return in.BoxFlangeThickness;
        break;
    case 27:
        if (field == "isth") return in.BoxUnsymHeight;
        if (field == "istb1") return in.BoxUnsymWidth1;
        if (field == "istb2") return in.BoxUnsymWidth2;
        // This variable changes in two ways: through its own field, and when b1 is accepted so
        // wide that (b1 - b2) / 2 exceeds it.
        if (field == "istc") return in.BoxUnsymC;
        if (field == "isttw") return in.BoxUnsymWebThickness;
        if (field == "isttf1") return in.BoxUnsymFlangeThickness1;
        if (field == "isttf2") return in.BoxUnsymFlangeThickness2;
        break;
    case 24:
        // Holds the overall depth, while the field shows that depth less the bottom flange: 300 -
        // 15 = 285 at the start. A row for this field therefore has different numbers in stored
        // and display.
        if (field == "isth") return in.HsqSymHeight;
        if (field == "istb1") return in.HsqSymWidth1;
        if (field == "istb2") return in.HsqSymWidth2;
        if (field == "isttw") return in.HsqSymWebThickness;
        if (field == "isttf1") return in.HsqSymFlangeThickness1;
        if (field == "isttf2") return in.HsqSymFlangeThickness2;
        if (field == "iload") return in.HsqFlangeLoadPercent;
        break;
    case 25:
        if (field == "isth") return in.HsqUnsymHeight;
        if (field == "istb1") return in.HsqUnsymWidth1;
        if (field == "istb2") return in.HsqUnsymWidth2;
        if (field == "istc") return in.HsqUnsymC;
        if (field == "isttw") return in.HsqUnsymWebThickness;
        if (field == "isttf1") return in.HsqUnsymFlangeThickness1;
        if (field == "isttf2") return in.HsqUnsymFlangeThickness2;
        break;
    case 31:
        if (field == "istd") return in.TubeDiameter;
        if (field == "isttw") return in.TubeThickness;
        break;
    case 41:
        if (field == "istax") return in.GeneralArea;
        if (field == "istaz") return in.GeneralShearAreaZ;
        // The control and its message say Ix, the variable It; both mean the value that the report
        // prints as Ix.
        if (field == "istix") return in.GeneralIt;
        if (field == "istiy") return in.GeneralIy;
        if (field == "istiz") return in.GeneralIz;
        if (field == "istiw") return in.GeneralIw;
        if (field == "istwely") return in.GeneralWelY;
        if (field == "istwply") return in.GeneralWplY;
        break;
    default: break;
    }
    // ADD_FAILURE records the failure and lets the function go on to return a float; the fatal
    // ASSERT macros need a function returning void. The -1 after it is just a filler, as the test
    // has already failed.
    ADD_FAILURE() << "no variable for " << type << " " << field;
    return -1.0F;
}

// Gives each test a model of its own with the start values set, so a value accepted in one row
// cannot shift the bounds of the next. The caller owns the model.
std::unique_ptr<Model> NewProject()
{
    auto model = std::make_unique<Model>();
    InitSteelState(*model);
    return model;
}

// Holds no state; it exists so that GetParam can hand the test its row.
class DimensionWindowRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(DimensionWindowRules, AcceptOrRefuseWithTheRulesText)
{
    const RuleCase& c = GetParam();
    std::unique_ptr<Model> model = NewProject();
    // Writes straight into the inputs and so passes by the field rules. It has to run before the
    // value is read below, or a setup that touched the tested field would look like a change made
    // by the leave.
    if (c.setup != nullptr) c.setup(model->sectionInputs);
    const float before = Variable(model->sectionInputs, c.type, c.field);
    const DimensionLeave leave = LeaveDimensionWindowField(c.type, c.field, c.typed, *model);
    // Rows know two results. Text that cannot be read as a number has its own test further down.
    EXPECT_EQ(leave.kind, c.accepted ? FieldLeaveKind::Accepted : FieldLeaveKind::Refused);
    EXPECT_EQ(leave.recalculate, c.accepted);
    EXPECT_EQ(leave.displayText, c.display);
    // The message is judged apart from acceptance, which lets the " c adjusted " row pass as
    // accepted with one message. The new value of c itself is not read here but in the cross-field
    // test.
    if (*c.message == '\0') {
        EXPECT_TRUE(leave.messages.empty());
    } else {
        // Fatal on purpose: with an empty list the index on the next line would read past the end.
        ASSERT_EQ(leave.messages.size(), 1U);
        EXPECT_EQ(leave.messages[0], c.message);
    }
    const float after = Variable(model->sectionInputs, c.type, c.field);
    EXPECT_FLOAT_EQ(after, c.stored);
    // A refusal gives the focus back to the field and keeps the accepted value (no 0.1, no reset).
    if (!c.accepted) {
        EXPECT_EQ(leave.focus, c.field);
        // Exact comparison, unlike the tolerant one above: a refusal must leave the very same
        // float, not one that was rounded through the display text and written back.
        EXPECT_EQ(after, before);
    }
}

// With b1 = 400 this gives (400 - 300) / 2 = 50, above the start value c = 25, so the leave is
// accepted with the notice.
void Box27B2Of300(SectionInputs& in) { in.BoxUnsymWidth2 = 300; }
// c is lowered together with b2 so that the pair still meets b2 >= c + tw: 5 + 10 = 15 fits within
// 30, whereas the start value would need 25 + 10 = 35.
void Box27B2Of30(SectionInputs& in) { in.BoxUnsymWidth2 = 30; in.BoxUnsymC = 5; }
// Moves the b1 - 2 tw bound down to 50 - 12 = 38, below the fixed limit. That leaves b2 > 50 as
// the rule that decides, so 51 passes and 50 is refused with the other message.
void Hsq24B1Of50(SectionInputs& in) { in.HsqSymWidth1 = 50; }

// Thicknesses show one decimal, lengths none: a refused 4.6 shows "5", a refused 0.05 shows "0.1".
const RuleCase Cases[] = {
    // p21: h 600, b 300, tw 12, tf 20.
    {21, "isth", "50", nullptr, true, "", 50, "50"},
    {21, "isth", "49", nullptr, false, " h >= 50 ", 600, "49"},
    {21, "istb1", "5", nullptr, true, "", 5, "5"},
    {21, "istb1", "4.6", nullptr, false, " b >= 5 ", 300, "5"},
    {21, "isttw", "0.1", nullptr, true, "", 0.1F, "0.1"},
    {21, "isttw", "0", nullptr, false, " tw >= 0.1 ", 12, "0.0"},
    {21, "isttf", "25", nullptr, true, "", 25, "25.0"},
    {21, "isttf", "0.05", nullptr, false, " tf >= 0.1 ", 20, "0.1"},
    // p22: h 600, b1 200, b2 400, tw 12, tf1 20, tf2 20.
    {22, "isth", "50", nullptr, true, "", 50, "50"},
    {22, "isth", "45", nullptr, false, " h >= 50 ", 600, "45"},
    {22, "istb1", "5", nullptr, true, "", 5, "5"},
    {22, "istb1", "4", nullptr, false, " b >= 5 ", 200, "4"},
    {22, "istb2", "5", nullptr, true, "", 5, "5"},
    {22, "istb2", "4", nullptr, false, " b2 >= 5 ", 400, "4"},
    {22, "isttw", "8", nullptr, true, "", 8, "8.0"},
    {22, "isttw", "0.09", nullptr, false, " tw >= 0.1 ", 12, "0.1"},
    {22, "isttf1", "15", nullptr, true, "", 15, "15.0"},
    {22, "isttf1", "0", nullptr, false, " tf1 >= 0.1 ", 20, "0.0"},
    {22, "isttf2", "15", nullptr, true, "", 15, "15.0"},
    {22, "isttf2", "0", nullptr, false, " tf2 >= 0.1 ", 20, "0.0"},
    // p23: h 600, b 600, a 50, tw 10, tf 20; a < b/2 - tw = 290.
    {23, "isth", "50", nullptr, true, "", 50, "50"},
    {23, "isth", "49", nullptr, false, " h >= 50 ", 600, "49"},
    {23, "istb1", "5", nullptr, true, "", 5, "5"},
    {23, "istb1", "4.9", nullptr, false, " b >= 5 ", 600, "5"},
    {23, "ista", "289", nullptr, true, "", 289, "289"},
    {23, "ista", "290", nullptr, false, " a < b/2-tw ", 50, "290"},
    {23, "ista", "-1", nullptr, false, " a >= 0 ", 50, "-1"},
    {23, "ista", "0", nullptr, true, "", 0, "0"},
    {23, "isttw", "0.1", nullptr, true, "", 0.1F, "0.1"},
    {23, "isttw", "0.05", nullptr, false, " tw >= 0.1 ", 10, "0.1"},
    {23, "isttf", "12", nullptr, true, "", 12, "12.0"},
    {23, "isttf", "0", nullptr, false, " tf >= 0.1 ", 20, "0.0"},
    // p27: h 600, b1 600, b2 600, c 25, tw 10, tf1 20, tf2 20.
    {27, "isth", "50", nullptr, true, "", 50, "50"},
    {27, "isth", "49", nullptr, false, " h >= 50 ", 600, "49"},
    {27, "istb1", "50", nullptr, true, "", 50, "50"},
    {27, "istb1", "49", nullptr, false, " b1 >= 50 ", 600, "49"},
    // Wider than b2 = 30, b1 = 40 needs no 50; (40 - 30) / 2 = 5 is not above c = 5.
    {27, "istb1", "40", Box27B2Of30, true, "", 40, "40"},
    {27, "istb1", "400", Box27B2Of300, true, " c adjusted ", 400, "400"},
    {27, "istb2", "35", nullptr, true, "", 35, "35"},
    {27, "istb2", "34.9", nullptr, false, " b2 >= c+tw ", 600, "35"},
    {27, "istc", "0", nullptr, true, "", 0, "0"},
    {27, "istc", "-1", nullptr, false, " c >= 0 ", 25, "-1"},
    {27, "isttw", "0.1", nullptr, true, "", 0.1F, "0.1"},
    {27, "isttw", "0", nullptr, false, " tw >= 0.1 ", 10, "0.0"},
    {27, "isttf1", "30", nullptr, true, "", 30, "30.0"},
    {27, "isttf1", "0", nullptr, false, " tf1 >= 0.1 ", 20, "0.0"},
    {27, "isttf2", "30", nullptr, true, "", 30, "30.0"},
    {27, "isttf2", "0", nullptr, false, " tf2 >= 0.1 ", 20, "0.0"},
    // p24: overall depth 300 with tf2 15 (h 285 shown), b1 300, b2 540, tw 6, tf1 25, c 5, 50 %.
    {24, "isth", "285", nullptr, true, "", 300, "285"},
    {24, "isth", "40", nullptr, false, " h >= 50 ", 300, "40"},
    {24, "istb1", "5", nullptr, true, "", 5, "5"},
    {24, "istb1", "4.6", nullptr, false, " b >= 5 ", 300, "5"},
    // b2 >= b1 - 2 tw = 288, and above 50.
    {24, "istb2", "288", nullptr, true, "", 288, "288"},
    {24, "istb2", "287", nullptr, false, " b2 >= b1-2*tw ", 540, "287"},
    {24, "istb2", "51", Hsq24B1Of50, true, "", 51, "51"},
    {24, "istb2", "50", Hsq24B1Of50, false, " b2 > 50 ", 540, "50"},
    {24, "isttw", "0.1", nullptr, true, "", 0.1F, "0.1"},
    {24, "isttw", "0", nullptr, false, " tw >= 0.1 ", 6, "0.0"},
    {24, "isttf1", "20", nullptr, true, "", 20, "20.0"},
    {24, "isttf1", "0", nullptr, false, " tf1 >= 0.1 ", 25, "0.0"},
    {24, "isttf2", "20", nullptr, true, "", 20, "20.0"},
    {24, "isttf2", "0", nullptr, false, " tf2 >= 0.1 ", 15, "0.0"},
    {24, "iload", "50", nullptr, true, "", 50, "50"},
    {24, "iload", "90", nullptr, true, "", 90, "90"},
    {24, "iload", "49", nullptr, false, " 50% <= Load on one flange <= 90% ", 50, "49"},
    {24, "iload", "91", nullptr, false, " 50% <= Load on one flange <= 90% ", 50, "91"},
    // p25: overall depth 300 with tf2 15, b1 300, b2 430, c 15, tw 6, tf1 25.
    {25, "isth", "285", nullptr, true, "", 300, "285"},
    {25, "isth", "49", nullptr, false, " h >= 50 ", 300, "49"},
    // 5 <= b1 <= b2 - c = 415, both ends included although the text reads strict.
    {25, "istb1", "415", nullptr, true, "", 415, "415"},
    {25, "istb1", "416", nullptr, false, " 5 < b1 < (b2-c) ", 300, "416"},
    {25, "istb1", "5", nullptr, true, "", 5, "5"},
    {25, "istb1", "4", nullptr, false, " 5 < b1 < (b2-c) ", 300, "4"},
    {25, "istb2", "5", nullptr, true, "", 5, "5"},
    {25, "istb2", "4", nullptr, false, " b2 >= 5 ", 430, "4"},
    // 0 <= c <= b1/2 = 150; an empty field reads 0.
    {25, "istc", "150", nullptr, true, "", 150, "150.0"},
    {25, "istc", "", nullptr, true, "", 0, "0.0"},
    {25, "istc", "-1", nullptr, false, " 0 <= c <= b1/2 ", 15, "-1.0"},
    {25, "istc", "150.1", nullptr, false, " 0 <= c <= b1/2 ", 15, "150.1"},
    {25, "isttw", "0.1", nullptr, true, "", 0.1F, "0.1"},
    {25, "isttw", "0", nullptr, false, " tw >= 0.1 ", 6, "0.0"},
    {25, "isttf1", "20", nullptr, true, "", 20, "20.0"},
    {25, "isttf1", "0", nullptr, false, " tf1 >= 0.1 ", 25, "0.0"},
    {25, "isttf2", "20", nullptr, true, "", 20, "20.0"},
    {25, "isttf2", "0", nullptr, false, " tf2 >= 0.1 ", 15, "0.0"},
    // p31: d 300, t 10; t's message names it tw.
    {31, "istd", "50", nullptr, true, "", 50, "50.0"},
    {31, "istd", "49.9", nullptr, false, " d >= 50 ", 300, "49.9"},
    {31, "istd", "", nullptr, false, " d >= 50 ", 300, "0.0"},
    {31, "isttw", "0.1", nullptr, true, "", 0.1F, "0.1"},
    {31, "isttw", "0", nullptr, false, " tw >= 0.1 ", 10, "0.0"},
    // p41: A 11000, Az 3000, It 8e6, Iy 1.826e8, Iz 6.3e7, Iw 1.2e12, Wel,y 1.3e6, Wpl,y 1.65e6.
    {41, "istax", "50", nullptr, true, "", 50, "50"},
    {41, "istax", "49.9", nullptr, false, " A >= 50 ", 11000, "50"},
    {41, "istaz", "50", nullptr, true, "", 50, "50"},
    {41, "istaz", "20", nullptr, false, " Az >= 50 ", 3000, "20"},
    {41, "istix", "1000", nullptr, true, "", 1000, "1.000E+3"},
    {41, "istix", "999", nullptr, false, " Ix >= 1000 ", 8e6F, "9.990E+2"},
    {41, "istiy", "1000", nullptr, true, "", 1000, "1.000E+3"},
    {41, "istiy", "999", nullptr, false, " Iy >= 1000 ", 1.826e8F, "9.990E+2"},
    {41, "istiz", "1000", nullptr, true, "", 1000, "1.000E+3"},
    {41, "istiz", "999", nullptr, false, " Iz >= 1000 ", 6.3e7F, "9.990E+2"},
    {41, "istiw", "1000", nullptr, true, "", 1000, "1.000E+3"},
    {41, "istiw", "999", nullptr, false, " Iw >= 1000 ", 1.2e12F, "9.990E+2"},
    {41, "istwely", "1000", nullptr, true, "", 1000, "1.000E+3"},
    {41, "istwely", "999", nullptr, false, " Wely >= 1000 ", 1.3e6F, "9.990E+2"},
    // Wpl,y = 1000 is accepted although the text reads strict.
    {41, "istwply", "1000", nullptr, true, "", 1000, "1.000E+3"},
    {41, "istwply", "999", nullptr, false, " 1000 < Wply ", 1.65e6F, "9.990E+2"},
};

// Without a name generator the tests are numbered by their position in the table, so a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(EveryField, DimensionWindowRules, ::testing::ValuesIn(Cases));

// Guards the table against the window specs: a field added to a window without a row in Cases
// fails here. It asks for at least one row per field and does not check that both an accepted and
// a refused value are present.
TEST(DimensionWindowRules, EveryFieldOfEveryWindowHasARule)
{
    std::unique_ptr<Model> model = NewProject();
    for (const DimensionWindowSpec& spec : DimensionWindowSpecs()) {
        for (const DimensionFieldRow& row : spec.fields) {
            // The identification is free text with no numeric rule and is tested on its own below.
            if (row.control == "iident") continue;
            bool tested = false;
            for (const RuleCase& c : Cases) tested = tested || (c.type == spec.sectionType && row.control == c.field);
            EXPECT_TRUE(tested) << spec.name << " " << row.control;
            // 12 is a plain number, so a field may accept or refuse it but must be able to read
            // it. The model is shared by the whole loop and keeps each accepted 12, which moves
            // the cross-field bounds; that is why acceptance is not asserted.
            const DimensionLeave leave = LeaveDimensionWindowField(spec.sectionType, row.control, "12", *model);
            EXPECT_NE(leave.kind, FieldLeaveKind::Unreadable) << spec.name << " " << row.control;
        }
    }
}

// The steps share one model and build on each other, so their order matters: the second b1 needs
// the c left by the first, and the later depth needs the tf2 entered before it.
TEST(DimensionWindowRules, CrossFieldRulesAndDerivedValues)
{
    // The box's c grows to (b1 - b2) / 2 when b1 is wider than b2 = 300: 400 gives c = 50, and
    // b1 = 340 then leaves c at 50.
    std::unique_ptr<Model> model = NewProject();
    // A reference into the model, so each check below sees what the preceding leave stored.
    SectionInputs& in = model->sectionInputs;
    in.BoxUnsymWidth2 = 300;
    LeaveDimensionWindowField(27, "istb1", "400", *model);
    EXPECT_FLOAT_EQ(in.BoxUnsymC, 50.0F);
    // (340 - 300) / 2 = 20 is not above the present 50. The adjustment only raises c, so nothing
    // changes and no notice appears.
    EXPECT_TRUE(LeaveDimensionWindowField(27, "istb1", "340", *model).messages.empty());
    EXPECT_FLOAT_EQ(in.BoxUnsymC, 50.0F);

    // A box flange narrower than 5 mm: a gives no message and sends the focus to b; a stays.
    in.BoxWidth = 4;
    // With b = 4 the bound b/2 - tw is 2 - 10 = -8, so 10 breaks the usual rule for a as well. The
    // empty message list shows that the narrow width is handled first, without that rule's text.
    const DimensionLeave toB = LeaveDimensionWindowField(23, "ista", "10", *model);
    EXPECT_EQ(toB.kind, FieldLeaveKind::Refused);
    EXPECT_TRUE(toB.messages.empty());
    EXPECT_EQ(toB.focus, "istb1");
    EXPECT_FLOAT_EQ(in.BoxFlangeOverhang, 50.0F);

    // HSQ: the depth is stored over the bottom flange's thickness as it stands; a later tf2 keeps
    // the overall depth. A refused tw leaves the hidden c alone.
    LeaveDimensionWindowField(24, "isttf2", "20", *model);
    // With tf2 now 20 and the overall depth still 300, the depth shown becomes 280 instead of 285.
    EXPECT_FLOAT_EQ(in.HsqSymHeight, 300.0F);
    // 280 + 20 = 300 proves that the new flange thickness is added; the former 15 would give 295.
    LeaveDimensionWindowField(24, "isth", "280", *model);
    EXPECT_FLOAT_EQ(in.HsqSymHeight, 300.0F);
    LeaveDimensionWindowField(24, "isttw", "0", *model);
    EXPECT_FLOAT_EQ(in.HsqSymC, 5.0F);
    // Type 25 keeps its c in a variable of its own, so the same refusal is tried there too.
    LeaveDimensionWindowField(25, "isttw", "0", *model);
    EXPECT_FLOAT_EQ(in.HsqUnsymC, 15.0F);
}

TEST(DimensionWindowRules, UnreadableTextsKeepTheTextAndTheValue)
{
    std::unique_ptr<Model> model = NewProject();
    // The four texts cover no number at all, a number with letters after it, infinity, and a
    // finite number above the 32-bit limit of about 3.4e38. One model serves them all because none
    // may change the height.
    for (const char* typed : {"abc", "12abc", "inf", "1e39"}) {
        const DimensionLeave leave = LeaveDimensionWindowField(21, "isth", typed, *model);
        EXPECT_EQ(leave.kind, FieldLeaveKind::Unreadable) << typed;
        ASSERT_EQ(leave.messages.size(), 1U);
        EXPECT_EQ(leave.messages[0], "Input string mismatch ");
        // Unreadable text comes back untouched, whereas a refused number is rewritten in the
        // field's format, as 4.6 becomes "5".
        EXPECT_EQ(leave.displayText, typed);
        EXPECT_EQ(leave.focus, "isth");
        EXPECT_FALSE(leave.recalculate);
        EXPECT_FLOAT_EQ(model->sectionInputs.WeldedIHeight, 600.0F);
    }
    // Either separator, whatever the locale.
    for (const int16_t comma : {int16_t{0}, int16_t{1}}) {
        model->appState.DecimalCommaLocale = comma;
        for (const char* typed : {"12,5", "12.5"}) {
            EXPECT_EQ(LeaveDimensionWindowField(21, "isttw", typed, *model).kind, FieldLeaveKind::Accepted);
            // The start value is 12, so the first pass shows the change; from then on the variable
            // already holds 12.5 and the accepted kind above carries the check. The displayed
            // separator is not looked at here.
            EXPECT_FLOAT_EQ(model->sectionInputs.WeldedIWebThickness, 12.5F);
        }
    }
}

TEST(DimensionWindowRules, TheGeneralProfilesIdentificationIsSevenCharacters)
{
    std::unique_ptr<Model> model = NewProject();
    // "Column 12" has nine characters. The field goes on showing all of them while the model keeps
    // the first seven, "Column " with its blank.
    const DimensionLeave leave = LeaveDimensionWindowField(41, "iident", "Column 12", *model);
    EXPECT_FALSE(leave.recalculate);
    EXPECT_TRUE(leave.messages.empty());
    EXPECT_EQ(leave.displayText, "Column 12");
    EXPECT_EQ(model->sectionInputs.GeneralIdent, "Column ");
    // Shorter text is filled up with blanks: three letters and four blanks make seven.
    LeaveDimensionWindowField(41, "iident", "IPE", *model);
    EXPECT_EQ(model->sectionInputs.GeneralIdent, "IPE    ");
    LeaveDimensionWindowField(41, "iident", "", *model);
    EXPECT_EQ(model->sectionInputs.GeneralIdent, "       ");
}

TEST(DimensionWindowSteps, EnterWalkActivationAndOptions)
{
    const DimensionWindowSpec& p23 = *FindDimensionWindowSpec(23);
    EXPECT_EQ(NextDimensionWindowField(p23, "istb1"), "ista");
    EXPECT_EQ(NextDimensionWindowField(p23, "isttf"), "isth");
    const DimensionWindowSpec& p24 = *FindDimensionWindowSpec(24);
    EXPECT_EQ(NextDimensionWindowField(p24, "isttf2"), "isth");
    // Gives the same answer as the line above for another reason: isttf2 is the last field and
    // wraps round, while the load percentage stands outside the walk and leads to its first field.
    EXPECT_EQ(NextDimensionWindowField(p24, "iload"), "isth");
    const DimensionWindowSpec& p41 = *FindDimensionWindowSpec(41);
    EXPECT_EQ(NextDimensionWindowField(p41, "istiy"), "istiw");
    // Both istiy and istiz lead to istiw, so Enter passes over istiz yet moves on from it when the
    // user is there. A plain ordered list cannot give both answers.
    EXPECT_EQ(NextDimensionWindowField(p41, "istiz"), "istiw");
    // This window's walk ends at its last field, with an empty name for no next field, instead of
    // wrapping round as types 23 and 24 do.
    EXPECT_EQ(NextDimensionWindowField(p41, "istwply"), "");

    std::unique_ptr<Model> model = NewProject();
    // The bool is the expected return of ActivateDimensionWindow and also the opposite of
    // LtbNotApplicable. All types run on one model, and the list goes from true to false and back
    // to true, so the flag has to be cleared as well as set.
    const std::pair<int16_t, bool> windows[] = {{21, true}, {22, true}, {23, false}, {27, false},
                                                {24, false}, {25, false}, {31, false}, {41, true}};
    for (const auto& [type, open] : windows) {
        const DimensionWindowSpec* spec = FindDimensionWindowSpec(type);
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(spec, nullptr) << type;
        EXPECT_EQ(ActivateDimensionWindow(*spec, *model), open) << type;
        EXPECT_EQ(model->currentSection.SectionType, type);
        EXPECT_EQ(model->bucklingData.LtbNotApplicable, !open) << type;
    }

    // The loop ended with type 41, so the options below are chosen while the general profile is
    // the current section.
    SectionInputs& in = model->sectionInputs;
    EXPECT_TRUE(ChooseDimensionOption(*model, "oweld1"));
    EXPECT_EQ(in.BoxWeldOption, 1);
    EXPECT_TRUE(ChooseDimensionOption(*model, "opthsq1"));
    EXPECT_EQ(in.FlangeLoadingIgnored, 1);
    EXPECT_TRUE(ChooseDimensionOption(*model, "optcold"));
    // The cold option is stored as the hot-finished flag being 0.
    EXPECT_EQ(in.TubeHotFinished, 0);
    EXPECT_TRUE(ChooseDimensionOption(*model, "opMy3"));
    EXPECT_EQ(in.GeneralClass, 3);
    // The class goes to two places, the input and the current section, so both are read.
    EXPECT_EQ(model->currentSection.SectClass, 3);
    // A control that is not an option returns false, which lets a caller tell it from a choice
    // that was stored.
    EXPECT_FALSE(ChooseDimensionOption(*model, "Command1"));
}

} // namespace
} // namespace zarvel
