// The help viewer that opens the HTML help in the desktop's browser.
#pragma once

#include "platform/HelpViewer.h"

namespace zarvel {

// Opens the HTML help with the desktop's browser.
class QtHelpViewer : public HelpViewer {
public:
    bool ShowContents(const std::string& helpFilePath, const std::string& contentsAnchor) override;
};

} // namespace zarvel
