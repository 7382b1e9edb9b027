// Checks and converts typed numbers by hand (no "inf", "nan" or hexadecimal) and detects the
// locale's decimal separator.
#include "text/NumberParsing.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace zarvel {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar of an accepted number, checked by hand: the standard conversions also take "inf",
// "nan" and hexadecimal text, and some of them follow the C locale's decimal separator.
struct NumberShape {
    bool valid = false;
    bool allDigitsZero = true;
    // Decimal position of the first significant digit relative to the separator, without the
    // exponent: 1 for "5", 2 for "12", 0 for "0.5", -2 for "0.005".
    long leadingPosition = 0;
    long exponent = 0; // saturated, only its magnitude class matters
};

NumberShape ReadShape(std::string_view s)
{
    NumberShape shape;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    long integerDigits = 0; // significant digits before the separator
    long fractionZeros = 0; // zeros after the separator before the first significant digit
    bool anyDigit = false;
    bool seenSeparator = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (c != '0') {
                shape.allDigitsZero = false;
            }
            if (!seenSeparator) {
                if (!shape.allDigitsZero) {
                    ++integerDigits;
                }
            } else if (shape.allDigitsZero) {
                ++fractionZeros;
            }
        } else if (c == '.' && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (!anyDigit) {
        return shape;
    }
    shape.leadingPosition = integerDigits > 0 ? integerDigits : -fractionZeros;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negative = s[i] == '-';
            ++i;
        }
        if (i == s.size()) {
            return shape; // "1e" or "1e+" has no exponent digits
        }
        constexpr long saturation = 1000000;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            if (shape.exponent < saturation) {
                shape.exponent = shape.exponent * 10 + (s[i] - '0');
            }
        }
        if (negative) {
            shape.exponent = -shape.exponent;
        }
    }
    shape.valid = i == s.size();
    return shape;
}

// A checked number without exponent of at most 15 digits ("-12.375") as the nearest double, the
// value from_chars gives: its digits as a whole number are exact in a double (below 2^53), so
// are the powers of ten up to 10^22, and the quotient of two exact doubles is correctly rounded.
bool ShortDecimal(std::string_view number, double& value)
{
    constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t i = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (negative) {
        ++i;
    }
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = -1; // digits after the separator, -1 before it
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (IsDigit(c)) {
            if (++count > 15) {
                return false;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (fraction >= 0) {
                ++fraction;
            }
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false; // an exponent: left to from_chars
        }
    }
    if (count == 0) {
        return false;
    }
    const double quotient = static_cast<double>(digits) / PowersOfTen[fraction > 0 ? fraction : 0];
    value = negative ? -quotient : quotient;
    return true;
}

std::optional<float> ToFloatRange(double value)
{
    // Converting a double beyond the float range is undefined, so the range is settled here: a
    // value that rounds to the largest 32-bit real is that real, one that would round to infinity
    // (from half a unit in the last place above it) cannot be held.
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr double roundsToInfinity = largest + 0x1p103; // (2^25 - 1) * 2^103, exact in a double
    const double magnitude = std::fabs(value);
    if (magnitude >= roundsToInfinity) {
        return std::nullopt;
    }
    if (magnitude > largest) {
        return static_cast<float>(std::copysign(largest, value));
    }
    return static_cast<float>(value);
}

} // namespace

std::optional<float> ParseNumber(std::string& text, int16_t decimalCommaLocale)
{
    if (text.empty()) {
        return 0.0f;
    }

    // Leading blanks go, and the separator becomes the locale's own, so the caller's box shows
    // the number the way the machine writes it.
    const std::size_t first = text.find_first_not_of(" \t");
    text.erase(0, first == std::string::npos ? text.size() : first);
    const char localeSeparator = decimalCommaLocale == 0 ? '.' : ',';
    for (char& c : text) {
        if (c == ',' || c == '.') {
            c = localeSeparator;
        }
    }
    return ReadNumber(text);
}

std::optional<float> ReadNumber(std::string_view text)
{
    std::string_view body(text);
    while (!body.empty() && IsBlank(body.front())) {
        body.remove_prefix(1);
    }
    while (!body.empty() && IsBlank(body.back())) {
        body.remove_suffix(1);
    }
    // A box of blanks only looks empty to the user and is read as the empty box is: 0. The
    // caller's own range checks (a missing span length, a span number below 1) then judge it,
    // in either locale alike.
    if (body.empty()) {
        return 0.0f;
    }

    // One spelling for the conversion: point as separator, no leading "+".
    char normalised[128];
    if (body.size() >= sizeof normalised) {
        return std::nullopt; // far longer than any number a box can sensibly hold
    }
    std::size_t n = 0;
    for (char c : body) {
        normalised[n++] = c == ',' ? '.' : c; // either separator, whatever the locale
    }
    std::string_view number(normalised, n);
    const NumberShape shape = ReadShape(number);
    if (!shape.valid) {
        return std::nullopt;
    }
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    // A typed zero of either sign is plain zero.
    if (shape.allDigitsZero) {
        return 0.0f;
    }

    double value = 0.0;
    if (ShortDecimal(number, value)) {
        return ToFloatRange(value);
    }
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double rounds to zero; too large cannot be held.
        if (shape.leadingPosition + shape.exponent <= 0) {
            return 0.0f;
        }
        return std::nullopt;
    }
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return ToFloatRange(value);
}

int16_t DetectDecimalSeparator(const std::string& oneComma1FormattedByLocale)
{
    return oneComma1FormattedByLocale == "1.1" ? int16_t{0} : int16_t{-1};
}

} // namespace zarvel
