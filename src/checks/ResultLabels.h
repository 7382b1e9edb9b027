// The main window's result labels of the code check: usages, governing positions and buckling usages
// per span, with their colours.
#pragma once

#include "checks/LtbCheck.h"
#include "model/Model.h"

#include <array>
#include <cstdint>

namespace zarvel {

// Colours of the main window's usage labels (0x00BBGGRR): green below 1.0, red from 1.0 up.
inline constexpr uint32_t UsageOkColor = 0x8000;
inline constexpr uint32_t UsageFailedColor = 0xC0;

// One result label: empty when not shown, else a number for the window to format with pattern.
struct ResultLabel {
    bool shown = false;
    double value = 0.0;
    const char* pattern = "";
    uint32_t foreColor = UsageOkColor;  // only usage labels change it
    bool notComputable = false;          // the span's check has no value to show
};

// Labels of one span (element span - 1 of the main window's label arrays).
struct SpanResultLabels {
    ResultLabel Lbl_bj;        // span number, "0"
    ResultLabel Lbl_mxl;       // x of the governing moment, m, "#0.000"
    ResultLabel Lbl_mom;       // governing moment usage, "#0.00"
    ResultLabel Lbl_txl;       // x of the governing shear, m, "#0.000"
    ResultLabel Lbl_tau;       // governing shear usage, "#0.00"
    ResultLabel Lbl_vipp_top;  // buckling usage, top flange, "#0.00"
    ResultLabel Lbl_vipp_bot;  // buckling usage, bottom flange, "#0.00"
};

struct CodeCheckLabels {
    std::array<SpanResultLabels, MaxSpans> spans{};  // elements 0..4
    bool cmd_detres_visible = false;
    bool cmd_detres_enabled = false;
    bool Cmd_grid_krefter_enabled = false;
};

// All result labels empty, the detailed-result and force-grid buttons disabled.
CodeCheckLabels ClearedResultLabels();

// The labels after a check: for spans 1..GeometrySpanCount the governing moment and shear usages
// with their positions and, where buckling ran and the flange is not continuously restrained, the
// buckling usages. After a check that did not complete, the cleared labels.
CodeCheckLabels CodeCheckResultLabels(const Model& model, const LtbCheck& ltb);

} // namespace zarvel
