// The ranges and messages of the settings window's design fields and the storing of an accepted
// value.
#include "settings/DesignFields.h"

#include "text/InputMismatch.h"
#include "text/Messages.h"
#include "text/NumberFormat.h"
#include "text/NumberParsing.h"

#include <array>
#include <limits>

namespace zarvel {

namespace {

// Lets a field without an upper limit pass through the same two-sided test as the others in
// LeaveDesignField. Every finite 32-bit real satisfies it, while an infinity is still refused.
constexpr float NoUpperLimit = std::numeric_limits<float>::max();

// The limits of gammaM0 and gammaM1 are 1.0 and 1.5, while their messages name 0.5; the test is
// the one that counts.
constexpr std::array<DesignFieldRule, 5> Rules{{
    {"ifyk", &DesignSettings::YieldStrength, "#00", 50.0F, 2000.0F, "fyk  < 50  or  >  2000 ",
     "fyk  < 50  eller  >  2000 ", "Material data", "Material data", MessageIcon::None},
    {"Txt_emod", &DesignSettings::EModulusInput, "0.00E+0", 1000.0F, NoUpperLimit, "= E-modulus < = 1000  ",
     "= E-modulus < = 1000  ", "", "", MessageIcon::Exclamation},
    {"Txt_n_shear", &DesignSettings::EtaUser, "0.00", 1.0F, 1.2F, "n  < 1.0  or  >  1.2 ", "n  < 1.0  eller  >  1.2 ",
     "Shear factor n", "Skjær faktor n", MessageIcon::None},
    {"Txt_sect_gamma0", &DesignSettings::GammaM0User, "0.00", 1.0F, 1.5F, "gm0  < 0.5  or  >  1.5 ",
     "gm0  < 0.5  eller  >  1.5 ", "Partial factor", "Partial faktor", MessageIcon::None},
    {"Txt_buck_gamma1", &DesignSettings::GammaM1User, "0.00", 1.0F, 1.5F, "gm1  < 0.5  or  >  1.5 ",
     "gm1  < 0.5  eller  >  1.5 ", "Partial factor", "Partial faktor", MessageIcon::None},
}};

using DS = DesignSettings;
// Each entry pairs a control name with a pointer to the settings member it fills, so one routine
// serves all twelve boxes. UserFactorBoxes hands the array out in this order, so moving an entry
// changes the grid order callers see.
constexpr std::array<UserFactorBox, 12> UserBoxes{{
    {"TxtlfE_brudd_a", &DS::UserLoadFactorGUlsA},    {"TxtlfN_brudd_a", &DS::UserLoadFactorQ1UlsA},
    {"TxtlfN_2_brudd_a", &DS::UserLoadFactorQ2UlsA}, {"TxtlfE_bruk_a", &DS::UserLoadFactorGSlsA},
    {"TxtlfN_bruk_a", &DS::UserLoadFactorQ1SlsA},    {"TxtlfN_2_bruk_a", &DS::UserLoadFactorQ2SlsA},
    {"TxtlfE_brudd_b", &DS::UserLoadFactorGUlsB},    {"TxtlfN_brudd_b", &DS::UserLoadFactorQ1UlsB},
    {"TxtlfN_2_brudd_b", &DS::UserLoadFactorQ2UlsB}, {"TxtlfE_bruk_b", &DS::UserLoadFactorGSlsB},
    {"TxtlfN_bruk_b", &DS::UserLoadFactorQ1SlsB},    {"TxtlfN_2_bruk_b", &DS::UserLoadFactorQ2SlsB},
}};

// A load factor must be above this, compared as 32-bit reals (a typed 0.01 is refused).
constexpr float SmallestRefusedLoadFactor = 0.01F;
constexpr int16_t LoadFactorMessage = 102;

// Reads a field's text: a text that is no number shows the input-mismatch message and gives no
// value (the field keeps the text as typed); a number is written back in the field's format.
std::optional<float> ReadField(const Model& model, MessageBox& messages, const std::string& text, const char* format,
                               FieldOutcome& outcome)
{
    // Set before parsing, so the early return below leaves the field showing exactly what was
    // typed.
    outcome.text = text;
    // Parsing works on a copy, so the text already put in the outcome stays as typed whatever
    // happens to the argument.
    std::string typed = text;
    const std::optional<float> value = ParseNumber(typed, model.appState.DecimalCommaLocale);
    if (!value) {
        ShowInputMismatchMessage(messages, model.designSettings.LanguageCode);
        return std::nullopt;
    }
    // Only the shown text is formatted; the caller gets the parsed value itself. With "0.00" a
    // typed 1.234 is shown with two decimals while 1.234 goes on to the range test and into the
    // model. This runs before that test, so a refused number is reformatted too.
    outcome.text = FormatNumber(*value, format, model.appState.DecimalSeparator());
    return value;
}

} // namespace

const std::array<UserFactorBox, 12>& UserFactorBoxes() { return UserBoxes; }

// The names are compared exactly, including case. The pointer refers to a constant array that
// lives as long as the program, so callers may keep it.
const UserFactorBox* FindUserFactorBox(const std::string& control)
{
    for (const UserFactorBox& box : UserBoxes) {
        if (control == box.control) return &box;
    }
    return nullptr;
}

FieldOutcome ValidateLoadFactorBox(Model& model, MessageBox& messages, const UserFactorBox& box, const std::string& text)
{
    FieldOutcome outcome;
    DesignSettings& ds = model.designSettings;
    const std::optional<float> value = ReadField(model, messages, text, "0.00", outcome);
    if (!value) {
        model.loadTables.LoadInputError = true;
        return outcome;
    }
    // The limit itself is refused, and there is no upper limit. The refused number stays visible
    // in its formatted form, although the model still holds the earlier factor.
    if (*value <= SmallestRefusedLoadFactor) {
        model.loadTables.LoadInputError = true;
        if (ds.LanguageCode == "Nor") ShowMessageNorwegian(messages, LoadFactorMessage);
        else ShowMessageEnglish(messages, LoadFactorMessage);
        return outcome;
    }
    ds.*box.variable = *value;
    model.loadTables.LoadInputError = false;
    outcome.accepted = true;
    return outcome;
}

const DesignFieldRule* FindDesignField(const std::string& control)
{
    for (const DesignFieldRule& rule : Rules) {
        if (control == rule.control) return &rule;
    }
    return nullptr;
}

// Unlike ValidateLoadFactorBox this leaves LoadInputError alone, so a caller learns of a refusal
// only from `accepted` staying false.
FieldOutcome LeaveDesignField(Model& model, MessageBox& messages, const DesignFieldRule& rule, const std::string& text)
{
    FieldOutcome outcome;
    DesignSettings& ds = model.designSettings;
    const std::optional<float> value = ReadField(model, messages, text, rule.format, outcome);
    if (!value) return outcome;
    // Written as a negated "inside the range", so that a NaN, for which both comparisons are
    // false, is refused as well. For gammaM0 the values 1.0 and 1.5 pass, and 1.51 is refused.
    if (!(*value >= rule.minimum && *value <= rule.maximum)) {
        // Any language code other than exactly "Nor" gets the English message and title.
        const bool norwegian = ds.LanguageCode == "Nor";
        messages.Show(norwegian ? rule.titleNorwegian : rule.titleEnglish,
                      norwegian ? rule.messageNorwegian : rule.messageEnglish, rule.icon);
        return outcome;
    }
    // The only write to the model, reached after both the parse and the range test have succeeded.
    ds.*rule.variable = *value;
    outcome.accepted = true;
    return outcome;
}

} // namespace zarvel
