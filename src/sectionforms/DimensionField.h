// The input protocol of a section window's dimension field: what leaving the field does with the
// typed text (store and recalculate, refuse with the rule's text, or report an unreadable text),
// and the Enter walk through the window's fields.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zarvel {

// One numeric field: its display format ("##0", "##0.0", "0.000E+0"), its acceptance rule on the
// candidate value as a 32-bit real, and the rule as the user reads it (" h >= 50 ").
struct DimensionFieldSpec {
    std::string name;
    std::string format;
    std::function<bool(float)> accepts;
    std::string refusalText;
};

// Rules comparing the candidate with a bound, both as 32-bit reals.
std::function<bool(float)> AtLeast(float bound);
std::function<bool(float)> Between(float lowest, float highest);  // both bounds included

enum class FieldLeaveKind { Accepted, Refused, Unreadable };

struct FieldLeaveOutcome {
    FieldLeaveKind kind = FieldLeaveKind::Accepted;
    float value = 0.0F;        // what the field's variable holds afterwards
    std::string displayText;   // the field's text afterwards
    std::string message;       // for an exclamation box without a title of its own; empty: none
    bool recalculate = false;  // only an accepted value recalculates
    bool focusBack = false;    // the field takes the focus back after the message
};

// Leaving a field: the text is read with either decimal separator. A readable value is written
// back in the field's format (the variable keeps its full precision) and tested; an accepted value
// is stored and recalculated. A refused value shows the rule's text and gives the focus back while
// the variable keeps its previous, accepted value, so that no recalculation uses a refused input.
// A text that is no number, or a number beyond the range of a 32-bit real, shows
// "Input string mismatch ", keeps the text as typed and the previous value.
FieldLeaveOutcome LeaveDimensionField(const DimensionFieldSpec& field, const std::string& text, float previous,
                                      int16_t decimalCommaLocale);

// Enter moves to the next field of the window's own order; the last leads back to the first. A
// name outside the order gives the first field.
std::string NextDimensionField(const std::vector<std::string>& order, const std::string& current);

} // namespace zarvel
