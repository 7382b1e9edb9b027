// Reading and validation of the three load windows into the load tables, with the refused line,
// the load-picture states and the window visibility it reports.
#pragma once

#include "model/AnalysisResults.h"
#include "model/LoadFormTexts.h"
#include "model/Model.h"
#include "platform/MessageBox.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zarvel {

// Message shown for a number that must be at least 1 (a span number below 1, a negative start of a
// trapezoidal load).
inline constexpr int16_t MessageNumberNotPositive = 102;

// One box of a load window: its column and its row (0 for the top row).
struct LoadBoxRef {
    LoadColumn column = LoadColumn::UniformSpan;
    int16_t row = 0;

    friend bool operator==(const LoadBoxRef&, const LoadBoxRef&) = default;
};

// The first load line that a reading refused: what the window of its group must show. The marked
// boxes have already been turned green in the load texts.
struct LoadRefusal {
    LoadGroup group = LoadGroup::G;
    LoadKind kind = LoadKind::Uniform;
    int16_t message = 0;          // number of the message shown; 0 for an input mismatch
    // A box whose text is not a number. No numbered message is shown for it: the caller shows the
    // input-mismatch warning.
    bool inputMismatch = false;
    std::array<LoadBoxRef, 2> marked{};
    int16_t markedCount = 0;      // boxes turned green: 0, 1 or the two lines of a pair
    std::optional<LoadBoxRef> focus; // the box that gets the focus; none for a pair of lines
    int16_t row = 0;              // row of the refused line
    int16_t entry = 0;            // entry of the refused line in its list (1 for the first filled row)
};

// What a reading did to a group's load picture on the main window.
enum class LoadPictureState {
    Unchanged, // the group was not read (an earlier group was refused)
    Cleared,   // read, but nothing drawn: no loads, a refused line or a missing span length
    Drawn,     // the group's load diagram is to be drawn
};

// The outcome of ReadAllLoads beyond the model. When `refusal` is set the tables hold a refused
// line: the recalculation must stop before the analysis.
struct LoadReadingResult {
    std::optional<LoadRefusal> refusal;
    std::array<LoadPictureState, LoadGroupCount> pictures{LoadPictureState::Unchanged, LoadPictureState::Unchanged,
                                                          LoadPictureState::Unchanged};
    // The Q1 and Q2 windows are hidden after their group read without a refusal (G's window never
    // is); the window of a refused group is made visible.
    std::array<bool, LoadGroupCount> windowHidden{};
    bool resultPicturesCleared = false; // no loads at all: the envelope diagrams are cleared

    bool Refused() const { return refusal.has_value(); }
};

// Reads and validates the three load windows' texts, G then Q1 then Q2, into model.loadTables:
// the packed lists of every kind, SpanLoaded, SpanUniformSum, the empty-group flags, the
// concentrated-load positions and the analysis and table station sets. Stops at the first refused
// line with LoadInputError set, its boxes marked and its message shown. When G or Q1 is empty the
// combination method becomes 1 (total load) with both choices disabled.
LoadReadingResult ReadAllLoads(Model& model, MessageBox& messages);

// The group drivers: the four kind readers of the group in the order uniform, trapezoidal, point,
// moment, each only while no line is refused, then the merge of the analysis stations and the
// group's empty flag. They return false when a line was refused.
bool ReadPermanentLoads(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoads1(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoads2(Model& model, MessageBox& messages, LoadReadingResult& result);

// The kind readers. Each rebuilds its list from the box texts, row by row from the top, and checks
// every filled row against its rules; at the first refused row it sets LoadInputError, records the
// refusal, shows its message and returns false.
bool ReadPermanentUniform(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadPermanentTrapezoids(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadPermanentPointLoads(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadPermanentMoments(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoad1Uniform(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoad1Trapezoids(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoad1PointLoads(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoad1Moments(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoad2Uniform(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoad2Trapezoids(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoad2PointLoads(Model& model, MessageBox& messages, LoadReadingResult& result);
bool ReadVariableLoad2Moments(Model& model, MessageBox& messages, LoadReadingResult& result);

// The load lists and the box texts of one group.
LoadGroupTable& GroupTable(LoadTables& tables, LoadGroup group);
const LoadGroupTable& GroupTable(const LoadTables& tables, LoadGroup group);
const LoadGroupTexts& GroupTexts(const LoadFormTexts& texts, LoadGroup group);
LoadGroupTexts& GroupTexts(LoadFormTexts& texts, LoadGroup group);

} // namespace zarvel
