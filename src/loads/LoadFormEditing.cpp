// What the boxes and buttons of a load window do to the load texts and the load tables.
#include "loads/LoadFormEditing.h"

#include "loads/LoadFormCompaction.h"
#include "loads/LoadFormFocus.h"
#include "loads/LoadWindowLayout.h"
#include "text/InputMismatch.h"
#include "text/Messages.h"
#include "text/NumberFormat.h"
#include "text/NumberParsing.h"

#include <cmath>
#include <limits>

namespace zarvel {

namespace {

// The table entry a box writes: a span number or a value, element row + 1 of its list.
int16_t* SpanEntry(LoadGroupTable& t, LoadColumn column, int row)
{
    // Box rows count from 0, list elements from 1, so row 0 writes element 1. A row past the end
    // of its list gives nullptr, which the caller has to test before writing.
    const auto k = static_cast<std::size_t>(row + 1);
    switch (column) {
    case LoadColumn::UniformSpan: return k < t.UniformSpan.size() ? &t.UniformSpan[k] : nullptr;
    case LoadColumn::TrapezoidSpan: return k < t.TrapezoidSpan.size() ? &t.TrapezoidSpan[k] : nullptr;
    case LoadColumn::PointSpan: return k < t.PointSpan.size() ? &t.PointSpan[k] : nullptr;
    case LoadColumn::MomentSpan: return k < t.MomentSpan.size() ? &t.MomentSpan[k] : nullptr;
    default: return nullptr;
    }
}

float* ValueEntry(LoadGroupTable& t, LoadColumn column, int row)
{
    const auto k = static_cast<std::size_t>(row + 1);
    // The bound comes from the list passed in, so each column is checked against the length of its
    // own list.
    const auto at = [k](auto& list) -> float* { return k < list.size() ? &list[k] : nullptr; };
    switch (column) {
    case LoadColumn::UniformLoad: return at(t.UniformLoad);
    case LoadColumn::TrapezoidLoadStart: return at(t.TrapezoidLoadStart);
    case LoadColumn::TrapezoidLoadEnd: return at(t.TrapezoidLoadEnd);
    case LoadColumn::TrapezoidStart: return at(t.TrapezoidStart);
    case LoadColumn::TrapezoidEnd: return at(t.TrapezoidEnd);
    case LoadColumn::PointLoad: return at(t.PointLoad);
    case LoadColumn::PointPos: return at(t.PointPos);
    case LoadColumn::MomentLoad: return at(t.MomentLoad);
    case LoadColumn::MomentPos: return at(t.MomentPos);
    default: return nullptr;
    }
}

// Marks the box and raises the flag, but leaves text and table entry alone. Showing a message is
// up to the caller.
LoadBoxOutcome Refuse(Model& model, LoadBox& box)
{
    box.BackColor = LoadBoxGreen;
    model.loadTables.LoadInputError = true;
    return {false};
}

// The Enter walk of one column: its position code on a line, the next box of the line and the
// span box of the next frame.
struct WalkStep {
    const char* code;
    LoadColumn nextInLine;
    LoadColumn nextFrame;
};

// The row matters only for the last box of a line, where it decides between the next line and
// leaving the frame. For such a box nextInLine holds the span column of its own kind, because
// NextLoadBoxOnEnter uses it with row + 1.
WalkStep WalkOf(LoadGroup group, LoadColumn column, int row)
{
    const bool lastRow = row == LoadColumnRows(column) - 1;
    switch (column) {
    case LoadColumn::UniformSpan: return {"fb_linje", LoadColumn::UniformLoad, LoadColumn::TrapezoidSpan};
    case LoadColumn::UniformLoad:
        return {lastRow ? "sb_frame" : "sb_linje", LoadColumn::UniformSpan, LoadColumn::TrapezoidSpan};
    case LoadColumn::TrapezoidSpan: return {"fb_linje", LoadColumn::TrapezoidLoadStart, LoadColumn::MomentSpan};
    case LoadColumn::TrapezoidLoadStart: return {"mb_linje", LoadColumn::TrapezoidLoadEnd, LoadColumn::MomentSpan};
    case LoadColumn::TrapezoidLoadEnd: return {"mb_linje", LoadColumn::TrapezoidStart, LoadColumn::MomentSpan};
    case LoadColumn::TrapezoidStart: return {"mb_linje", LoadColumn::TrapezoidEnd, LoadColumn::MomentSpan};
    case LoadColumn::TrapezoidEnd:
        // The full trapezoidal frame leads on to the moments in the G window, to the point loads
        // in the Q1 and Q2 windows.
        return {lastRow ? "sb_frame" : "sb_linje", LoadColumn::TrapezoidSpan,
                group == LoadGroup::G ? LoadColumn::MomentSpan : LoadColumn::PointSpan};
    case LoadColumn::MomentSpan: return {"fb_linje", LoadColumn::MomentLoad, LoadColumn::PointSpan};
    case LoadColumn::MomentLoad: return {"mb_linje", LoadColumn::MomentPos, LoadColumn::PointSpan};
    case LoadColumn::MomentPos:
        return {lastRow ? "sb_frame" : "sb_linje", LoadColumn::MomentSpan, LoadColumn::PointSpan};
    // The point loads end the walk: their span and last-row codes lead to the OK button, so
    // nextFrame is not used for these three columns.
    case LoadColumn::PointSpan: return {"fb_slast", LoadColumn::PointLoad, LoadColumn::PointSpan};
    case LoadColumn::PointLoad: return {"mb_linje", LoadColumn::PointPos, LoadColumn::PointSpan};
    case LoadColumn::PointPos: return {lastRow ? "sb_slast" : "sb_linje", LoadColumn::PointSpan, LoadColumn::PointSpan};
    }
    // Reached only by a value outside the listed columns; the empty code makes MoveLoadTableFocus
    // answer Stay.
    return {"", column, column};
}

} // namespace

LoadBoxOutcome StoreLoadBox(Model& model, MessageBox& messages, LoadGroup group, LoadColumn column, int row)
{
    LoadBox* box = GroupTexts(model.loadFormTexts, group).Box(column, row);
    // A column and row without a box count as accepted, so the caller is not asked to hold the
    // focus there.
    if (box == nullptr) return {true};
    // Only the colour changes here: the table entry keeps its last value and LoadInputError its
    // present state.
    if (box->Text.empty()) {
        box->BackColor = LoadBoxWhite;
        return {true};
    }
    LoadGroupTable& table = GroupTable(model.loadTables, group);
    const char separator = model.appState.DecimalSeparator();
    std::string text = box->Text; // a refused box keeps the text as typed
    const std::optional<float> value = ParseNumber(text, model.appState.DecimalCommaLocale);
    if (!value) {
        // The box is marked before the message appears, so it is already green and the error flag
        // set while the message is on the screen.
        const LoadBoxOutcome refused = Refuse(model, *box);
        ShowInputMismatchMessage(messages, model.designSettings.LanguageCode);
        return refused;
    }

    if (!IsSpanColumn(column)) {
        float* entry = ValueEntry(table, column, row);
        if (entry == nullptr) return {true};
        *entry = *value;
        // The table holds the number as parsed, the box only two decimals: 1.234 is stored as
        // 1.234 and shown as 1.23. ParseRow works from the box text and therefore gets 1.23.
        box->Text = FormatNumber(*value, "0.00", separator);
        box->BackColor = LoadBoxWhite;
        model.loadTables.LoadInputError = false;
        return {true};
    }

    // Span numbers round to the nearest whole number, a half to the even neighbour.
    const double rounded = std::nearbyint(static_cast<double>(*value));
    // The range is tested on the double, before the cast further down, because converting an
    // out-of-range value to int16_t is undefined. 32767.4 has become 32767 and passes; 32768 is
    // refused, and the box keeps the typed text since it has not been rewritten yet.
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max()) {
        return Refuse(model, *box); // beyond a 16-bit span number: refused without a message
    }
    box->Text = FormatNumber(rounded, "0", separator);
    // The test looks at the rounded number: 0.6 has become 1 and passes, 0.5 has become 0 and is
    // refused. The number is not compared with the span count of the beam here.
    if (rounded < 1.0) {
        // The number is shown, but the table keeps the span number it had.
        const LoadBoxOutcome refused = Refuse(model, *box);
        // With any other language code no message appears, but the box is refused all the same.
        if (model.designSettings.LanguageCode == "Eng") ShowMessageEnglish(messages, MessageNumberNotPositive);
        else if (model.designSettings.LanguageCode == "Nor") ShowMessageNorwegian(messages, MessageNumberNotPositive);
        return refused;
    }
    if (int16_t* entry = SpanEntry(table, column, row)) *entry = static_cast<int16_t>(rounded);
    box->BackColor = LoadBoxWhite;
    model.loadTables.LoadInputError = false;
    return {true};
}

void EnterLoadBox(Model& model, LoadGroup group, LoadColumn column, int row)
{
    // This is the same green that marks a refused box, so the colour alone does not tell focus
    // from refusal. StoreLoadBox turns it white again when the box is left with an accepted or
    // empty text.
    if (LoadBox* box = GroupTexts(model.loadFormTexts, group).Box(column, row)) box->BackColor = LoadBoxGreen;
}

void SetLoadBoxText(Model& model, LoadGroup group, LoadColumn column, int row, const std::string& text)
{
    LoadGroupTexts& texts = GroupTexts(model.loadFormTexts, group);
    LoadBox* box = texts.Box(column, row);
    if (box == nullptr) return;
    box->Text = text;
    // The text is already written at this point, so loading a project still fills the box; only
    // the blanking of the rest of the line is skipped.
    if (!IsSpanColumn(column) || model.appState.LoadingInProgress) return;
    // Only spaces count as blank. They stay in the span box, so a later test with empty() still
    // sees text in it.
    if (text.find_first_not_of(' ') != std::string::npos) return;
    // Only the box texts of this line are cleared; the table entries keep their numbers. The span
    // box is skipped because it already holds its new text.
    for (const LoadColumn other : LoadKindColumns(LoadColumnKind(column))) {
        if (other == column) continue;
        if (LoadBox* value = texts.Box(other, row)) value->Text.clear();
    }
    // The fourth uniform line keeps the colour of its span box.
    if (!(column == LoadColumn::UniformSpan && row == 3)) box->BackColor = LoadBoxWhite;
}

// Only works out the target and changes neither colour nor text; storing the box that is left is a
// separate call to StoreLoadBox.
LoadEnterMove NextLoadBoxOnEnter(const Model& model, LoadGroup group, LoadColumn column, int row)
{
    const LoadBox* box = GroupTexts(model.loadFormTexts, group).Box(column, row);
    if (box == nullptr) return {};
    const WalkStep step = WalkOf(group, column, row);
    // The emptiness of the current box is passed for every column, but it counts only for the two
    // codes starting with "fb_", which WalkOf gives to span boxes alone.
    switch (MoveLoadTableFocus(step.code, box->Text.empty())) {
    case LoadTableFocus::Stay: return {};
    case LoadTableFocus::NextInLine: return {true, LoadBoxTarget{step.nextInLine, row}};
    // row + 1 stays inside the frame, because the last row has a different code. From PointPos in
    // row 0 the focus goes to PointSpan in row 1.
    case LoadTableFocus::FirstOfNextLine: return {true, LoadBoxTarget{step.nextInLine, row + 1}};
    case LoadTableFocus::FirstOfNextFrame: return {true, LoadBoxTarget{step.nextFrame, 0}};
    case LoadTableFocus::OkButton: return {true, std::nullopt};
    }
    return {};
}

void ClearLoadGroup(Model& model, LoadGroup group)
{
    // Both structs are replaced as a whole, so a field added to them later is reset too, to its
    // default. LoadInputError and SpanLoaded belong to LoadTables, not to the group, and stay as
    // they are.
    GroupTexts(model.loadFormTexts, group) = LoadGroupTexts{};
    GroupTable(model.loadTables, group) = LoadGroupTable{};
}

LoadWindowOkOutcome PressLoadWindowOk(Model& model, MessageBox& messages, LoadGroup group)
{
    // Compaction has to come before the reading, which works on the moved lines. Only the texts of
    // this window's group are compacted, although all groups are read.
    CompactLoadForm(GroupTexts(model.loadFormTexts, group));
    LoadTables& tables = model.loadTables;
    tables.TrapezoidOverlapFound = false;
    tables.RepeatedSpanFound = false;
    // Cleared before the reading, so that an error left by a box refused earlier does not keep the
    // window open once the reading succeeds.
    tables.LoadInputError = false;

    LoadWindowOkOutcome outcome;
    outcome.reading = ReadAllLoads(model, messages);
    // LoadLineReader::Refuse shows numbered messages itself but only records a mismatch, so this
    // warning is shown here, once.
    if (outcome.reading.refusal && outcome.reading.refusal->inputMismatch) {
        ShowInputMismatchMessage(messages, model.designSettings.LanguageCode);
    }
    // Either sign is enough to keep the window open: the shared error flag or a recorded refusal.
    outcome.keepOpen = tables.LoadInputError || outcome.reading.Refused();
    outcome.recalculate = !outcome.keepOpen && !model.appState.LoadingInProgress;
    return outcome;
}

} // namespace zarvel
