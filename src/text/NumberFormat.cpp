// Formats a number by its display pattern from the exact decimal expansion of its binary value.
#include "text/NumberFormat.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace zarvel {

namespace {

struct Pattern {
    std::string_view prefix;        // literal text before the number
    std::string_view suffix;        // literal text after the number
    int integerPlaces = 0;          // "0" and "#" before the separator
    int minIntegerDigits = 0;       // places from the first "0" before the separator onwards
    bool hasSeparator = false;
    int decimals = 0;               // "0" and "#" after the separator
    int minDecimals = 0;            // up to and including the last "0" after the separator
    bool hasExponent = false;
    char exponentLetter = 'E';
    bool exponentAlwaysSigned = false;
    int minExponentDigits = 0;
};

bool IsPlace(char c) { return c == '0' || c == '#'; }

Pattern ReadPattern(std::string_view format)
{
    Pattern p;
    std::size_t i = 0;
    while (i < format.size() && !IsPlace(format[i]) && format[i] != '.') {
        ++i;
    }
    p.prefix = format.substr(0, i);
    bool seenZero = false;
    for (; i < format.size() && IsPlace(format[i]); ++i) {
        ++p.integerPlaces;
        seenZero = seenZero || format[i] == '0';
        if (seenZero) {
            ++p.minIntegerDigits;
        }
    }
    if (i < format.size() && format[i] == '.') {
        p.hasSeparator = true;
        for (++i; i < format.size() && IsPlace(format[i]); ++i) {
            ++p.decimals;
            if (format[i] == '0') {
                p.minDecimals = p.decimals;
            }
        }
    }
    if (i + 2 < format.size() && (format[i] == 'E' || format[i] == 'e')
        && (format[i + 1] == '+' || format[i + 1] == '-') && IsPlace(format[i + 2])) {
        p.hasExponent = true;
        p.exponentLetter = format[i];
        p.exponentAlwaysSigned = format[i + 1] == '+';
        for (i += 2; i < format.size() && IsPlace(format[i]); ++i) {
            if (format[i] == '0') {
                ++p.minExponentDigits;
            }
        }
    }
    p.suffix = format.substr(i);
    return p;
}

// The exact decimal expansion of a finite, non-negative double: every binary fraction has a
// finite decimal expansion, and printing exactly that many digits gives it without rounding.
// Largest case: 309 integer digits and 1074 fraction digits.
struct ExactDecimal {
    char text[1400];
    int length = 0;
    int pointAt = 0; // index of the "." (or length when there is none)
};

void Expand(double magnitude, ExactDecimal& out)
{
    int fractionDigits = 0;
    if (magnitude != 0.0) {
        int exponent2 = 0;
        const double fraction = std::frexp(magnitude, &exponent2);
        const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        const int power2 = exponent2 - 53 + std::countr_zero(mantissa);
        fractionDigits = power2 < 0 ? -power2 : 0;
    }
    out.length = std::snprintf(out.text, sizeof out.text, "%.*f", fractionDigits, magnitude);
    out.pointAt = out.length;
    for (int k = 0; k < out.length; ++k) {
        if (out.text[k] == '.') {
            out.pointAt = k;
            break;
        }
    }
}

// The significant digits of the exact expansion as one digit string: digit k has the place value
// 10^(pointPlace - 1 - k).
struct DigitString {
    std::string digits;
    int pointPlace = 0; // number of digits before the decimal point
};

DigitString Digits(const ExactDecimal& exact)
{
    DigitString d;
    d.digits.reserve(static_cast<std::size_t>(exact.length));
    d.digits.append(exact.text, static_cast<std::size_t>(exact.pointAt));
    d.pointPlace = exact.pointAt;
    if (exact.pointAt < exact.length) {
        d.digits.append(exact.text + exact.pointAt + 1, static_cast<std::size_t>(exact.length - exact.pointAt - 1));
    }
    return d;
}

// Keeps the first `keep` digits (padding with zeros) and rounds half away from zero on the first
// dropped digit. Returns true when the carry ran out of the front ("999" became "1000"); the
// string then holds keep + 1 digits.
bool RoundTo(std::string& digits, std::size_t keep)
{
    const bool roundUp = digits.size() > keep && digits[keep] >= '5';
    digits.resize(keep, '0');
    if (!roundUp) {
        return false;
    }
    for (std::size_t k = keep; k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return false;
        }
        digits[k] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

void AppendFraction(std::string& out, std::string_view fraction, const Pattern& p, char separator)
{
    if (!p.hasSeparator) {
        return;
    }
    std::size_t shown = fraction.size();
    while (shown > static_cast<std::size_t>(p.minDecimals) && fraction[shown - 1] == '0') {
        --shown;
    }
    out += separator;
    out.append(fraction.substr(0, shown));
}

void AppendFixed(std::string& out, DigitString d, const Pattern& p, char separator)
{
    const auto keep = static_cast<std::size_t>(d.pointPlace + p.decimals);
    if (RoundTo(d.digits, keep)) {
        ++d.pointPlace;
    }
    std::string_view integer(d.digits.data(), static_cast<std::size_t>(d.pointPlace));
    while (!integer.empty() && integer.front() == '0') {
        integer.remove_prefix(1);
    }
    for (auto k = integer.size(); k < static_cast<std::size_t>(p.minIntegerDigits); ++k) {
        out += '0';
    }
    out.append(integer);
    AppendFraction(out, std::string_view(d.digits).substr(static_cast<std::size_t>(d.pointPlace)), p, separator);
}

void AppendScientific(std::string& out, DigitString d, const Pattern& p, char separator)
{
    const int mantissaIntegers = p.integerPlaces > 0 ? p.integerPlaces : 1;
    const auto significant = static_cast<std::size_t>(mantissaIntegers + p.decimals);
    const std::size_t firstSignificant = d.digits.find_first_not_of('0');
    int exponent = 0;
    if (firstSignificant == std::string::npos) {
        d.digits.assign(significant, '0'); // zero: all-zero mantissa, exponent 0
    } else {
        // Place value of the first significant digit is 10^(pointPlace - 1 - firstSignificant).
        int leading = d.pointPlace - 1 - static_cast<int>(firstSignificant);
        d.digits.erase(0, firstSignificant);
        if (RoundTo(d.digits, significant)) {
            d.digits.pop_back();
            ++leading;
        }
        exponent = leading - (mantissaIntegers - 1);
    }
    std::string_view mantissa(d.digits);
    out.append(mantissa.substr(0, static_cast<std::size_t>(mantissaIntegers)));
    AppendFraction(out, mantissa.substr(static_cast<std::size_t>(mantissaIntegers)), p, separator);

    out += p.exponentLetter;
    if (exponent < 0) {
        out += '-';
    } else if (p.exponentAlwaysSigned) {
        out += '+';
    }
    // The exponent of a double has at most four digits; the pattern may ask for more places, which
    // are zeros. "E+#" prints no digit for exponent 0.
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (exponent != 0 || p.minExponentDigits > 0) {
        if (digits.size() < static_cast<std::size_t>(p.minExponentDigits)) {
            out.append(static_cast<std::size_t>(p.minExponentDigits) - digits.size(), '0');
        }
        out.append(digits);
    }
}

} // namespace

std::string FormatNumber(double value, std::string_view format, char decimalSeparator)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "Inf";
    }
    const Pattern p = ReadPattern(format);
    std::string number;
    number.reserve(32);
    if (p.integerPlaces > 0 || p.hasSeparator) {
        ExactDecimal exact;
        Expand(std::fabs(value), exact);
        if (p.hasExponent) {
            AppendScientific(number, Digits(exact), p, decimalSeparator);
        } else {
            AppendFixed(number, Digits(exact), p, decimalSeparator);
        }
    }
    // A negative value that rounds to zero prints as zero in its pattern, without a minus.
    const bool shownNonZero = number.find_first_of("123456789") != std::string::npos &&
                              (!p.hasExponent || number.find_first_of("123456789") < number.find_first_of("Ee"));
    std::string out;
    out.reserve(number.size() + p.prefix.size() + p.suffix.size() + 1);
    if (value < 0 && shownNonZero) {
        out += '-';
    }
    out.append(p.prefix);
    out.append(number);
    out.append(p.suffix);
    return out;
}

} // namespace zarvel
