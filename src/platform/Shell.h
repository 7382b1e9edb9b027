// Interface for opening a document, web address or mail link with the desktop's default handler.
#pragma once

#include <string>

namespace zarvel {

// Opens a document, a web address or a "mailto:" link with the desktop's default handler.
class Shell {
public:
    virtual ~Shell() = default;
    // A target with a scheme ("https:", "mailto:") is opened as a link, anything else as a local
    // file path. Returns false when no handler could be started.
    virtual bool Open(const std::string& target) = 0;
};

} // namespace zarvel
