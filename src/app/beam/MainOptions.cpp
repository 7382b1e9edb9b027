// Stores the main window's design options, combination rule and method, steel grade and yield
// strength (50 to 2000 N/mm2), refusing them while a project is loading.
#include "app/beam/MainOptions.h"

#include "sections/SectionCalculation.h"
#include "settings/DesignFields.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace zarvel {
namespace {

constexpr int16_t GeneralProfileType = 41;
constexpr int16_t LoadLevelShearCentre = 2;

// Marks a change as stored and due for recalculation. The operations here return an empty
// InputOutcome when they refuse, so a refusal never passes through this function.
InputOutcome Stored()
{
    InputOutcome outcome;
    outcome.accepted = true;
    outcome.recalculate = true;
    return outcome;
}

// Stores a flag of a design option, unless a project is being loaded.
InputOutcome StoreOption(Model& model, bool& option, bool value)
{
    if (model.appState.LoadingInProgress) {
        return {};
    }
    option = value;
    return Stored();
}

} // namespace

InputOutcome SetSelfWeightOption(Model& model, bool ticked)
{
    if (model.appState.LoadingInProgress) {
        return {};
    }
    model.structureModel.IncludeSelfWeight = ticked;
    // The two flags are opposites held in different parts of the model. They are written together
    // so that one can't change without the other: ticking gives true here above and false below.
    model.loadTables.NoPermanentLoads = !ticked;
    return Stored();
}

InputOutcome SetElasticDesignOption(Model& model, bool ticked)
{
    return StoreOption(model, model.currentSection.ElasticDesign, ticked);
}

InputOutcome SetIgnoreFlangeBucklingOption(Model& model, bool ticked)
{
    return StoreOption(model, model.currentSection.IgnoreFlangeBuckling, ticked);
}

InputOutcome SetIgnoreWebBucklingOption(Model& model, bool ticked)
{
    return StoreOption(model, model.currentSection.IgnoreWebBuckling, ticked);
}

InputOutcome SetLateralTorsionalBucklingOption(Model& model, bool ticked)
{
    if (model.appState.LoadingInProgress) {
        return {};
    }
    BucklingData& ltb = model.bucklingData;
    if (ticked) {
        // Only the skip flag is lifted. Restraint counts and flags stay as the last clearing or
        // input left them.
        ltb.SkipLateralTorsionalBuckling = false;
        // For other section types the load level already in the model is kept.
        if (model.currentSection.SectionType == GeneralProfileType) {
            ltb.LoadLevel = LoadLevelShearCentre;
        }
    } else {
        ClearLateralTorsionalBucklingCheck(model);
    }
    return Stored();
}

void ClearLateralTorsionalBucklingCheck(Model& model)
{
    // Neither the loading state nor a recalculation is handled here; that is left to the caller.
    // The restraint patterns and buckling length factors are not touched.
    BucklingData& ltb = model.bucklingData;
    ltb.SkipLateralTorsionalBuckling = true;
    // Runs over MaxSpans and not the current span count, so a span added later can't bring back
    // restraints from before. Entries count from 1.
    for (int span = 1; span <= MaxSpans; ++span) {
        const auto s = static_cast<std::size_t>(span);
        ltb.BottomRestraintCount[s] = 0;
        ltb.TopRestraintCount[s] = 0;
        ltb.TopContinuouslyRestrained[s] = false;
        ltb.BottomContinuouslyRestrained[s] = false;
    }
}

InputOutcome SetCombinationRule(Model& model, const std::string& rule)
{
    // The text must match exactly, so "610A" or a padded "610a" is refused and the earlier rule
    // stays.
    if (model.appState.LoadingInProgress || (rule != "610a" && rule != "610b")) {
        return {};
    }
    model.structureModel.CombinationRule = rule;
    return Stored();
}

InputOutcome SetLoadCombinationMode(Model& model, int16_t mode)
{
    if (model.appState.LoadingInProgress || (mode != 1 && mode != 2)) {
        return {};
    }
    model.structureModel.LoadCombinationMode = mode;
    return Stored();
}

SteelGradeOutcome ChooseSteelGrade(Model& model, int16_t listIndex)
{
    SteelGradeOutcome outcome;
    const int16_t last = model.sectionTables.SteelGrades.SteelGradeLastIndex;
    // The list counts from 0 and its last index is itself a valid choice: with last = 5, indexes 0
    // to 5 pass and 6 is refused. The MaxSteelGrades test also bounds the index if the stored last
    // index is too large.
    if (model.appState.LoadingInProgress || listIndex < 0 || listIndex > last || listIndex >= MaxSteelGrades) {
        return outcome;
    }
    model.designSettings.SteelGradeIndex = listIndex;
    // The last entry leaves YieldStrength as it was, so the strength of the grade chosen before
    // holds until another is typed.
    if (listIndex == last) {
        outcome.yieldBoxEnabled = true;
    } else {
        // Must come before the text is made, because the locked box shows the strength read back
        // from the model.
        SetSteelStrength(model, listIndex);
        outcome.yieldBoxEnabled = false;
        outcome.yieldBoxText = PlainNumberText(model, model.designSettings.YieldStrength);
    }
    outcome.accepted = true;
    outcome.recalculate = true;
    return outcome;
}

InputOutcome StoreYieldStrength(Model& model, MessageBox& messages, std::string& text)
{
    if (model.appState.LoadingInProgress) {
        return {};
    }
    // The same rule as the settings window's yield-strength field.
    const FieldOutcome outcome = LeaveDesignField(model, messages, *FindDesignField("ifyk"), text);
    // The box text is replaced whether the strength was accepted or refused; only an accepted one
    // leads to a recalculation.
    text = outcome.text;
    return outcome.accepted ? Stored() : InputOutcome{};
}

std::string PlainNumberText(const Model& model, float value)
{
    std::array<char, 32> buffer{};
    // Without a precision, to_chars writes the shortest text for the type it is given: 355.0F
    // becomes "355" and 0.1F becomes "0.1". Widening the value to double first would turn the
    // latter into "0.10000000149011612". No terminating zero is written, so the string is built up
    // to result.ptr.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    // to_chars writes a point whatever the locale, so a comma has to be put in afterwards.
    if (model.appState.DecimalCommaLocale != 0) {
        std::replace(text.begin(), text.end(), '.', ',');
    }
    return text;
}

bool LoadWindowsAvailable(const Model& model)
{
    // The flag is kept by the span-length checks in SpansAndSupports.cpp, which also set it for a
    // length that is not a number.
    return !model.appState.SpanLengthMissing;
}

std::string TheoryManualPath(const AppState& app)
{
    return app.AppPath + "/Documentation" + "/Zarvel EC3 Theory Manual.pdf";
}

std::string CombinationExpressionFormName(const std::string& annexCode)
{
    // Codes are compared whole and are three characters long. "Uk " therefore needs its trailing
    // blank; "Uk" without it finds no form.
    static constexpr std::array<std::pair<const char*, const char*>, 7> Forms{{
        {"Euc", "frm_Z_loadcomb_ec"},
        {"Swe", "frm_Z_loadcomb_sw"},
        {"Nor", "frm_Z_loadcomb_no"},
        {"Den", "frm_Z_loadcomb_den"},
        {"Uk ", "frm_Z_loadcomb_uk"},
        {"Fin", "frm_Z_loadcomb_fin"},
        {"Use", "frm_Z_loadcomb_user"},
    }};
    for (const auto& [code, form] : Forms) {
        if (annexCode == code) {
            return form;
        }
    }
    return {};
}

} // namespace zarvel
