// Access to the beam and the load boxes for the kind readers, the parsing of a filled row's numbers
// and the marking of refused boxes.
#include "loads/LoadLineReader.h"

#include "text/Messages.h"
#include "text/NumberParsing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarvel {

// Returns a reference into the tables, so writes through it change the model directly. A value
// outside the three groups falls back to G.
LoadGroupTable& GroupTable(LoadTables& tables, LoadGroup group)
{
    switch (group) {
    case LoadGroup::G: return tables.G;
    case LoadGroup::Q1: return tables.Q1;
    case LoadGroup::Q2: return tables.Q2;
    }
    return tables.G;
}

LoadGroupTexts& GroupTexts(LoadFormTexts& texts, LoadGroup group)
{
    switch (group) {
    case LoadGroup::G: return texts.G;
    case LoadGroup::Q1: return texts.Q1;
    case LoadGroup::Q2: return texts.Q2;
    }
    return texts.G;
}

const LoadGroupTable& GroupTable(const LoadTables& tables, LoadGroup group)
{
    // The cast selects the non-const overload; without it this function would call itself
    // endlessly. It is harmless because that overload only picks a member and writes nothing, and
    // the result is const again on return.
    return GroupTable(const_cast<LoadTables&>(tables), group);
}

const LoadGroupTexts& GroupTexts(const LoadFormTexts& texts, LoadGroup group)
{
    return GroupTexts(const_cast<LoadFormTexts&>(texts), group);
}

// Everything but group and kind is held by reference, so the model, the message box and the result
// must outlive the reader. table and texts refer to parts of the same model, and changes made
// through them are seen there at once.
LoadLineReader::LoadLineReader(Model& model_, MessageBox& messages, LoadReadingResult& result, LoadGroup group_,
                               LoadKind kind_)
    : model(model_), tables(model_.loadTables), table(GroupTable(model_.loadTables, group_)),
      texts(GroupTexts(model_.loadFormTexts, group_)), group(group_), kind(kind_), messages_(messages),
      result_(result)
{
}

int LoadLineReader::SpanCount() const
{
    return std::clamp<int>(model.structureModel.SpanCount, 0, MaxSpans);
}

float LoadLineReader::SpanLength(int span) const
{
    return IsSpanIndex(span) ? model.structureModel.SpanLength[static_cast<std::size_t>(span)] : 0.0F;
}

const std::string& LoadLineReader::StartSupport() const
{
    return model.structureModel.SupportCode[1];
}

const std::string& LoadLineReader::EndSupport() const
{
    // The lower limit of 1 keeps the index on the first support when the count is 0 or negative;
    // StartSupport and EndSupport then give the same code.
    const int last = std::clamp<int>(model.structureModel.SupportCount, 1, MaxSupports);
    return model.structureModel.SupportCode[static_cast<std::size_t>(last)];
}

void LoadLineReader::SetColor(LoadBoxRef ref, uint32_t color)
{
    if (LoadBox* box = texts.Box(ref.column, ref.row)) {
        box->BackColor = color;
    }
}

// Reads all boxes even after a fault, so that ReadRows can store whatever could be parsed. The
// first mismatch in the order span box, then value boxes, is the one reported.
RowNumbers LoadLineReader::ParseRow(int row, LoadColumn spanColumn, std::span<const LoadColumn> valueColumns) const
{
    const auto parse = [&](LoadColumn column) -> std::optional<float> {
        const LoadBox* box = texts.Box(column, row);
        // A missing box is reported like a text that is not a number.
        if (box == nullptr) {
            return std::nullopt;
        }
        return ReadNumber(box->Text); // the reading never rewrites a box
    };

    RowNumbers numbers;
    const std::optional<float> span = parse(spanColumn);
    RowFault spanFault = RowFault::None;
    if (!span) {
        numbers.fault = RowFault::Mismatch;
        numbers.faultColumn = spanColumn;
    } else {
        // Span numbers round to the nearest whole number, a half to the even neighbour.
        const double rounded = std::nearbyint(static_cast<double>(*span));
        // The span stays 0 for a number that does not fit: 40000 gives span 0 and SpanTooLarge.
        // The fault is held back in spanFault until the value boxes have been read.
        if (rounded > std::numeric_limits<int16_t>::max()) {
            spanFault = RowFault::SpanTooLarge;
        } else if (rounded < 1.0) {
            spanFault = RowFault::SpanBelowOne;
            // -3 is kept as the span number, while -40000 leaves 0; both are reported as
            // SpanBelowOne.
            if (rounded >= std::numeric_limits<int16_t>::min()) {
                numbers.span = static_cast<int16_t>(rounded);
            }
        } else {
            numbers.span = static_cast<int16_t>(rounded);
        }
    }
    for (std::size_t i = 0; i < valueColumns.size() && i < numbers.values.size(); ++i) {
        const std::optional<float> value = parse(valueColumns[i]);
        if (value) {
            numbers.values[i] = *value;
        } else if (numbers.fault == RowFault::None) {
            numbers.fault = RowFault::Mismatch;
            numbers.faultColumn = valueColumns[i];
        }
    }
    // A mismatch outranks a span number out of range: span "0" with load "abc" is reported as a
    // mismatch in the load box, and only with a readable load as SpanBelowOne.
    if (numbers.fault == RowFault::None) {
        numbers.fault = spanFault;
        numbers.faultColumn = spanColumn;
    }
    return numbers;
}

bool LoadLineReader::AcceptRowNumbers(const RowNumbers& numbers, int row, int entry, LoadColumn spanColumn)
{
    const auto r = static_cast<int16_t>(row);
    switch (numbers.fault) {
    case RowFault::Mismatch: {
        const LoadBoxRef box{numbers.faultColumn, r};
        // Message number 0 tells Refuse that this is an input mismatch.
        Refuse(0, row, entry, {box}, box);
        return false;
    }
    case RowFault::SpanBelowOne: {
        const LoadBoxRef box{spanColumn, r};
        Refuse(MessageNumberNotPositive, row, entry, {box}, box);
        return false;
    }
    case RowFault::None:
    // A span number that is too large passes here with span 0, so the rules of the kind that run
    // next have to refuse it.
    case RowFault::SpanTooLarge: break;
    }
    return true;
}

void LoadLineReader::Pass(std::optional<LoadBoxRef> whiteBox)
{
    // The flag is shared by all groups, so a Pass after a Refuse clears it. The recorded refusal
    // remains, and PressLoadWindowOk looks at both.
    tables.LoadInputError = false;
    if (whiteBox) {
        SetColor(*whiteBox, LoadBoxWhite);
    }
}

void LoadLineReader::Refuse(int16_t message, int row, int entry, std::initializer_list<LoadBoxRef> green,
                            std::optional<LoadBoxRef> focus)
{
    tables.LoadInputError = true;
    LoadRefusal refusal;
    refusal.group = group;
    refusal.kind = kind;
    refusal.message = message;
    refusal.inputMismatch = message == 0;
    refusal.row = static_cast<int16_t>(row);
    refusal.entry = static_cast<int16_t>(entry);
    for (const LoadBoxRef& box : green) {
        // Boxes beyond the capacity of the marked list still turn green but are not recorded in
        // the refusal.
        if (refusal.markedCount < static_cast<int16_t>(refusal.marked.size())) {
            refusal.marked[static_cast<std::size_t>(refusal.markedCount++)] = box;
        }
        SetColor(box, LoadBoxGreen);
    }
    refusal.focus = focus;
    // Recorded before any message is shown; a later refusal written to the same result replaces
    // this one.
    result_.refusal = refusal;

    const std::string& language = model.designSettings.LanguageCode;
    if (refusal.inputMismatch) {
        // No numbered message: the input-mismatch warning is shown by the caller from the refusal.
    } else if (language == "Eng") {
        ShowMessageEnglish(messages_, message);
    } else if (language == "Nor") {
        ShowMessageNorwegian(messages_, message);
    }
}

void LoadLineReader::MarkSpanLoaded(int span)
{
    // Both limits are needed: the index must be valid for the array, and the span must exist in
    // the present beam. Other numbers are ignored.
    if (IsSpanIndex(span) && span <= SpanCount()) {
        tables.SpanLoaded[static_cast<std::size_t>(span)] = true;
    }
}

} // namespace zarvel
