// Interface for showing the help document at its table of contents.
#pragma once

#include <string>

namespace zarvel {

// Shows the program's help document at its table of contents.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Returns false when the document could not be handed to a viewer.
    virtual bool ShowContents(const std::string& helpFilePath, const std::string& contentsAnchor) = 0;
};

} // namespace zarvel
