#pragma once

// Test double of the file dialogs: answers with the paths a test queued (nothing = Cancel) and
// remembers every request.

#include "platform/FileDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zarvel {

class RecordingFileDialogs : public FileDialogs {
public:
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override
    {
        openRequests.push_back(request);
        return Next();
    }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override
    {
        saveRequests.push_back(request);
        return Next();
    }

    std::deque<std::optional<std::string>> answers;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;

private:
    std::optional<std::string> Next()
    {
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

} // namespace zarvel
