// The full recalculation after every accepted input change, its outcome and the view hooks it
// shows results through, and the flange-loading limit of the hat-shaped sections.
#pragma once

#include <cstdint>

namespace zarvel {

struct Model;
class MainForm;
class MessageBox;
class LtbCheck;
struct CodeCheckLabels;
struct LoadReadingResult;

// Why a recalculation ended.
enum class RecalculateOutcome {
    Completed,        // every result is current
    InputMissing,     // unstable supports, a missing span length or no loads: message 500
    LoadRefused,      // a load line was refused; its window shows it
    SectionRefused,   // the section cannot be computed
    AnalysisFailed,   // unstable beam, or the load cases or their records could not be written
    CheckFailed,      // the code check could not read the analysis records
    AlreadyRunning,   // called from inside a recalculation: nothing done
};

// What a recalculation shows beside the model: the main window (absent in a headless run) and
// the pictures and windows that other parts of the program draw. Every hook does nothing by
// default.
class RecalculateView {
public:
    virtual ~RecalculateView() = default;
    // The beam sketches of the main window (spans and supports, stability sketch), drawn from the
    // input before anything is computed, so they show the beam even when the run stops.
    virtual void DrawBeamSketches(Model&) {}
    // The envelope diagrams on Picresult (moment, shear) and Picdisp (deflection).
    virtual void ClearEnvelopes() {}
    virtual void PlotEnvelopes(const Model&) {}
    // What a reading of the loads shows: each group's load picture cleared or drawn, the Q1 and Q2
    // windows hidden once their lines read without error.
    virtual void ShowLoadReading(const Model&, const LoadReadingResult&) {}
    // The load window of a group whose line was refused (0 G, 1 Q1, 2 Q2).
    virtual void ShowLoadWindow(int /*group*/) {}
    // The result labels of the code check.
    virtual void ShowResultLabels(const Model&, const CodeCheckLabels&) {}
    // The section window's results and the section picture.
    virtual void ShowSectionResults(const Model&) {}
};

struct RecalculateContext {
    MessageBox& messages;
    MainForm* form = nullptr;
    RecalculateView* view = nullptr;
    const LtbCheck* ltb = nullptr;  // the buckling step of the code check; none: the model's own
    bool running = false;           // guard against a recalculation started from inside one
};

// Brings every result up to date from the model: captions and title, load and partial factors,
// the loads, the section, the stiffness analysis, the load cases and combinations with their
// envelopes, the code check with lateral-torsional buckling, and the result labels. A run that
// stops leaves the results marked not valid (appState.ResultsValid) and the labels cleared.
RecalculateOutcome Recalculate(Model& model, RecalculateContext& context);

// The flange-loading limit of the hat-shaped sections (types 24 and 25): the factored uniform
// load of each loaded span must not bend the bottom flange beyond its resistance. Shows the
// overload warning and switches flange loading off when it does.
void ApplyHsqFlangeLoadingLimit(Model& model, MessageBox& messages);

} // namespace zarvel
