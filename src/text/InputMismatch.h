// The message for a typed value that cannot be read as a number, in the user's language.
#pragma once

#include "platform/MessageBox.h"

#include <string>

namespace zarvel {

// The message for a typed value that cannot be read as a number: exclamation icon, no title of
// its own, in the user's language.
void ShowInputMismatchMessage(MessageBox& messages, const std::string& languageCode);

} // namespace zarvel
