// Test double: remembers every help document it was asked to show.
#pragma once

#include "platform/HelpViewer.h"

#include <string>
#include <vector>

namespace zarvel {

// Test double: remembers every help document it was asked to show.
class RecordingHelpViewer : public HelpViewer {
public:
    bool ShowContents(const std::string& helpFilePath, const std::string& contentsAnchor) override
    {
        shown.push_back(helpFilePath + "#" + contentsAnchor);
        return result;
    }

    std::vector<std::string> shown;  // "path#anchor"
    bool result = true;
};

} // namespace zarvel
