// Reading of a number typed into an input box with either decimal separator, and the probe of the
// locale's decimal separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvel {

// Reads a number typed into an input box, whichever of comma or point the user typed as the
// decimal separator. `decimalCommaLocale` is 0 where the machine's locale writes a decimal point
// and non-zero where it writes a decimal comma.
//
// Accepted: blanks around the number, an optional sign, digits with at most one decimal
// separator ("," or "."), an optional exponent ("E", "e", optional sign, digits). Empty text, and
// text of blanks only, gives 0. Anything else, and a number outside the range of a 32-bit real,
// gives no value: the caller reports it as an input mismatch.
//
// Unless the text is empty, it is rewritten in place: leading blanks removed and every "," or "."
// replaced by the locale's own decimal separator, so that the box can show what was read.
std::optional<float> ParseNumber(std::string& text, int16_t decimalCommaLocale);

// The value ParseNumber gives for `text`, which is left as it is (the value does not depend on
// the locale: either separator is read).
std::optional<float> ReadNumber(std::string_view text);

// The locale probe: given the number 1.1 as the locale formats it with one decimal, returns 0
// when that text is "1.1" (decimal point) and -1 otherwise (decimal comma).
int16_t DetectDecimalSeparator(const std::string& oneComma1FormattedByLocale);

} // namespace zarvel
