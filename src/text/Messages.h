// The numbered input-error messages of the English and Norwegian catalogues and their display.
#pragma once

#include "platform/MessageBox.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zarvel {

// One numbered input-error message: the box title and the message text, exactly as shown.
struct NumberedMessage {
    int16_t number;
    std::string_view title;
    std::string_view text;
};

// The entry of a message number in the English or the Norwegian catalogue; no value when that
// catalogue has none (the Norwegian one lacks a few that exist in English only).
std::optional<NumberedMessage> FindMessageEnglish(int16_t number);
std::optional<NumberedMessage> FindMessageNorwegian(int16_t number);

// Show the message box (title, text, OK, no icon) of a message number from one catalogue; the
// caller picks the catalogue by the user's language. A number without an entry shows nothing.
void ShowMessageEnglish(MessageBox& box, int16_t number);
void ShowMessageNorwegian(MessageBox& box, int16_t number);

} // namespace zarvel
