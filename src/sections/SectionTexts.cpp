// Writes section numbers in their shortest plain form or as at least two whole digits, without the
// locale's decimal separator.
#include "sections/SectionTexts.h"

#include "text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zarvel {

// std::to_chars and std::from_chars do not follow the C locale, which the program sets from the
// user's system (a decimal comma must not appear in a designation).
std::string PlainNumberText(float value)
{
    if (!std::isfinite(value)) return "0";
    char rounded[40];
    auto r = std::to_chars(rounded, rounded + sizeof rounded, static_cast<double>(value),
                           std::chars_format::general, 7);
    if (r.ec != std::errc()) return "0";
    float shortValue = 0.0F;
    std::from_chars(rounded, r.ptr, shortValue);
    char buffer[40];
    const auto s = std::to_chars(buffer, buffer + sizeof buffer, shortValue);
    if (s.ec != std::errc()) return std::string(rounded, r.ptr);
    std::string text(buffer, s.ptr);
    if (text == "-0") text = "0";
    return text;
}

std::string PlainNumberText(float value, char decimalSeparator)
{
    std::string text = PlainNumberText(value);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

std::string FormatAtLeastTwoDigits(float value)
{
    if (!std::isfinite(value)) return "00";
    // The decimal formatter works on the exact value, so a size number beyond any integer type
    // (a damaged table row) still prints its digits.
    return FormatNumber(value, "00");
}

} // namespace zarvel
