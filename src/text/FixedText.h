// Fixed-length texts of the project record (the project name and the beam identification): the
// record holds a fixed number of bytes of UTF-8 text, blank-padded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarvel {

// The text cut to at most `bytes` bytes, never inside a multi-byte letter ("é", "€": a letter that
// does not fit whole is left out), then padded with blanks to exactly `bytes` bytes.
std::string FitFixedText(std::string_view text, std::size_t bytes);

} // namespace zarvel
