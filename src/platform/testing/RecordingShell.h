// Test double: remembers every target it was asked to open and answers with a chosen result.
#pragma once

#include "platform/Shell.h"

#include <string>
#include <vector>

namespace zarvel {

// Test double: remembers every target and answers with a chosen result.
class RecordingShell : public Shell {
public:
    bool Open(const std::string& target) override
    {
        opened.push_back(target);
        return result;
    }

    std::vector<std::string> opened;
    bool result = true;
};

} // namespace zarvel
