// Number texts of the section lists and designations, independent of the locale.
#pragma once

#include <string>

namespace zarvel {

// A number as the section lists write it: its shortest decimal form of up to 7 significant
// digits, no trailing zeros, no leading blank (100 gives "100", 52.3 gives "52.3").
std::string PlainNumberText(float value);
// The same with the given decimal separator in place of the point ("168,3").
std::string PlainNumberText(float value, char decimalSeparator);

// A number rounded to a whole number with at least two digits ("00"): 80 gives "80", 5 gives "05",
// 9.3e18 all of its 19 digits; a value that is not finite gives "00".
std::string FormatAtLeastTwoDigits(float value);

} // namespace zarvel
