// Fixed-length blank-padded texts, and the program title and main-window caption by language and
// national annex.
#pragma once

#include <string>

namespace zarvel {

struct Model;

inline constexpr std::size_t ProgramTitleLength = 25;

// Text padded with blanks or cut to a fixed number of characters, as the fixed-length texts of the
// model are; a cut never splits a multi-byte letter.
std::string PadFixed(const std::string& text, std::size_t length);

// Sets ProgramTitle and TitleSuffix from the language and annex, and returns the main window's
// caption (title, separator, project file name). An annex the program does not know leaves the
// title as it was.
std::string UpdateProgramTitle(Model& model);

} // namespace zarvel
