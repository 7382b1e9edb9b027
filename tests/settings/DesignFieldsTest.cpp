// Tests of the settings window's fields: the five design fields' ranges, formats and messages in
// both languages, the user load factors, and that a refused value never reaches the model.
#include "settings/DesignFields.h"

#include "platform/testing/RecordingMessageBox.h"

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// One row of the parameterised test: a text typed into a control and everything that must be seen
// after leaving it. `accepted` also fixes the number of messages, one for a refusal and none
// otherwise.
struct FieldCase {
    const char* control;
    const char* typed;
    bool accepted;
    // The field's text afterwards. A refused number is still formatted: "49.9" in ifyk is refused,
    // yet is shown rounded as "50". Text that is no number, such as "1.5x", comes back as typed.
    const char* shown;
    float stored;  // the variable afterwards: the typed value, or the previous one when refused
};

// Previous values: fy 355, E 210000, eta 1.1, gammaM0 1.05, gammaM1 1.1.
Model FieldModel()
{
    // These previous values lie within the accepted ranges and differ from what the rows type into
    // the same field, so a refused value that was stored all the same would show up as a changed
    // variable.
    Model m;
    DesignSettings& d = m.designSettings;
    d.LanguageCode = "Eng";
    d.YieldStrength = 355.0F;
    d.EModulusInput = 210000.0F;
    d.EtaUser = 1.1F;
    d.GammaM0User = 1.05F;
    d.GammaM1User = 1.1F;
    return m;
}

class DesignFieldCases : public ::testing::TestWithParam<FieldCase> {};

// Runs once for each row on a fresh model, so no row depends on an earlier one. The rule found by
// control name carries the variable, which lets one body serve fields of different ranges and
// formats.
TEST_P(DesignFieldCases, ShowsTheFormatAndStoresOnlyAnAcceptedValue)
{
    const FieldCase& c = GetParam();
    Model m = FieldModel();
    RecordingMessageBox messages;
    const DesignFieldRule* rule = FindDesignField(c.control);
    // Fatal, because the rule is dereferenced in the next step.
    ASSERT_NE(rule, nullptr);
    const FieldOutcome outcome = LeaveDesignField(m, messages, *rule, c.typed);
    EXPECT_EQ(outcome.accepted, c.accepted);
    EXPECT_EQ(outcome.text, c.shown);
    // Reads the variable through the rule's pointer to member. For "355,4" it must be 355.4
    // although the field shows "355": the comma counts as a decimal sign and the rounding stays in
    // the text.
    EXPECT_FLOAT_EQ(m.designSettings.*rule->variable, c.stored);
    EXPECT_EQ(messages.messages.size(), c.accepted ? 0U : 1U);
}

// The limits hold as 32-bit reals: a typed 1.2, 1.5, 50 or 2000 is accepted.
INSTANTIATE_TEST_SUITE_P(
    SettingsWindow, DesignFieldCases,
    ::testing::Values(FieldCase{"ifyk", "49.9", false, "50", 355.0F}, FieldCase{"ifyk", "50", true, "50", 50.0F},
                      FieldCase{"ifyk", "2000", true, "2000", 2000.0F},
                      FieldCase{"ifyk", "2000.4", false, "2000", 355.0F}, FieldCase{"ifyk", "5", false, "05", 355.0F},
                      FieldCase{"ifyk", "355,4", true, "355", 355.4F},
                      FieldCase{"Txt_emod", "999", false, "9.99E+2", 210000.0F},
                      FieldCase{"Txt_emod", "1000", true, "1.00E+3", 1000.0F},
                      FieldCase{"Txt_emod", "205000", true, "2.05E+5", 205000.0F},
                      FieldCase{"Txt_n_shear", "1.2", true, "1.20", 1.2F},
                      FieldCase{"Txt_n_shear", "1.21", false, "1.21", 1.1F},
                      FieldCase{"Txt_n_shear", "0.99", false, "0.99", 1.1F},
                      FieldCase{"Txt_sect_gamma0", "1", true, "1.00", 1.0F},
                      FieldCase{"Txt_sect_gamma0", "1.5", true, "1.50", 1.5F},
                      FieldCase{"Txt_sect_gamma0", "0.8", false, "0.80", 1.05F},
                      FieldCase{"Txt_buck_gamma1", "1.51", false, "1.51", 1.1F},
                      FieldCase{"Txt_buck_gamma1", "", false, "0.00", 1.1F},
                      FieldCase{"Txt_buck_gamma1", "1.5x", false, "1.5x", 1.1F}));

TEST(SettingsFieldMessages, NameTheFieldByTitleInTheUsersLanguage)
{
    struct Expected {
        const char* control;
        const char* typed;
        const char* language;
        const char* title;
        const char* text;
        // The range messages with a title carry no icon; the E-modulus message and the one for
        // text that is no number have an empty title and an exclamation mark.
        MessageIcon icon;
    };
    // gammaM0 and gammaM1 are refused below 1.0 while their messages name 0.5.
    const Expected cases[] = {
        {"ifyk", "40", "Eng", "Material data", "fyk  < 50  or  >  2000 ", MessageIcon::None},
        {"ifyk", "40", "Nor", "Material data", "fyk  < 50  eller  >  2000 ", MessageIcon::None},
        {"Txt_emod", "999", "Nor", "", "= E-modulus < = 1000  ", MessageIcon::Exclamation},
        {"Txt_n_shear", "1.3", "Eng", "Shear factor n", "n  < 1.0  or  >  1.2 ", MessageIcon::None},
        {"Txt_n_shear", "1.3", "Nor", "Skjær faktor n", "n  < 1.0  eller  >  1.2 ", MessageIcon::None},
        {"Txt_sect_gamma0", "0.8", "Eng", "Partial factor", "gm0  < 0.5  or  >  1.5 ", MessageIcon::None},
        {"Txt_buck_gamma1", "2", "Nor", "Partial faktor", "gm1  < 0.5  eller  >  1.5 ", MessageIcon::None},
        {"Txt_buck_gamma1", "abc", "Eng", "", "Input string mismatch ", MessageIcon::Exclamation},
        {"Txt_buck_gamma1", "abc", "Nor", "", "Ikke akseptabel karakter ", MessageIcon::Exclamation},
    };
    for (const Expected& c : cases) {
        Model m = FieldModel();
        // The language must be set before the field is left, since the message is worded during
        // that call.
        m.designSettings.LanguageCode = c.language;
        RecordingMessageBox messages;
        LeaveDesignField(m, messages, *FindDesignField(c.control), c.typed);
        // Stops here if there is no message, because the checks below read the first element.
        ASSERT_EQ(messages.messages.size(), 1U) << c.control << " " << c.language;
        EXPECT_EQ(messages.messages[0].title, c.title) << c.control;
        EXPECT_EQ(messages.messages[0].text, c.text) << c.control;
        EXPECT_EQ(messages.messages[0].icon, c.icon) << c.control;
    }
}

TEST(UserLoadFactorBoxes, FactorsOfOneHundredthOrLessAreRefusedWithMessage102)
{
    struct Case {
        const char* typed;
        bool accepted;
        const char* shown;
        float stored;
    };
    // Previous factor 1.35; a typed 0.01 is refused (compared as 32-bit reals), 0.011 accepted.
    const Case cases[] = {{"0.01", false, "0.01", 1.35F}, {"0", false, "0.00", 1.35F}, {"", false, "0.00", 1.35F},
                          {"0.011", true, "0.01", 0.011F}, {"0.02", true, "0.02", 0.02F}, {"1,5", true, "1.50", 1.5F}};
    const UserFactorBox* box = FindUserFactorBox("TxtlfN_2_bruk_b");
    ASSERT_NE(box, nullptr);
    // Compares the members themselves and not their values, which ties the control name to the
    // factor: `_2_` is Q2, `bruk` is SLS and `_b` is set b.
    EXPECT_EQ(box->variable, &DesignSettings::UserLoadFactorQ2SlsB);
    for (const char* language : {"Eng", "Nor"}) {
        for (const Case& c : cases) {
            Model m;
            m.designSettings.LanguageCode = language;
            // None of the typed values equals 1.35, so an unchanged factor proves the refusal and
            // a changed one the storing.
            m.designSettings.UserLoadFactorQ2SlsB = 1.35F;
            m.loadTables.LoadInputError = c.accepted; // the opposite of what the box leaves
            RecordingMessageBox messages;
            const FieldOutcome outcome = ValidateLoadFactorBox(m, messages, *box, c.typed);
            EXPECT_EQ(outcome.accepted, c.accepted) << c.typed;
            EXPECT_EQ(outcome.text, c.shown) << c.typed;
            // The stored factor keeps the typed precision: 0.011 is shown as "0.01" but must
            // remain 0.011. Leaving the box again with its shown text would therefore be refused,
            // as the row for "0.01" tells.
            EXPECT_FLOAT_EQ(m.designSettings.UserLoadFactorQ2SlsB, c.stored) << c.typed;
            // The flag has to be written on both paths: a refusal sets it and an accepted value
            // clears it. For "1,5" it starts as true and must end as false.
            EXPECT_EQ(m.loadTables.LoadInputError, !c.accepted) << c.typed;
            if (c.accepted) {
                EXPECT_TRUE(messages.messages.empty());
            } else {
                ASSERT_EQ(messages.messages.size(), 1U);
                EXPECT_EQ(messages.messages[0].text,
                          std::string(language) == "Eng" ? "Number is  <= 0 " : "Lastfaktor er 0 or negativ ");
            }
        }
    }
    // Text that is no number takes another path than a factor that is too small: it has its own
    // message, yet it must raise the same input error flag. No language is set here, and the
    // English text is expected.
    Model m;
    RecordingMessageBox messages;
    EXPECT_FALSE(ValidateLoadFactorBox(m, messages, *box, "x").accepted);
    EXPECT_TRUE(m.loadTables.LoadInputError);
    EXPECT_EQ(messages.messages.at(0).text, "Input string mismatch ");
}

TEST(UserLoadFactorBoxes, EachBoxHoldsItsOwnFactor)
{
    // Spot checks of the grid: G in the ULS column of set a, Q1 in the SLS column of set b.
    EXPECT_EQ(FindUserFactorBox("TxtlfE_brudd_a")->variable, &DesignSettings::UserLoadFactorGUlsA);
    EXPECT_EQ(FindUserFactorBox("TxtlfN_bruk_b")->variable, &DesignSettings::UserLoadFactorQ1SlsB);
    EXPECT_EQ(FindUserFactorBox("TxtlfN_2_brudd_a")->variable, &DesignSettings::UserLoadFactorQ2UlsA);
    // A control that is no load factor box gives null, so a caller can tell the two kinds of field
    // apart.
    EXPECT_EQ(FindUserFactorBox("ifyk"), nullptr);
    for (const UserFactorBox& a : UserFactorBoxes()) {
        int same = 0;
        // The inner loop meets the box itself too, so a count of 1 means that no other box shares
        // its factor. Two boxes on one variable would both count 2.
        for (const UserFactorBox& b : UserFactorBoxes()) same += a.variable == b.variable ? 1 : 0;
        EXPECT_EQ(same, 1) << a.control;
    }
}

} // namespace
} // namespace zarvel
