// Test double: remembers every message box that would have been shown.
#pragma once

#include "platform/MessageBox.h"

#include <string>
#include <vector>

namespace zarvel {

// Test double: remembers every message box that would have been shown.
class RecordingMessageBox : public MessageBox {
public:
    struct Entry {
        std::string title;
        std::string text;
        MessageIcon icon = MessageIcon::None;
    };

    void Show(const std::string& title, const std::string& text, MessageIcon icon) override
    {
        messages.push_back({title, text, icon});
    }

    std::vector<Entry> messages;
};

} // namespace zarvel
