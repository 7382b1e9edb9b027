#pragma once

// Conversion between the program's UTF-8 texts and the single-byte Windows-1252 code page in
// which the project file stores its texts, so that Norwegian letters (æ, ø, å) survive a save.

#include <string>
#include <string_view>

namespace zarvel {

// UTF-8 to Windows-1252, at most maxChars characters; a character the code page cannot hold (and
// a malformed byte sequence) becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8, std::size_t maxChars = std::string::npos);

// Windows-1252 to UTF-8; the five bytes the code page leaves undefined become U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);

// The UTF-8 text blank-padded or cut to n characters (not bytes).
std::string PadFixedChars(std::string_view utf8, std::size_t n);

} // namespace zarvel
