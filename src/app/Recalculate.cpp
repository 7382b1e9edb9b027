// Runs one recalculation in order: captions and factors, loads, section, stiffness analysis, load
// cases, code check with lateral-torsional buckling, and the result labels.
#include "app/Recalculate.h"

#include "analysis/InputGuard.h"
#include "analysis/LoadCaseDrivers.h"
#include "analysis/LoadFactors.h"
#include "analysis/StiffnessSolver.h"
#include "text/InputMismatch.h"
#include "app/MainForm.h"
#include "app/beam/MainOptions.h"
#include "text/Messages.h"
#include "text/NumberFormat.h"
#include "buckling/ModelLtbCheck.h"
#include "checks/AnalysisRecordReader.h"
#include "checks/ResultLabels.h"
#include "files/ProgramTitle.h"
#include "loads/LoadReading.h"
#include "model/Model.h"
#include "platform/MessageBox.h"
#include "sections/HsqSections.h"
#include "sections/SectionCalculation.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace zarvel {

namespace {

// Captions, tube controls, title and the combination frame by annex (window only).
void RefreshMainWindowFrame(Model& model, MainForm& form)
{
    const DesignSettings& ds = model.designSettings;
    ApplyAllCaptions(form, ds.LanguageCode, model.structureModel.CombinationRule, ds.AnnexCode);
    const bool tube = model.currentSection.SectionType == 31;
    form.SetVisible("cbuttsupport", !tube);
    form.SetEnabled("Fra_web", !tube);
    form.SetText("frmMain", UpdateProgramTitle(model));
    ApplyAnnexFrames(form, ds.AnnexCode);
}

// The buckling labels under the spans: shown for the spans in use when buckling is checked.
void RefreshBucklingLabels(const Model& model, MainForm& form)
{
    const bool checked = !model.bucklingData.SkipLateralTorsionalBuckling;
    form.SetVisible("lbl_m_acc_na", !checked);
    form.SetVisible("Label8", checked);
    form.SetVisible("Label11", checked);
    form.SetVisible("Cmd_acc_moment", checked);
    for (int i = 0; i < MaxSpans; ++i) {
        const bool shown = checked && i < model.structureModel.SpanCount;
        form.SetVisible("Lbl_span_no_" + std::to_string(i), shown);
        form.SetVisible("Lbl_ok_" + std::to_string(i), shown);
    }
}

// A run that stops shows no results as valid: the diagrams and labels are cleared.
RecalculateOutcome Stop(Model& model, RecalculateContext& context, RecalculateOutcome outcome)
{
    model.appState.ResultsValid = false;
    model.appState.LoadingInProgress = false;
    if (context.view != nullptr) {
        context.view->ClearEnvelopes();
        context.view->ShowResultLabels(model, ClearedResultLabels());
    }
    return outcome;
}

} // namespace

void ApplyHsqFlangeLoadingLimit(Model& model, MessageBox& messages)
{
    const int16_t type = model.currentSection.SectionType;
    if (type != 24 && type != 25) return;
    SectionInputs& in = model.sectionInputs;
    const LoadTables& loads = model.loadTables;
    const int spans = std::clamp<int>(model.structureModel.SpanCount, 0, MaxSpans);

    // The one flange-loading factor must be safe for every span: take the largest span load.
    float governing = 0.0F;
    for (int i = 1; i <= spans; ++i) {
        const float q = loads.SpanUniformSum[static_cast<std::size_t>(i)];
        if (std::fabs(q) > std::fabs(governing)) governing = q;
    }
    in.CheckedSpanUniformLoad = governing;
    if (in.FlangeLoadingIgnored != 0) return;

    // Bending of the bottom flange by the load taken over a lever arm of 60 mm, against the
    // flange's plastic resistance per unit length.
    const double t = type == 24 ? in.HsqSymFlangeThickness2 : in.HsqUnsymFlangeThickness2;
    for (int i = 1; i <= spans; ++i) {
        if (!loads.SpanLoaded[static_cast<std::size_t>(i)]) continue; // an unloaded span cannot overload
        const HsqFlangeBending b =
            HsqFlangeLoadBending(type, loads.SpanUniformSum[static_cast<std::size_t>(i)], in.HsqFlangeLoadPercent,
                                 model.designSettings.YieldStrength, model.designSettings.GammaM0, t);
        if (!IsHsqFlangeOverloaded(b)) continue;
        ShowHsqFlangeOverloadMessage(messages, model.designSettings.LanguageCode);
        in.FlangeLoadingIgnored = 1;
        return;
    }
}

namespace {

// The main window names the section it checks and shows the yield strength in force for its
// thickness.
void ShowCheckedSection(const Model& model, MainForm& form)
{
    form.SetText("obeam", model.currentSection.BeamCaption);
    form.SetText("ifyk", FormatNumber(model.designSettings.YieldStrength, "#000", model.appState.DecimalSeparator()));
}

} // namespace

RecalculateOutcome Recalculate(Model& model, RecalculateContext& context)
{
    if (context.running) return RecalculateOutcome::AlreadyRunning;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(context.running);

    MessageBox& messages = context.messages;
    DesignSettings& ds = model.designSettings;
    const StructureModel& s = model.structureModel;

    if (context.view != nullptr) context.view->DrawBeamSketches(model);

    // 1. Missing input: no calculation, and the old results are no longer shown as valid. Whether
    // there are loads at all is decided by the reading below, not by the flag of the last one: a
    // self weight ticked on an empty project must reach the reading.
    if (model.appState.BeamUnstable || model.appState.SpanLengthMissing) {
        ShowMessageEnglish(messages, 500);
        return Stop(model, context, RecalculateOutcome::InputMissing);
    }

    // 2-5. Captions, title and the combination frame.
    if (context.form != nullptr) RefreshMainWindowFrame(model, *context.form);
    else UpdateProgramTitle(model);

    // 6-8. Load factors and partial factors.
    // Under "Use" the load factors are the user's own; the partial factors and E come from
    // the annex table, which holds the user's values for "Use".
    if (ds.AnnexCode != "Use") CalcLoadFactors(model);
    SetMaterialFactors(model);
    if (context.form != nullptr) {
        // psi0 and class captions of the annex; a caption the annex does not write keeps its text.
        const DesignSettings::AnnexCaptionTexts& c = ds.AnnexCaptions;
        const std::pair<const char*, const std::string*> captions[] = {
            {"Lbl_psi0_1_2", &c.Lbl_psi0_1_2}, {"Lbl_psi0_2_2", &c.Lbl_psi0_2_2},
            {"Lbl_safe_fac", &c.Lbl_safe_fac}, {"Lbl_kfi_1", &c.Lbl_kfi_1},
            {"Lbl_kfi_2", &c.Lbl_kfi_2},       {"Lbl_safe_fac_sdf", &c.Lbl_safe_fac_sdf},
            {"Lbl_kfi_sfd_1", &c.Lbl_kfi_sfd_1}, {"Lbl_kfi_sfd_2", &c.Lbl_kfi_sfd_2},
        };
        for (const auto& [name, text] : captions) {
            if (!text->empty()) context.form->SetText(name, *text);
        }
        context.form->SetText("lbl_gammam0_2", FormatNumber(ds.GammaM0, "0.00", model.appState.DecimalSeparator()));
        context.form->SetText("lbl_gammam1_2", FormatNumber(ds.GammaM1, "0.00", model.appState.DecimalSeparator()));
    }

    // 9. The loads. A refused line never reaches the analysis.
    const LoadReadingResult loads = ReadAllLoads(model, messages);
    if (context.view != nullptr) context.view->ShowLoadReading(model, loads);
    if (loads.refusal.has_value()) {
        // A box that holds no number has no numbered message of its own.
        if (loads.refusal->inputMismatch) ShowInputMismatchMessage(messages, ds.LanguageCode);
        if (context.view != nullptr) context.view->ShowLoadWindow(static_cast<int>(loads.refusal->group));
        return Stop(model, context, RecalculateOutcome::LoadRefused);
    }
    if (context.form != nullptr) {
        // With G or Q1 empty only the total-load method applies; pattern loading needs two spans.
        const LoadTables& lt = model.loadTables;
        context.form->SetEnabled("Opt_loadcomb1", lt.Opt_loadcomb1Enabled);
        context.form->SetEnabled("Opt_loadcomb2", lt.Opt_loadcomb2Enabled);
        context.form->SetEnabled("Cmd_loadcomb2", lt.Cmd_loadcomb2Enabled);
        context.form->SetChecked(s.LoadCombinationMode == 2 ? "Opt_loadcomb2" : "Opt_loadcomb1", true);
    }
    if (model.loadTables.NoLoadsAtAll) {
        ShowMessageEnglish(messages, 500);
        return Stop(model, context, RecalculateOutcome::InputMissing);
    }

    // 10. The elastic modulus of the resistances was set with the partial factors above; the
    // analysis takes it with the section's second moment below.

    // 11. Flange loading of the hat-shaped sections.
    ApplyHsqFlangeLoadingLimit(model, messages);

    // 12-13. The section of every span and the span stiffness.
    if (!CalculateSectionAllSpans(model, messages)) return Stop(model, context, RecalculateOutcome::SectionRefused);
    // A closed section clears the buckling check box: its model effects, without a recalculation.
    if (model.currentSection.LtbCheckToBeCleared && !model.bucklingData.SkipLateralTorsionalBuckling) {
        ClearLateralTorsionalBucklingCheck(model);
        if (context.form != nullptr) context.form->SetChecked("Check_vipping", false);
    }
    if (context.form != nullptr) ShowCheckedSection(model, *context.form);
    SetStiffnessInputs(model, ds.EModulusInput, model.currentSection.SectIy);

    // 14-15. Stiffness matrix (an unstable beam stops here), load cases, combinations, envelopes
    // and the records for the code check.
    if (!AnalyseBeam(model, messages)) return Stop(model, context, RecalculateOutcome::AnalysisFailed);

    // 16. Envelope diagrams.
    if (context.view != nullptr) {
        context.view->ClearEnvelopes();
        context.view->PlotEnvelopes(model);
    }

    // 17. Buckling labels.
    if (context.form != nullptr) RefreshBucklingLabels(model, *context.form);

    // 18. The code check with its buckling step, then the result labels.
    static const ModelLtbCheck buckling;
    const LtbCheck& ltb = context.ltb != nullptr ? *context.ltb : buckling;
    if (!RunCodeCheck(model, ltb, messages)) return Stop(model, context, RecalculateOutcome::CheckFailed);
    if (context.view != nullptr) context.view->ShowResultLabels(model, CodeCheckResultLabels(model, ltb));

    // 19-22.
    model.appState.LastCalculatedSpanCount = s.SpanCount;
    model.appState.LoadingInProgress = false;
    model.appState.ResultsValid = true;
    if (context.form != nullptr) context.form->SetEnabled("cbuttsupport", model.currentSection.SectionType != 41);
    if (context.view != nullptr) context.view->ShowSectionResults(model);
    return RecalculateOutcome::Completed;
}

} // namespace zarvel
