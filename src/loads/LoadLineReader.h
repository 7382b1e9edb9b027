// The state a reader of one load kind works on (a group's texts and lists, the beam, the refusal),
// and the readers of uniform, trapezoidal, point and moment lines.
#pragma once

#include "loads/LoadReading.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

namespace zarvel {

// A magnitude below this counts as no load (the 32-bit real nearest to 0.0001).
inline constexpr float MissingLoadTolerance = 0.0001F;
// Distance from a span end within which a concentrated load stands on the support, m.
inline constexpr float SupportZone = 0.001F;

// What went wrong with the numbers of a filled row before any rule looked at it.
enum class RowFault {
    None,
    Mismatch,     // a box whose text is not a number
    SpanBelowOne, // a span number that rounds to 0 or less
    SpanTooLarge, // a span number beyond the 16-bit range: refused by the kind's span rule
};

// The numbers of one filled row: the span number and the value boxes in column order.
struct RowNumbers {
    int16_t span = 0;
    std::array<float, 4> values{};
    RowFault fault = RowFault::None;
    LoadColumn faultColumn = LoadColumn::UniformSpan;
};

// The state one kind reader works on: the group's lists and texts, the beam, and the refusal it
// reports. Every per-span access is bounded by the span count of the beam.
class LoadLineReader {
public:
    LoadLineReader(Model& model, MessageBox& messages, LoadReadingResult& result, LoadGroup group, LoadKind kind);

    Model& model;
    LoadTables& tables;
    LoadGroupTable& table;
    LoadGroupTexts& texts;
    LoadGroup group;
    LoadKind kind;

    bool IsPermanent() const { return group == LoadGroup::G; }
    // SpanCount limited to the spans the model holds.
    int SpanCount() const;
    float SpanLength(int span) const;
    // Support code of the beam's first or last support.
    const std::string& StartSupport() const;
    const std::string& EndSupport() const;

    void SetColor(LoadBoxRef ref, uint32_t color);

    // Parses the span box and the value boxes of a filled row (an empty value box gives 0).
    RowNumbers ParseRow(int row, LoadColumn spanColumn, std::span<const LoadColumn> valueColumns) const;
    // Refuses the row for a mismatch or a span number below 1; true when neither applies.
    bool AcceptRowNumbers(const RowNumbers& numbers, int row, int entry, LoadColumn spanColumn);

    // A rule passed: the input is no longer in error, and the box it marks (if any) turns white.
    void Pass(std::optional<LoadBoxRef> whiteBox = std::nullopt);
    // A rule failed: LoadInputError is set, the boxes turn green, the focus goes to `focus`, the
    // message is shown in the user's language and the refusal is recorded.
    void Refuse(int16_t message, int row, int entry, std::initializer_list<LoadBoxRef> green,
                std::optional<LoadBoxRef> focus);

    // The span of an accepted span number now carries load.
    void MarkSpanLoaded(int span);

    // The frame every kind reader follows. Rows are taken from the top; a row whose span box is
    // exactly empty is not read, and its value boxes are emptied (and turned white when
    // `whitenEmptyRows`). A filled row becomes entry n = ++count: `store(n, numbers)` puts its
    // numbers in the lists before any rule runs, so a refused line stays in its list. Then
    // `checkRules(row, n, numbers)` applies the kind's rules; false ends the reading of the kind.
    template <typename Store, typename CheckRules>
    bool ReadRows(int rows, LoadColumn spanColumn, std::span<const LoadColumn> valueColumns, bool whitenEmptyRows,
                  int16_t& count, Store store, CheckRules checkRules)
    {
        for (int row = 0; row < rows; ++row) {
            const LoadBox* spanBox = texts.Box(spanColumn, row);
            if (spanBox == nullptr) {
                break;
            }
            if (spanBox->Text.empty()) {
                for (const LoadColumn column : valueColumns) {
                    if (LoadBox* box = texts.Box(column, row)) {
                        box->Text.clear();
                        if (whitenEmptyRows) {
                            box->BackColor = LoadBoxWhite;
                        }
                    }
                }
                continue;
            }
            const int n = ++count;
            const RowNumbers numbers = ParseRow(row, spanColumn, valueColumns);
            store(static_cast<std::size_t>(n), numbers);
            if (!AcceptRowNumbers(numbers, row, n, spanColumn) || !checkRules(row, n, numbers)) {
                return false;
            }
        }
        return true;
    }

private:
    MessageBox& messages_;
    LoadReadingResult& result_;
};

// The uniform and trapezoidal readers of one group.
bool ReadUniformLines(LoadLineReader& reader);
bool ReadTrapezoidLines(LoadLineReader& reader);
// The point-load and moment readers of one group; they also rebuild the analysis and table
// station sets with the positions of every accepted load.
bool ReadPointLines(LoadLineReader& reader);
bool ReadMomentLines(LoadLineReader& reader);

} // namespace zarvel
