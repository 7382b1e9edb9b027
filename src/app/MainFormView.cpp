// Writes the code-check result labels (formatted, coloured, "n/a" where unchecked) into the main
// window and draws its beam sketches and envelope diagrams.
#include "app/MainFormView.h"

#include "app/MainForm.h"
#include "text/NumberFormat.h"
#include "checks/ResultLabels.h"
#include "graphics/BeamSketch.h"
#include "graphics/EnvelopeDiagrams.h"
#include "graphics/LoadDiagrams.h"
#include "loads/LoadReading.h"
#include "loads/PictureScale.h"
#include "graphics/StabilitySketch.h"
#include "model/Model.h"


namespace zarvel {

namespace {

// Brings one label into one of three states, tested in this order: hidden, not computable, or a
// formatted value. Hidden wins over not computable.
void ApplyLabel(MainForm& form, const std::string& name, const ResultLabel& label, char separator)
{
    form.SetVisible(name, label.shown);
    // The text is emptied as well as hidden, so no value from an earlier run stays behind in the
    // control.
    if (!label.shown) {
        form.SetText(name, "");
        return;
    }
    // Must come before the formatting below, so that label.value is not shown as a number when it
    // could not be computed.
    if (label.notComputable) {
        form.SetText(name, "n/a");
        form.SetForeColor(name, UsageFailedColor);
        return;
    }
    form.SetText(name, FormatNumber(label.value, label.pattern, separator));
    form.SetForeColor(name, label.foreColor);
}

} // namespace

void ApplyResultLabels(MainForm& form, const CodeCheckLabels& labels, char decimalSeparator)
{
    // Runs over all MaxSpans and not just the spans in use, so labels left from a longer beam are
    // also updated, each by its own shown flag.
    for (int i = 0; i < MaxSpans; ++i) {
        const SpanResultLabels& span = labels.spans[static_cast<std::size_t>(i)];
        const std::string index = "_" + std::to_string(i);
        // Pairs each control's base name with its label. The pointers refer into labels, which
        // outlives the loop; for the first span "Lbl_mom" becomes "Lbl_mom_0".
        const std::pair<const char*, const ResultLabel*> row[] = {
            {"Lbl_bj", &span.Lbl_bj},     {"Lbl_mxl", &span.Lbl_mxl},           {"Lbl_mom", &span.Lbl_mom},
            {"Lbl_txl", &span.Lbl_txl},   {"Lbl_tau", &span.Lbl_tau},           {"Lbl_vipp_top", &span.Lbl_vipp_top},
            {"Lbl_vipp_bot", &span.Lbl_vipp_bot},
        };
        for (const auto& [name, label] : row) ApplyLabel(form, name + index, *label, decimalSeparator);
    }
    form.SetVisible("cmd_detres", labels.cmd_detres_visible);
    form.SetEnabled("cmd_detres", labels.cmd_detres_enabled);
    form.SetEnabled("Cmd_grid_krefter", labels.Cmd_grid_krefter_enabled);
}

// Each picture is looked up on its own, so a window that has only one of them still gets that
// sketch.
void MainFormView::DrawBeamSketches(Model& model)
{
    if (DrawingSurface* span = Picture("Picfelt")) {
        span->Clear();
        DrawSpanSketch(*span, model, 10.0F, 90.0F);
    }
    if (DrawingSurface* stability = Picture("Picbuck")) {
        // The sketch clears the picture and sets its own 0..100 scale.
        const StabilitySketchOutcome outcome = DrawStabilitySketch(*stability, model, 1.5F, 30.0F);
        // The button is only ever switched off here; an outcome without the flag leaves its state
        // alone.
        if (outcome.DisableBucklingCommand) form_.SetEnabled("cmd_lat_buck", false);
    }
}

const char* LoadPictureName(int group)
{
    // The order must follow the group numbers, 0 G, 1 Q1 and 2 Q2. Another number gives an empty
    // name and not a null pointer, because Picture turns the result into a std::string.
    static constexpr const char* names[] = {"Picegenlast", "Picnyttelast", "Picnyttelast_2"};
    return group >= 0 && group < LoadGroupCount ? names[group] : "";
}

void DrawLoadPicture(DrawingSurface& picture, const Model& model, int group)
{
    // The loads stand over the beam, margin 2 at each end; the G rows start above the beam line.
    constexpr float Margin = 2.0F;
    picture.Clear();
    if (group == static_cast<int>(LoadGroup::G)) {
        DrawSpansAndSupports(picture, model, Margin, 10.0F);
        // Sets the 0..100 scale again after the beam is drawn, so the load coordinates that follow
        // do not depend on the scale the beam drawing left.
        SetPictureScale(picture, 0, 100, 100, 0);
        DrawLoadDiagram(picture, model, LoadGroup::G, Margin, 20.0F);
    } else {
        DrawLoadDiagram(picture, model, static_cast<LoadGroup>(group), Margin, 10.0F);
    }
    SetPictureScale(picture, 0, 100, 100, 0);
}

void MainFormView::DrawLoadPictures(const Model& model, const LoadReadingResult& reading)
{
    for (int group = 0; group < LoadGroupCount; ++group) {
        const LoadPictureState state = reading.pictures[static_cast<std::size_t>(group)];
        DrawingSurface* picture = Picture(LoadPictureName(group));
        // Only Cleared and Drawn touch the picture; with any other state it keeps what it shows. A
        // group without a picture is skipped.
        if (picture != nullptr && state == LoadPictureState::Cleared) picture->Clear();
        if (picture != nullptr && state == LoadPictureState::Drawn) DrawLoadPicture(*picture, model, group);
    }
}

void MainFormView::ShowLoadReading(const Model& model, const LoadReadingResult& reading)
{
    DrawLoadPictures(model, reading);
    // The hook is optional: without one, only the pictures follow the reading.
    if (loadWindows_) loadWindows_(reading);
}

void MainFormView::ClearEnvelopes()
{
    for (const char* name : {"Picresult", "Picdisp"}) {
        if (DrawingSurface* picture = Picture(name)) picture->Clear();
    }
}

void MainFormView::PlotEnvelopes(const Model& model)
{
    DrawingSurface* result = Picture("Picresult");
    DrawingSurface* deflection = Picture("Picdisp");
    // The drawing function takes both pictures by reference, so with either one missing nothing is
    // plotted. ClearEnvelopes, in contrast, handles each picture separately.
    if (result == nullptr || deflection == nullptr) return;
    // The namespace must be written out: inside the class the plain name finds this one-argument
    // member, which hides the free function.
    zarvel::PlotEnvelopes(*result, *deflection, model);
}

void MainFormView::ShowResultLabels(const Model& model, const CodeCheckLabels& labels)
{
    ApplyResultLabels(form_, labels, model.appState.DecimalSeparator());
    // The moment-diagram code of each span's buckling check (green), or the red refusal.
    for (int i = 0; i < MaxSpans; ++i) {
        // DiagramLabels counts spans from 1 and the controls from 0, so Lbl_ok_0 shows entry 1 and
        // the array needs at least MaxSpans + 1 entries. Only text and colour are set here;
        // RefreshBucklingLabels in Recalculate.cpp decides which of these labels are visible.
        const DiagramLabel& label = model.bucklingData.DiagramLabels[static_cast<std::size_t>(i + 1)];
        const std::string name = "Lbl_ok_" + std::to_string(i);
        form_.SetText(name, label.text);
        form_.SetForeColor(name, label.colour);
    }
}

} // namespace zarvel
