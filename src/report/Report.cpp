// Language choice, number texts and the span positions shared by the report's blocks.
#include "report/Report.h"

#include "text/NumberFormat.h"

#include <charconv>
#include <cstring>

namespace zarvel {

// Turns the model's language code, numbers and span lengths into the texts and x positions that
// the report's blocks print.
float PrintScaleValues::SpanStart(float x0, int span) const
{
    float x = x0;
    // With printed lengths of 68 and 102 mm from x0 = 15, spans 1 and 2 start at 15 and 83, and
    // index 3 gives the beam's end at 185.
    for (int i = 1; i < span && i <= MaxSpans; ++i) x += PrintSpanLength[static_cast<std::size_t>(i)];
    return x;
}

bool CodeIs(const std::string& code, const char* three)
{
    // Case matters, and a code shorter than `three` does not match.
    return code.compare(0, 3, three, 0, std::strlen(three) < 3 ? std::strlen(three) : 3) == 0;
}

bool Report::English() const { return CodeIs(model.designSettings.LanguageCode, "Eng"); }
bool Report::Norwegian() const { return CodeIs(model.designSettings.LanguageCode, "Nor"); }

const char* Report::Text(const char* english, const char* norwegian) const
{
    if (English()) return english;
    if (Norwegian()) return norwegian;
    // Any other language code prints blank texts.
    return "";
}

std::string Report::Number(double value, const char* pattern) const
{
    return FormatNumber(value, pattern, model.appState.DecimalSeparator());
}

std::string AsNumber(int value) { return " " + std::to_string(value); }

std::string ShortestText(float value, char decimalSeparator)
{
    char buffer[32];
    // to_chars writes no terminating zero, hence the end pointer, and uses a point in any locale,
    // hence the replacement below.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == '.') c = decimalSeparator;
    }
    return text;
}

} // namespace zarvel
