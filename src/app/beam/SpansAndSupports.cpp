// Changes of the span count, span lengths and end supports, with the loads beyond the beam dropped,
// the load positions clamped and the span buckling input reset.
#include "app/beam/SpansAndSupports.h"

#include "analysis/Stations.h"
#include "analysis/Supports.h"
#include "text/InputMismatch.h"
#include "text/NumberFormat.h"
#include "text/NumberParsing.h"
#include "loads/LoadFormCompaction.h"
#include "loads/PictureScale.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zarvel {
namespace {

// Station sets rebuilt whenever the span lengths are accepted: divisions per span.
constexpr int RegularDivisions = 50;
// InitNewProject passes the same divisions as plain numbers, so a change here has to be made there
// too.
constexpr int AnalysisDivisions = 50;
constexpr int TableDivisions = 10;

// A concentrated load closer than this to a beam end stands on the end support, m. Positions are
// compared as the 32-bit values typed, so a load typed at 0.01 m is not on the support.
constexpr float EndSupportZone = 0.01F;

// Sketch margin and the place of the support buttons on the span picture (0..100 units).
constexpr float SketchMargin = 3.0F;
constexpr float SupportButtonsLeft = 3.0F;
constexpr float SupportButtonsTop = 25.0F;

std::optional<float> ParseBox(const Model& model, const std::string& text)
{
    // Parsing works on a copy, so the text in the box stays as typed.
    std::string copy = text;
    return ParseNumber(copy, model.appState.DecimalCommaLocale);
}

// The span number of a load line as the load reading takes it (rounded, a half to the even
// neighbour); no value when the span box is empty or holds no number.
std::optional<int> LineSpan(const Model& model, const LoadBox& spanBox)
{
    // A line with an empty span box counts as unused, whatever its other boxes hold. This is why
    // emptying that box is enough to drop a load.
    if (spanBox.Text.empty()) {
        return std::nullopt;
    }
    const std::optional<float> value = ParseBox(model, spanBox.Text);
    if (!value) {
        return std::nullopt;
    }
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(static_cast<double>(*value));
    // Bounds the value before the cast, since converting a number outside the range of int is
    // undefined. Whether the beam has the span is tested by the callers.
    if (rounded < -1000.0 || rounded > 1000.0) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

// The length of a span of the beam; no value for a span the beam does not have.
std::optional<float> LengthOfSpan(const Model& model, int span)
{
    // Spans count from 1. The IsSpanIndex test guards the array access separately from the span
    // count.
    if (span < 1 || span > model.structureModel.SpanCount || !IsSpanIndex(span)) {
        return std::nullopt;
    }
    return model.structureModel.SpanLength[static_cast<std::size_t>(span)];
}

std::array<LoadGroupTexts*, 3> AllGroups(Model& model)
{
    // The pointers lead into the model itself, so edits through them change the load form directly
    // and they must not outlive it.
    return {&model.loadFormTexts.G, &model.loadFormTexts.Q1, &model.loadFormTexts.Q2};
}

// Empties the span box of every line of a column whose load stands on a span the beam has and
// satisfies `drop(span, length, position)`.
template <std::size_t Rows, typename Drop>
void DropLines(const Model& model, std::array<LoadBox, Rows>& spanBoxes, const std::array<LoadBox, Rows>& positions,
               Drop drop)
{
    for (std::size_t row = 0; row < Rows; ++row) {
        const std::optional<int> span = LineSpan(model, spanBoxes[row]);
        if (!span) {
            continue;
        }
        const std::optional<float> length = LengthOfSpan(model, *span);
        const std::optional<float> position = ParseBox(model, positions[row].Text);
        // A line is dropped only when its span exists and its position is a number. Lines that
        // can't be judged are left for the user to correct.
        if (length && position && drop(*span, *length, *position)) {
            // Position and load texts stay in their boxes; without a span the line is no longer
            // read by LineSpan.
            spanBoxes[row].Text.clear();
        }
    }
}

template <std::size_t Rows>
void ClearColumnBeyond(const Model& model, std::array<LoadBox, Rows>& spanBoxes)
{
    for (LoadBox& box : spanBoxes) {
        const std::optional<int> span = LineSpan(model, box);
        // Compares with the current span count, so the new count must be stored first. Going from
        // 4 spans to 2 empties the lines on spans 3 and 4.
        if (span && *span > model.structureModel.SpanCount) {
            box.Text.clear();
        }
    }
}

const std::string& EndCode(const StructureModel& structure, int support)
{
    // The function returns a reference, so the empty code needs an object that outlives the call.
    // An empty code matches neither "I" nor "R", so a support outside the array holds nothing.
    static const std::string none;
    return IsSupportIndex(support) ? structure.SupportCode[static_cast<std::size_t>(support)] : none;
}

// True when a concentrated load at `position` on `span` stands on a beam end whose support code
// satisfies `held`.
template <typename Held>
bool AtHeldBeamEnd(const StructureModel& structure, int span, float length, float position, Held held)
{
    // Returns only on a match. In a single-span beam span 1 is also the last span, and the load
    // must still be tested against the far end.
    if (span == 1 && position < EndSupportZone && held(EndCode(structure, 1))) {
        return true;
    }
    // The zone is open at its inner edge: on a 5 m last span a load at 4.995 m stands on the
    // support, while one at 4.99 m does not.
    const auto endZoneStart = static_cast<float>(static_cast<double>(length) - static_cast<double>(EndSupportZone));
    return span == structure.SpanCount && position > endZoneStart && held(EndCode(structure, structure.SupportCount));
}

void ResetSpanFields(Model& model, int16_t previousCount, SpanFields& fields)
{
    StructureModel& structure = model.structureModel;
    // All boxes are wiped, including those past the new span count, so no text of a removed span
    // remains.
    for (int box = 0; box < MaxSpans; ++box) {
        fields.text[static_cast<std::size_t>(box)].clear();
        fields.green[static_cast<std::size_t>(box)] = false;
    }
    fields.focus = -1;
    // Only added spans get the default length; going from 2 to 4 sets spans 3 and 4, and a smaller
    // count sets none. Spans that remain keep their lengths. The lower limit of 0 keeps the index
    // at 1 or above.
    for (int span = std::max<int>(previousCount, 0) + 1; span <= structure.SpanCount; ++span) {
        structure.SpanLength[static_cast<std::size_t>(span)] = NewSpanLength;
    }
    for (int span = 1; span <= structure.SpanCount; ++span) {
        // These texts are more than display: CheckSpanLengths reads the lengths back from them. A
        // stored 4.1234 thus becomes 4.123.
        fields.text[static_cast<std::size_t>(span - 1)] =
            FormatForBox(model, structure.SpanLength[static_cast<std::size_t>(span)], "0.000");
    }
    model.appState.SpanLengthMissing = false;
}

void ShowSpanLengthMissing(const Model& model, MessageBox& messages)
{
    if (model.designSettings.LanguageCode == "Nor") {
        messages.Show("Feltlengde", "Feltlengde mangler", MessageIcon::Exclamation);
    } else {
        messages.Show("Lenght of span", "Length of span is missing", MessageIcon::Exclamation);
    }
}

void RefuseSpanField(Model& model, SpanFields& fields, int box)
{
    // The flag covers both an empty or non-positive length and text that is no number. While it is
    // set, LoadWindowsAvailable keeps the load windows shut.
    model.appState.SpanLengthMissing = true;
    fields.green[static_cast<std::size_t>(box)] = true;
    fields.focus = box;
}

float SpacingOfSpan(const StructureModel& structure, int span)
{
    // Lengths are in metres and the stiffener spacing is a thousand times larger: 5 m gives 5000.
    return static_cast<float>(static_cast<double>(structure.SpanLength[static_cast<std::size_t>(span)]) * 1000.0);
}

InputOutcome ChangeEndSupportAndDropLoads(Model& model, MessageBox& messages, int16_t listIndex, bool start)
{
    // The new support goes into the model first, because the drop functions below judge each load
    // by the support codes stored there.
    if (start) {
        ApplyStartSupport(model, messages, listIndex);
    } else {
        ApplyEndSupport(model, messages, listIndex);
    }
    for (LoadGroupTexts* group : AllGroups(model)) {
        // Both ends are tested whichever one changed. Compaction comes last, after both passes
        // have emptied their span boxes.
        DropMomentLoadsAtFixedEnds(model, *group);
        DropPointLoadsAtSupportedEnds(model, *group);
        CompactLoadForm(*group);
    }
    InputOutcome outcome;
    outcome.accepted = true;
    outcome.recalculate = !model.appState.BeamUnstable;
    // An unstable beam is not analysed: the results of the supports before are no longer valid.
    if (model.appState.BeamUnstable) model.appState.ResultsValid = false;
    return outcome;
}

} // namespace

std::string FormatForBox(const Model& model, double value, const char* pattern)
{
    return FormatNumber(value, pattern, model.appState.DecimalSeparator());
}

CombinationMethodState CombinationMethodAvailability(const StructureModel& structure)
{
    CombinationMethodState state;
    // Pattern loading needs more than one span, so a single span is steered to the other method.
    // With more spans the button depends on the method: off for 1, on otherwise. The stored method
    // itself is not changed here.
    if (structure.SpanCount <= 1) {
        state.singleSpanMethodFocused = true;
        state.patternMethodEnabled = false;
        state.combinationButtonEnabled = false;
    } else {
        state.combinationButtonEnabled = structure.LoadCombinationMode != 1;
    }
    return state;
}

SupportButtonPlaces LayoutSupportButtons(const StructureModel& structure, float x0, float top)
{
    SupportButtonPlaces places;
    places.startLeft = x0;
    places.top = top;
    // At least two supports give at least one span, and the upper limit keeps the width index
    // within the array.
    const int supports = std::clamp<int>(structure.ReactionSupportCount, 2, MaxSupports);
    float left = x0;
    for (int span = 1; span <= supports - 1; ++span) {
        // Each span moves the end button on by its sketch width less 2.5 units. With x0 = 3 and
        // two widths of 47 the end button lands at 3 + 44.5 + 44.5 = 92.
        left += structure.SketchSpanWidth[static_cast<std::size_t>(span)] - 2.5F;
    }
    places.endLeft = left;
    return places;
}

SupportListPlaces LayoutSupportLists(int16_t reactionSupportCount, float frameWidth)
{
    const float w = frameWidth;
    SupportListPlaces places;
    places.startLeft = 0.07F * w;
    // The end list follows the last support of the picture, as a share of the frame width. For a
    // width of 620 and 3 supports it is 200 + 34.1 = 234.1. The default serves the single span
    // with 2 supports, and any count not listed: 133.3 at the same width.
    switch (reactionSupportCount) {
    case 3: places.endLeft = 2.0F * w / 6.2F + 0.055F * w; break;
    case 4: places.endLeft = 3.0F * w / 6.3F + 0.055F * w; break;
    case 5: places.endLeft = 4.0F * w / 6.3F + 0.055F * w; break;
    case 6: places.endLeft = 5.0F * w / 6.3F + 0.055F * w; break;
    default: places.endLeft = 0.215F * w; break;
    }
    return places;
}

std::string NewFileCaption(const AppState& app)
{
    return app.TitleSuffix + "  :  " + "New File";
}

SpanCountOutcome ChangeSpanCount(Model& model, MessageBox& messages, int16_t spanCount, SpanFields& fields)
{
    SpanCountOutcome outcome;
    // Refused before anything is written, so the model and the boxes stay as they were.
    if (spanCount < 1 || spanCount > MaxSpans) {
        return outcome;
    }
    StructureModel& structure = model.structureModel;
    AppState& app = model.appState;
    // Spans added and load lines removed are judged against the beam as it was before this
    // change, whether or not the last recalculation ran to its end.
    const int16_t previousCount = structure.SpanCount;
    structure.SpanCount = spanCount;

    // A new span arrangement is a new, unsaved project.
    app.ProjectFileName = model.designSettings.LanguageCode == "Eng" ? "New File" : "New file";
    app.TitleSuffix = app.ProgramTitle;
    // Pads short titles to 25 characters and never cuts longer ones: a title of 10 gets 15 blanks.
    // The caption is built from this text, so the padding has to come first.
    if (app.TitleSuffix.size() < 25) {
        app.TitleSuffix.resize(25, ' ');
    }
    outcome.caption = NewFileCaption(app);

    structure.SupportCount = static_cast<int16_t>(spanCount + 1);
    structure.ReactionSupportCount = static_cast<int16_t>(spanCount + 1);
    outcome.combinationMethods = CombinationMethodAvailability(structure);
    // Needs the new count in the model and the old one as argument, and must fill the boxes before
    // CheckSpanLengths reads them.
    ResetSpanFields(model, previousCount, fields);

    // The support buttons are placed from the sketch span widths, so the shares are set before the
    // layout below.
    SetEqualSketchSpanShares(structure, SketchMargin);
    // Every support goes back to "R", so an end support chosen earlier is lost with a change of
    // span count.
    ResetSupportCodes(model);
    outcome.supportButtons = LayoutSupportButtons(structure, SupportButtonsLeft, SupportButtonsTop);
    // Adding spans can't leave a load beyond the beam, so the load lines are searched only when
    // the count falls.
    if (spanCount < previousCount) {
        ClearLoadsBeyondSpanCount(model);
    }
    model.loadTables.LoadInputError = false;
    model.loadTables.TrapezoidOverlapFound = false;

    // Called for its effects: it stores the lengths from the boxes and rebuilds the station sets.
    // It must precede the steel reset, which takes the stiffener spacing from the stored lengths.
    CheckSpanLengths(model, messages, fields);
    ResetSpanSteelSettings(model);
    outcome.accepted = true;
    outcome.recalculate = true;
    return outcome;
}

void ResetSupportCodes(Model& model)
{
    StructureModel& structure = model.structureModel;
    // With a minimum of two, the start and end supports are separate entries even if the stored
    // count is too small.
    const int supports = std::clamp<int>(structure.SupportCount, 2, MaxSupports);
    for (int support = 1; support <= supports; ++support) {
        structure.SupportCode[static_cast<std::size_t>(support)] = "R";
    }
    structure.StartSupportCode = "R";
    structure.EndSupportCode = "R";
    structure.SupportCode[1] = structure.StartSupportCode;
    structure.SupportCode[static_cast<std::size_t>(supports)] = structure.EndSupportCode;
    // The stability test reads the analysis results, so the restraint table must be rebuilt from
    // the new codes first.
    BuildRestraintTable(model);
    model.appState.BeamUnstable = !HasEnoughRestraints(model.analysisResults);
}

void ClearLoadsBeyondSpanCount(Model& model)
{
    for (LoadGroupTexts* group : AllGroups(model)) {
        ClearColumnBeyond(model, group->UniformSpan);
        ClearColumnBeyond(model, group->PointSpan);
        ClearColumnBeyond(model, group->TrapezoidSpan);
        ClearColumnBeyond(model, group->MomentSpan);
        // Closes up the form once all four load columns have been searched.
        CompactLoadForm(*group);
    }
}

void ResetSpanSteelSettings(Model& model)
{
    const StructureModel& structure = model.structureModel;
    CheckResults& checks = model.checkResults;
    BucklingData& ltb = model.bucklingData;
    // Spans past the count keep old settings, but ChangeSpanCount runs this again after adding
    // spans, so these are reset before use.
    const int spans = std::clamp<int>(structure.SpanCount, 0, MaxSpans);
    for (int span = 1; span <= spans; ++span) {
        const auto s = static_cast<std::size_t>(span);
        checks.EndStiffenerType[s] = 0;
        // A spacing equal to the span length goes with having no web stiffeners. StoreSpanLength
        // keeps the same pairing when a length changes.
        checks.WebStiffenerSpacing[s] = SpacingOfSpan(structure, span);
        checks.HasWebStiffeners[s] = 0;
        ltb.BottomRestraintPattern[s] = 2; // effective-length factor 1.0
        ltb.TopRestraintPattern[s] = 2;
        // The factor and the restraint pattern describe the same choice and must be changed
        // together: pattern 2 stands with factor 1.0.
        ltb.BottomBucklingLengthFactor[s] = 1.0F;
        ltb.TopBucklingLengthFactor[s] = 1.0F;
        ltb.TopRestraintCount[s] = 0;
        ltb.BottomRestraintCount[s] = 0;
        ltb.SpanLtbState[s] = false;
        ltb.BottomCFactorsManual[s] = false;
        ltb.TopCFactorsManual[s] = false;
        ltb.TopContinuouslyRestrained[s] = false;
        ltb.BottomContinuouslyRestrained[s] = false;
    }
}

bool CheckSpanLengths(Model& model, MessageBox& messages, SpanFields& fields)
{
    StructureModel& structure = model.structureModel;
    const int spans = std::clamp<int>(structure.SpanCount, 0, MaxSpans);
    // New lengths are gathered in a copy and stored only when every box has passed. With "6" and
    // "abc" in the boxes, the 6 of span 1 is not stored either, and the stations still fit the old
    // lengths.
    SpanArray<float> lengths = structure.SpanLength;
    for (int span = 1; span <= spans; ++span) {
        const int box = span - 1;
        const std::string& text = fields.text[static_cast<std::size_t>(box)];
        const std::optional<float> length = ParseBox(model, text);
        // The check stops at the first bad box, so the user gets one message and one field to
        // correct at a time.
        if (!length) {
            RefuseSpanField(model, fields, box);
            ShowInputMismatchMessage(messages, model.designSettings.LanguageCode);
            return false;
        }
        // Zero and negative lengths count as missing. Written as a negated comparison, the test
        // also refuses a value that is not a number, which "<= 0" would let through.
        if (text.empty() || !(*length > 0.0F)) {
            RefuseSpanField(model, fields, box);
            ShowSpanLengthMissing(model, messages);
            return false;
        }
        lengths[static_cast<std::size_t>(span)] = *length;
        fields.green[static_cast<std::size_t>(box)] = false;
        // Clearing the flag for each good box is harmless, as a later bad box sets it again and
        // returns at once.
        model.appState.SpanLengthMissing = false;
    }
    // The stations are divided from the stored lengths, so this assignment has to come before the
    // three calls.
    structure.SpanLength = lengths;
    fields.focus = -1;
    AnalysisResults& results = model.analysisResults;
    DivideSpans(structure, results.RegularStationCount, RegularDivisions, results.RegularStationX);
    DivideSpans(structure, results.StationCount, AnalysisDivisions, results.StationX);
    DivideSpans(structure, results.TableStationCount, TableDivisions, results.TableStationX);
    return true;
}

InputOutcome StoreSpanLength(Model& model, MessageBox& messages, int index, SpanFields& fields)
{
    InputOutcome outcome;
    // The index is that of the box, counted from 0; box 0 holds span 1.
    if (index < 0 || index >= MaxSpans || index >= model.structureModel.SpanCount) {
        return outcome;
    }
    std::string& text = fields.text[static_cast<std::size_t>(index)];
    const std::optional<float> length = ParseBox(model, text);
    if (!length) {
        RefuseSpanField(model, fields, index);
        ShowInputMismatchMessage(messages, model.designSettings.LanguageCode);
        return outcome;
    }
    // The box is rewritten before the check parses it again, so the stored length has three
    // decimals at most. A typed 0.0004 becomes "0.000" and is then refused as missing.
    text = FormatForBox(model, *length, "0.000");
    model.appState.SpanLengthMissing = false;
    // All spans are checked, so a bad text in another box also keeps this length from being
    // stored.
    if (!CheckSpanLengths(model, messages, fields)) {
        return outcome;
    }
    // A new length makes the span's web-stiffener layout meaningless: back to none, spaced at the
    // span length.
    const int span = index + 1;
    model.checkResults.HasWebStiffeners[static_cast<std::size_t>(span)] = 0;
    // Uses the length just stored by CheckSpanLengths, as does the clamping that follows.
    model.checkResults.WebStiffenerSpacing[static_cast<std::size_t>(span)] = SpacingOfSpan(model.structureModel, span);
    ClampLoadPositions(model);
    outcome.accepted = true;
    // During loading the length is still stored, unlike the design options, which are refused
    // then; only the recalculation is held back.
    outcome.recalculate = !model.appState.LoadingInProgress;
    return outcome;
}

void ClampLoadPositions(Model& model)
{
    for (LoadGroupTexts* group : AllGroups(model)) {
        // A load exactly at the span end is dropped too: when a span shrinks to 4 m, a point load
        // at 4.0 m goes and one at 3.9 m stays. All spans are searched, not just the changed one.
        DropLines(model, group->PointSpan, group->PointPos,
                  [](int, float length, float c) { return c >= length; });
        DropLines(model, group->MomentSpan, group->MomentPos,
                  [](int, float length, float d) { return d >= length; });
        // Trapezoids that start at or past the end are dropped first. Their emptied span box then
        // gives no length below, so their end position is left alone.
        DropLines(model, group->TrapezoidSpan, group->TrapezoidStart,
                  [](int, float length, float a) { return a >= length; });
        for (std::size_t row = 0; row < group->TrapezoidSpan.size(); ++row) {
            const std::optional<int> span = LineSpan(model, group->TrapezoidSpan[row]);
            const std::optional<float> length = span ? LengthOfSpan(model, *span) : std::nullopt;
            LoadBox& end = group->TrapezoidEnd[row];
            const std::optional<float> b = ParseBox(model, end.Text);
            // A trapezoid that starts on the span but runs past it is shortened, not dropped: from
            // 1 m to 5 m on a span now 4 m long becomes 1 m to 4 m. An end exactly at the span
            // length needs no change.
            if (length && b && *b > *length) {
                end.Text = FormatForBox(model, *length, "0.000");
            }
        }
    }
}

InputOutcome ChangeStartSupport(Model& model, MessageBox& messages, int16_t listIndex)
{
    return ChangeEndSupportAndDropLoads(model, messages, listIndex, true);
}

InputOutcome ChangeEndSupport(Model& model, MessageBox& messages, int16_t listIndex)
{
    return ChangeEndSupportAndDropLoads(model, messages, listIndex, false);
}

void DropMomentLoadsAtFixedEnds(const Model& model, LoadGroupTexts& group)
{
    const StructureModel& structure = model.structureModel;
    // Only a fixed end takes up a moment directly. At an "R" end the beam can turn, so a moment
    // there still bends it and the load is kept.
    DropLines(model, group.MomentSpan, group.MomentPos, [&](int span, float length, float d) {
        return AtHeldBeamEnd(structure, span, length, d, [](const std::string& code) { return code == "I"; });
    });
}

void DropPointLoadsAtSupportedEnds(const Model& model, LoadGroupTexts& group)
{
    const StructureModel& structure = model.structureModel;
    // Both "I" and "R" hold the beam vertically, so a point load there goes straight into the
    // support. Loads over inner supports are not tested.
    DropLines(model, group.PointSpan, group.PointPos, [&](int span, float length, float c) {
        return AtHeldBeamEnd(structure, span, length, c,
                             [](const std::string& code) { return code == "I" || code == "R"; });
    });
}

} // namespace zarvel
