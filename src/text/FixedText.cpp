// Cuts and pads the fixed-length texts of the project record at a character boundary of UTF-8.
#include "text/FixedText.h"

namespace zarvel {

namespace {

// A UTF-8 continuation byte (10xxxxxx) never starts a character.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

} // namespace

std::string FitFixedText(std::string_view text, std::size_t bytes)
{
    std::size_t cut = text.size();
    if (cut > bytes) {
        cut = bytes;
        // Back to the first byte of the letter that the cut would split.
        while (cut > 0 && IsContinuationByte(text[cut])) --cut;
    }
    std::string fixed(text.substr(0, cut));
    fixed.resize(bytes, ' ');
    return fixed;
}

} // namespace zarvel
