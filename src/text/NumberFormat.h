// Formatting of numbers with the display patterns of the boxes, pictures and report ("0", "#",
// decimal separator, exponent), rounded half away from zero on the exact binary value.
#pragma once

#include <string>
#include <string_view>

namespace zarvel {

// Formats a number with a display pattern of the kind the program's boxes, pictures and report use:
//   "0"   a digit that is always printed ("00" prints 5 as "05"),
//   "#"   a digit printed only when significant ("#0.00" prints 0.5 as "0.50", "#" prints 0 as ""),
//   "."   the decimal separator, printed as `decimalSeparator`,
//   "E+0" / "E-0" (also "e", "E+00", ...) a decimal exponent: "+" always shows its sign, "-" only a
//         minus; the zeros give the least number of exponent digits ("0.000E+0" prints 12345 as
//         "1.235E+4", "0.00E+00" prints 0.00123 as "1.23E-03"); the mantissa has as many integer
//         digits as the pattern has before its separator;
//   any other character (blanks in " #0.00 ", for instance) is printed as it stands, before or
//   after the number.
// Supported patterns include "0", "00", "0.0", "0.00", "0.000", "0.0000", "#", "##", "#0", "##0",
// "#00", "#000", "#0.0", "##0.0", "#0.00", "##0.00", "#0.000", "##0.000", "0.000E+0", "0.00E+0",
// "0.00E+00", and any of these with leading or trailing blanks.
//
// Rounding is half away from zero on the exact binary value given: a 32-bit value 2.675f is
// 2.67499995... and prints "2.67" with "0.00". A negative value that rounds to zero prints
// as zero in its pattern (-0.001 with "0.00" prints "0.00"); a minus stands in front of everything,
// leading literal text included. There is no thousands separator. A value that is not finite
// prints "NaN", "Inf" or "-Inf", never as a number.
std::string FormatNumber(double value, std::string_view format, char decimalSeparator = '.');

} // namespace zarvel
