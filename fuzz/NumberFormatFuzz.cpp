// Fuzzes the display formatter with any double, any pattern and either separator: no write or
// read outside its buffers (the exponent places, the exact expansion), and a text for every value.
#include "FuzzInput.h"
#include "text/NumberFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    zarvel::fuzz::FuzzInput in(data, size);
    const double value = in.Double();
    const char separator = (in.Byte() & 1U) != 0 ? ',' : '.';
    const std::string pattern = in.Rest();
    const std::string text = zarvel::FormatNumber(value, pattern, separator);
    // A pattern with digit places shows something for every value.
    if (text.empty() && pattern.find('0') != std::string::npos) zarvel::fuzz::Finding();
    return 0;
}
