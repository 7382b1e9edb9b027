#include "app/MainFormView.h"

#include "app/MainForm.h"
#include "app/NumberFormat.h"
#include "checks/ResultLabels.h"
#include "model/Model.h"

#include <string>
#include <utility>

namespace zarvel {

namespace {

void ApplyLabel(MainForm& form, const std::string& name, const ResultLabel& label, char separator)
{
    form.SetVisible(name, label.shown);
    if (!label.shown) {
        form.SetText(name, "");
        return;
    }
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
    for (int i = 0; i < MaxSpans; ++i) {
        const SpanResultLabels& span = labels.spans[static_cast<std::size_t>(i)];
        const std::string index = "_" + std::to_string(i);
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

void MainFormView::ShowResultLabels(const Model& model, const CodeCheckLabels& labels)
{
    ApplyResultLabels(form_, labels, model.appState.DecimalCommaLocale != 0 ? ',' : '.');
}

} // namespace zarvel
