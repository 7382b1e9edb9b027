// Interface of the modal message box through which every message of the program is shown.
#pragma once

#include <string>

namespace zarvel {

enum class MessageIcon { None, Exclamation, Information, Critical };

// A modal message box with an OK button. The program's messages are shown only through this
// interface, so that core code can be tested with a recording double.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void Show(const std::string& title, const std::string& text, MessageIcon icon) = 0;
};

} // namespace zarvel
