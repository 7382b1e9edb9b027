// The steps and handlers of the design settings window: annex and language, class factors, psi0,
// steel grade, the design and user load-factor fields, OK and Save.
#include "settings/SetupWindow.h"

#include "analysis/LoadFactors.h"
#include "sections/SectionCalculation.h"
#include "sections/SectionTexts.h"
#include "settings/DesignFields.h"
#include "settings/Psi0Tables.h"
#include "settings/SetupTexts.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zarvel {

namespace {

// Must equal the number of texts from Psi0Entries, since it bounds the indexes that are selected
// in both lists and stored in the settings.
constexpr int Psi0EntryCount = 9;

// The controls that take eta and the partial factors: enabled under "Use" only.
constexpr std::array<const char*, 6> UserFactorControls{"Fra_shear",    "Lbl_n",           "Lbl_shear_text",
                                                         "Fra_part_fac", "Lbl_sect_gamma0", "Lbl_buck_gamma1"};
// ShowFactorsOfAnnex fills these by position with eta, gamma M0 and gamma M1, so the order
// matters.
constexpr std::array<const char*, 3> FactorFields{"Txt_n_shear", "Txt_sect_gamma0", "Txt_buck_gamma1"};

// The option for class c is at index c - 1.
constexpr std::array<const char*, 3> SharedClassOptions{"Opt_class1", "Opt_class2", "Opt_class3"};

// The chains that Enter walks; a field not in a chain, and the last field of one, keeps the focus.
constexpr std::array<const char*, 11> EnterChainA{
    "Txt_n_shear",      "Txt_sect_gamma0", "Txt_buck_gamma1", "TxtlfN_brudd_a", "TxtlfN_2_brudd_a", "TxtlfE_bruk_a",
    "TxtlfN_bruk_a",    "TxtlfN_2_bruk_a", "TxtlfE_bruk_b",   "TxtlfN_bruk_b",  "TxtlfN_2_bruk_b"};
constexpr std::array<const char*, 3> EnterChainB{"TxtlfE_brudd_b", "TxtlfN_brudd_b", "TxtlfN_2_brudd_b"};

bool IsSharedClassAnnex(const std::string& code) { return code == "Swe" || code == "Fin" || code == "Den"; }

// Points into the given settings, so one handler can read and write the class of whichever annex
// is in force. Null means that the annex has no shared class, and callers test for that.
int16_t* SharedClassOf(DesignSettings& ds)
{
    if (ds.AnnexCode == "Swe") return &ds.SwedenSafetyClass;
    if (ds.AnnexCode == "Fin") return &ds.FinlandSafetyClass;
    if (ds.AnnexCode == "Den") return &ds.DenmarkSafetyClass;
    return nullptr;
}

// Knows the same three codes as SharedClassOf and must keep doing so: ChooseSharedClass tests only
// the class pointer and then writes through this one.
float* SharedFactorOf(DesignSettings& ds)
{
    if (ds.AnnexCode == "Swe") return &ds.SwedenSk;
    if (ds.AnnexCode == "Fin") return &ds.FinlandKfi;
    if (ds.AnnexCode == "Den") return &ds.DenmarkKfi;
    return nullptr;
}

template <std::size_t N>
std::string NextIn(const std::array<const char*, N>& chain, const std::string& control)
{
    // Stops one short of the end, so the last field has no successor and gives an empty string,
    // like a field that is not in the chain.
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (control == chain[i]) return chain[i + 1];
    }
    return {};
}

std::string DecimalText(const Model& model, float value, const char* format)
{
    return FormatNumber(value, format, model.appState.DecimalSeparator());
}

// The yield strength in its shortest plain form, with the locale's separator.
std::string YieldText(const Model& model, float value)
{
    std::string text = PlainNumberText(value);
    // Turns "235.5" into "235,5" where the separator is a comma, and changes nothing where it is a
    // point.
    std::replace(text.begin(), text.end(), '.', model.appState.DecimalSeparator());
    return text;
}

} // namespace

SetupWindow::SetupWindow(Model& model, SetupForm& form, SetupHost host, MessageBox& messages)
    : model_(model), form_(form), host_(std::move(host)), messages_(messages)
{
}

void SetupWindow::Recalculate()
{
    // The callback is optional; without one the handlers still store and show their values.
    if (host_.recalculate) host_.recalculate();
}

// Fills the lists and leaves them without a selection; Activate selects the stored entries later.
// The steel grade is the exception and is chosen here already, which also recalculates and reports
// the grade to the main window.
void SetupWindow::Load()
{
    std::vector<std::string> annexes;
    for (const AnnexEntry& entry : AnnexEntries) annexes.emplace_back(entry.entry);
    form_.SetListItems("Comb_country_annex", annexes);
    form_.SetListIndex("Comb_country_annex", -1);
    for (const char* list : {"Comb_psi0_1", "Comb_psi0_2"}) {
        form_.SetListItems(list, Psi0Entries());
        form_.SetListIndex(list, -1);
    }
    const SteelGradeTable& grades = model_.sectionTables.SteelGrades;
    std::vector<std::string> names;
    // The last index is inclusive, so a table with last index 4 gives five names. The second
    // condition keeps the loop inside the fixed array.
    for (int i = 0; i <= grades.SteelGradeLastIndex && i < MaxSteelGrades; ++i) {
        names.push_back(grades.SteelGradeName[static_cast<std::size_t>(i)]);
    }
    form_.SetListItems("cbofyk", names);
    form_.SetListIndex("cbofyk", -1);
    ChooseSteelGrade(model_.designSettings.SteelGradeIndex);
}

// Shows the stored settings by running them through the same handlers as a user's choice. Each of
// those may store values and recalculate, so one activation can recalculate several times.
void SetupWindow::Activate()
{
    DesignSettings& ds = model_.designSettings;
    for (const auto& [control, text] : SetupCaptions(ds.LanguageCode)) form_.SetText(control, text);
    ChooseAnnex(AnnexIndexOfCode(ds.AnnexCode));
    // ChooseAnnex returns at once while a load is in progress; this call makes sure that the
    // caption and factors are shown in that case too.
    ShowFactorsOfAnnex();
    form_.SetVisible("Fra_loadcomb", true);
    for (int which = 1; which <= 2; ++which) {
        const int16_t index = which == 1 ? ds.Psi0Q1Index : ds.Psi0Q2Index;
        // An index outside the list only clears the selection. The stored index is left as it is
        // and nothing is recalculated for it.
        if (index >= 0 && index < Psi0EntryCount) ChoosePsi0(which, index);
        else form_.SetListIndex(which == 1 ? "Comb_psi0_1" : "Comb_psi0_2", -1);
    }
    SelectAnnexClass();
    for (const UserFactorBox& box : UserFactorBoxes()) form_.SetText(box.control, DecimalText(model_, ds.*box.variable, "0.00"));
    ChooseSteelGrade(ds.SteelGradeIndex);
    // Needed although a grade was just chosen: for the last grade, or an index out of range,
    // ChooseSteelGrade does not write this text.
    form_.SetText("ifyk", YieldText(model_, ds.YieldStrength));
    // The typed modulus, which every completed recalculation takes as the modulus in force.
    form_.SetText("Txt_emod", DecimalText(model_, ds.EModulusInput, "0.00E+0"));
}

// The caption of the combination frame, the factors in force, which of the user-factor frame and
// the annex frames shows, and whether eta and the partial factors can be typed.
void SetupWindow::ShowFactorsOfAnnex()
{
    const DesignSettings& ds = model_.designSettings;
    const bool user = ds.AnnexCode == "Use";
    form_.SetText("Fra_loadcomb", user ? UserLoadCombinationCaption : LoadCombinationCaption);
    // Under "Use" the user's own values are shown, otherwise those in force. The two groups are
    // stored apart, so switching the annex does not overwrite what the user typed.
    const std::array<float, 3> values = user ? std::array<float, 3>{ds.EtaUser, ds.GammaM0User, ds.GammaM1User}
                                             : std::array<float, 3>{ds.Eta, ds.GammaM0, ds.GammaM1};
    for (std::size_t i = 0; i < FactorFields.size(); ++i) {
        form_.SetText(FactorFields[i], DecimalText(model_, values[i], "0.00"));
        form_.SetEnabled(FactorFields[i], user);
    }
    form_.SetVisible("Fra_user_load", user);
    for (const char* control : UserFactorControls) form_.SetEnabled(control, user);
}

// Selects the stored class again if it is valid. Unlike ChooseAnnex it puts nothing in place of an
// invalid Norwegian class.
void SetupWindow::SelectAnnexClass()
{
    DesignSettings& ds = model_.designSettings;
    if (ds.AnnexCode == "Nor") {
        if (ds.NorwayReliabilityClass == 1 || ds.NorwayReliabilityClass == 2) ChooseNorwayClass(ds.NorwayReliabilityClass);
    } else if (const int16_t* cls = SharedClassOf(ds)) {
        if (*cls >= 1 && *cls <= 3) ChooseSharedClass(*cls);
    }
}

// The order of steps matters: store the code, fix the language, choose the class, recalculate,
// then show the factors. Showing them earlier would put the previous annex's values into the
// fields.
void SetupWindow::ChooseAnnex(int index)
{
    if (model_.appState.LoadingInProgress) return;
    if (index < 0 || index >= static_cast<int>(AnnexEntries.size())) return;
    DesignSettings& ds = model_.designSettings;
    form_.SetListIndex("Comb_country_annex", index);
    const std::string code = AnnexEntries[static_cast<std::size_t>(index)].code;
    // The code and the language are stored before a class is chosen: the class handlers read them.
    ds.AnnexCode = code;
    // Norwegian survives only if the annex is "Nor" and the language was "Nor" already. Choosing
    // "Swe" therefore switches to English, and going back to "Nor" does not restore Norwegian.
    if (code != "Nor" || ds.LanguageCode != "Nor") ds.LanguageCode = "Eng";
    form_.SetVisible("Fra_class_nor", code == "Nor");
    form_.SetVisible("Fra_sik_class", IsSharedClassAnnex(code));
    if (code == "Nor") {
        // Any stored value other than 1 becomes class 2, so the Norwegian annex always ends up
        // with a class chosen.
        ChooseNorwayClass(ds.NorwayReliabilityClass == 1 ? 1 : 2);
        form_.SetText("Fra_class_nor", NorwayClassCaption(ds.LanguageCode));
    } else if (const int16_t* cls = SharedClassOf(ds)) {
        // A stored class outside 1 to 3 is left alone, and no option is checked for it.
        if (*cls >= 1 && *cls <= 3) ChooseSharedClass(*cls);
    }
    // The factors of the new annex are derived by the recalculation, before they are shown.
    Recalculate();
    const bool user = code == "Use";
    form_.SetVisible("Fra_psi0", !user);
    if (user) {
        form_.SetVisible("Fra_sik_class", false);
        form_.SetVisible("Fra_class_nor", false);
    }
    ShowFactorsOfAnnex();
}

void SetupWindow::ShowClassFactor(const std::string& labelName, const std::string& labelValue, float factor)
{
    // The Norwegian handler passes an empty name, so its label keeps the design caption; the
    // shared label changes between "Sk =" and "Kfi =" with the annex.
    if (!labelName.empty()) form_.SetText(labelName, ClassFactorName(model_.designSettings.AnnexCode));
    form_.SetText(labelValue, DecimalText(model_, factor, "0.00"));
}

void SetupWindow::ChooseNorwayClass(int16_t classValue)
{
    DesignSettings& ds = model_.designSettings;
    float factor = 0.0F;
    // A class without a factor ends the call before anything is stored, shown or recalculated.
    if (!AnnexClassFactor("Nor", classValue, factor)) return;
    ds.NorwayReliabilityClass = classValue;
    ds.NorwayKfi = factor;
    form_.SetChecked(classValue == 1 ? "Opt_class_nor_1" : "Opt_class_nor_2_4");
    ShowClassFactor("", "Lbl_kfi_2", factor);
    Recalculate();
}

// Recalculates even when the class was not accepted, in contrast to ChooseNorwayClass.
void SetupWindow::ChooseSharedClass(int16_t classValue)
{
    DesignSettings& ds = model_.designSettings;
    int16_t* cls = SharedClassOf(ds);
    float factor = 0.0F;
    // The three options serve Sweden, Finland and Denmark; under another annex they store nothing.
    if (cls != nullptr && AnnexClassFactor(ds.AnnexCode, classValue, factor)) {
        *cls = classValue;
        *SharedFactorOf(ds) = factor;
        form_.SetChecked(SharedClassOptions[static_cast<std::size_t>(classValue - 1)]);
        ShowClassFactor("Lbl_kfi_sfd_1", "Lbl_kfi_sfd_2", factor);
    }
    Recalculate();
}

void SetupWindow::ChoosePsi0(int which, int index)
{
    // Also turns away -1, the index of a list without a selection, so clearing a list cannot
    // overwrite the stored choice.
    if (index < 0 || index >= Psi0EntryCount || (which != 1 && which != 2)) return;
    DesignSettings& ds = model_.designSettings;
    form_.SetListIndex(which == 1 ? "Comb_psi0_1" : "Comb_psi0_2", index);
    (which == 1 ? ds.Psi0Q1Index : ds.Psi0Q2Index) = static_cast<int16_t>(index);
    Recalculate();
}

void SetupWindow::ChooseSteelGrade(int index)
{
    const int16_t last = model_.sectionTables.SteelGrades.SteelGradeLastIndex;
    // Two limits apply: the table's own last index, which is still a valid choice, and the size of
    // the array behind it.
    if (index < 0 || index > last || index >= MaxSteelGrades) return;
    DesignSettings& ds = model_.designSettings;
    form_.SetListIndex("cbofyk", index);
    ds.SteelGradeIndex = static_cast<int16_t>(index);
    // The last entry stands for a strength typed into the field, which keeps its value and text.
    yieldEditable_ = index == last;
    if (!yieldEditable_) {
        SetSteelStrength(model_, ds.SteelGradeIndex);
        form_.SetText("ifyk", YieldText(model_, ds.YieldStrength));
    }
    form_.SetEnabled("ifyk", yieldEditable_);
    Recalculate();
    // Comes after the recalculation, so the main window is told once the new strength is in the
    // model.
    if (host_.selectMainSteelGrade) host_.selectMainSteelGrade(index);
}

// Looks for a design field first, then for a user load-factor box; any other control is accepted
// with its text unchanged. A rejected entry does not recalculate, and the caller gets the
// outcome's text to show.
SetupWindow::LeaveOutcome SetupWindow::LeaveField(const std::string& control, const std::string& text)
{
    FieldOutcome outcome;
    if (const DesignFieldRule* rule = FindDesignField(control)) {
        outcome = LeaveDesignField(model_, messages_, *rule, text);
    } else if (const UserFactorBox* box = FindUserFactorBox(control)) {
        outcome = ValidateLoadFactorBox(model_, messages_, *box, text);
    } else {
        return {true, text};
    }
    if (outcome.accepted) Recalculate();
    return {outcome.accepted, outcome.text};
}

std::string SetupWindow::NextOnEnter(const std::string& control)
{
    std::string next = NextIn(EnterChainA, control);
    // Chain B is asked only when A has no successor. The chains share no field, so the end of A
    // does not lead into B.
    return next.empty() ? NextIn(EnterChainB, control) : next;
}

// The strength follows the last chosen grade and the modulus is always open. Every other known
// field can be typed into only under "Use"; an unknown name gives false.
bool SetupWindow::FieldEditable(const std::string& control) const
{
    if (control == "ifyk") return yieldEditable_;
    if (control == "Txt_emod") return true;
    const bool user = model_.designSettings.AnnexCode == "Use";
    return user && (FindDesignField(control) != nullptr || FindUserFactorBox(control) != nullptr);
}

std::string SetupWindow::Psi0TableWindow(const std::string& annexCode)
{
    const Psi0Table* table = Psi0TableOf(annexCode);
    // An annex without a table gives an empty name, which the caller has to take as no window to
    // open.
    return table != nullptr ? table->window : "";
}

void SetupWindow::Ok()
{
    // Only the Norwegian annex offers the language choice, in line with ChooseAnnex, which sets
    // English for all others.
    if (model_.designSettings.AnnexCode == "Nor" && host_.showLanguageButtons) host_.showLanguageButtons();
    Recalculate();
}

bool SetupWindow::Save(const DefaultsLocations& where)
{
    // Writes the settings as they stand, without recalculating first or reading fields that have
    // not been left yet.
    return WriteDefaultsFile(model_.designSettings, where, messages_);
}

} // namespace zarvel
