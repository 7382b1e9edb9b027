// Reads, formats and tests a typed dimension, and walks the fields' Enter order.
#include "sectionforms/DimensionField.h"

#include "text/NumberFormat.h"
#include "text/NumberParsing.h"

#include <algorithm>
#include <optional>

namespace zarvel {

// Turns a typed text into an outcome that the caller applies: the value to keep, the text to show,
// a message and two flags. Nothing is stored here.
std::function<bool(float)> AtLeast(float bound)
{
    return [bound](float value) { return value >= bound; };
}

std::function<bool(float)> Between(float lowest, float highest)
{
    return [lowest, highest](float value) { return value >= lowest && value <= highest; };
}

FieldLeaveOutcome LeaveDimensionField(const DimensionFieldSpec& field, const std::string& text, float previous,
                                      int16_t decimalCommaLocale)
{
    FieldLeaveOutcome outcome;
    // Parsing works on a copy, so the text can be handed back as typed.
    std::string read = text;
    const std::optional<float> value = ParseNumber(read, decimalCommaLocale);
    if (!value.has_value()) {
        outcome.kind = FieldLeaveKind::Unreadable;
        outcome.value = previous;
        outcome.displayText = text;
        outcome.message = "Input string mismatch ";
        outcome.focusBack = true;
        return outcome;
    }
    // Formatted before the test, so a refused value is shown formatted too. With "##0.0", 12.34
    // shows as 12.3 while the value stays 12.34.
    outcome.displayText = FormatNumber(*value, field.format, decimalCommaLocale != 0 ? ',' : '.');
    // An empty rule accepts any readable number.
    if (field.accepts && !field.accepts(*value)) {
        outcome.kind = FieldLeaveKind::Refused;
        outcome.value = previous;
        outcome.message = field.refusalText;
        outcome.focusBack = true;
        return outcome;
    }
    outcome.kind = FieldLeaveKind::Accepted;
    outcome.value = *value;
    outcome.recalculate = true;
    return outcome;
}

std::string NextDimensionField(const std::vector<std::string>& order, const std::string& current)
{
    if (order.empty()) return {};
    const auto it = std::find(order.begin(), order.end(), current);
    // With the order isth, istb1, the field istb1 leads back to isth.
    if (it == order.end() || std::next(it) == order.end()) return order.front();
    return *std::next(it);
}

} // namespace zarvel
