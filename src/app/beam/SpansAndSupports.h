// The beam input of the main window: span count and lengths, end supports, the placing of the
// support buttons and lists, and what each change does to the loads and buckling input.
#pragma once

#include "model/Model.h"
#include "platform/MessageBox.h"

#include <array>
#include <cstdint>
#include <string>

namespace zarvel {

// What an input handler of the main window did with a change.
struct InputOutcome {
    bool accepted = false;    // the change is in the model
    bool recalculate = false; // a recalculation must follow
};

// The five span-length boxes Txtfelt_0..4 as the beam input sees them: their texts, and which
// box is marked green (refused, keeps the focus). Box i holds the length of span i + 1.
struct SpanFields {
    std::array<std::string, MaxSpans> text{};
    std::array<bool, MaxSpans> green{};
    int focus = -1; // the box that must get the focus back; -1: none
};

// Colours of the span-length boxes (0x00BBGGRR).
inline constexpr uint32_t SpanFieldWhite = 16777215;
inline constexpr uint32_t SpanFieldGreen = 65280;

// The span length every span gets when it is added to the beam, m.
inline constexpr float NewSpanLength = 3.0F;

// Availability of the load-combination method controls for the span count.
struct CombinationMethodState {
    bool singleSpanMethodFocused = false; // one span: Opt_loadcomb1 takes the focus
    bool patternMethodEnabled = true;     // Opt_loadcomb2
    bool combinationButtonEnabled = true; // Cmd_loadcomb2
};
CombinationMethodState CombinationMethodAvailability(const StructureModel& structure);

// The support buttons on the span picture, in its 0..100 user units (y up).
struct SupportButtonPlaces {
    float startLeft = 0.0F;
    float endLeft = 0.0F;
    float top = 0.0F;
};
// Cmd_start at x0; Cmd_end after the sketch widths of the spans before the last support, each
// less the button's own 2.5.
SupportButtonPlaces LayoutSupportButtons(const StructureModel& structure, float x0, float top);

// The left edges of the two support lists, twips, within a frame of width `frameWidth`.
struct SupportListPlaces {
    float startLeft = 0.0F;
    float endLeft = 0.0F;
};
SupportListPlaces LayoutSupportLists(int16_t reactionSupportCount, float frameWidth);

// The window caption after the beam has become a new, unsaved project.
std::string NewFileCaption(const AppState& app);

// ---- Span count ----

// What a change of the span count did beyond the model.
struct SpanCountOutcome : InputOutcome {
    std::string caption; // the new window caption
    CombinationMethodState combinationMethods;
    SupportButtonPlaces supportButtons;
};

// The span-count option: the beam gets `spanCount` spans (1..5) on rollers, as a new unsaved
// project. Spans added to the beam are 3.0 m long, the others keep their length; load lines on
// spans that no longer exist are emptied; the buckling and stiffener input of every span is reset;
// the span boxes show the lengths. A recalculation always follows (it refuses to run while a
// length is missing). A count outside 1..5 changes nothing.
SpanCountOutcome ChangeSpanCount(Model& model, MessageBox& messages, int16_t spanCount, SpanFields& fields);

// The support codes after a span-count change: every support a roller, then the restraint table
// and the stability flag.
void ResetSupportCodes(Model& model);

// Empties the span box of every load line of G, Q1 and Q2 that lies on a span beyond SpanCount,
// then closes the gaps in the load windows.
void ClearLoadsBeyondSpanCount(Model& model);

// The buckling and stiffener input of every span back to its start: no end post or web
// stiffeners (spacing = span length), effective-length factor 1.0 on both flanges, no
// intermediate or continuous restraints, automatic C factors.
void ResetSpanSteelSettings(Model& model);

// ---- Span lengths ----

// Reads every visible span box in turn. At the first box that is empty, not positive or not a
// number, SpanLengthMissing is set, the box is marked and gets the focus, the message is shown
// and the check stops. When all are valid their lengths are stored and the regular, analysis and
// table station sets are rebuilt. Returns true when every length is valid.
bool CheckSpanLengths(Model& model, MessageBox& messages, SpanFields& fields);

// Leaving span box `index` (0..4): its number is shown as "0.000" and the lengths are checked;
// when they are valid, load positions are fitted to the new lengths and a recalculation follows
// (not while a project is being loaded). A text that is not a number shows the mismatch message.
// A refused box keeps the focus and the model keeps the previous length. An accepted length also
// resets the span's web stiffeners (spacing = the new length).
InputOutcome StoreSpanLength(Model& model, MessageBox& messages, int index, SpanFields& fields);

// Fits the load lines of G, Q1 and Q2 to the span lengths: a point or moment load at or beyond
// the span end, and a trapezoid starting there, is dropped (its span box emptied); a trapezoid
// ending beyond the span end is cut to the span length.
void ClampLoadPositions(Model& model);

// ---- Supports ----

// A choice in the start- or end-support list (0 free, 1 roller, 2 fixed): the support code, the
// restraints and the stability test with its warning; then moment loads at a fixed end and point
// loads at a held end are dropped from G, Q1 and Q2 (they go straight into the support) and the
// gaps in the load windows are closed. A recalculation follows unless the beam is unstable; the
// results are then no longer valid.
InputOutcome ChangeStartSupport(Model& model, MessageBox& messages, int16_t listIndex);
InputOutcome ChangeEndSupport(Model& model, MessageBox& messages, int16_t listIndex);

// Moment loads within 0.01 m of a fixed beam end are dropped (span box emptied).
void DropMomentLoadsAtFixedEnds(const Model& model, LoadGroupTexts& group);
// Point loads within 0.01 m of a fixed or roller beam end are dropped.
void DropPointLoadsAtSupportedEnds(const Model& model, LoadGroupTexts& group);

// A number as a box shows it, with the locale's decimal separator.
std::string FormatForBox(const Model& model, double value, const char* pattern);

} // namespace zarvel
