// Fuzzes the reading of typed numbers: any text in either locale gives a finite 32-bit value or
// a mismatch, never a crash, and a value read once reads the same from its rewritten text.
#include "FuzzInput.h"
#include "text/NumberParsing.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zarvel::fuzz::FuzzInput in(data, size);
    const int16_t commaLocale = (in.Byte() & 1U) != 0 ? int16_t{-1} : int16_t{0};
    std::string text = in.Rest();
    const auto value = zarvel::ParseNumber(text, commaLocale);
    if (!value) return 0;
    if (!std::isfinite(*value)) zarvel::fuzz::Finding();
    // The rewritten text is what the box shows; it must read back as the same number.
    std::string again = text;
    const auto back = zarvel::ParseNumber(again, commaLocale);
    if (!back || *back != *value) zarvel::fuzz::Finding();
    return 0;
}
