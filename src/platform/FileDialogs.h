#pragma once

// The open and save dialogs for project files, as the file commands need them. Choosing a file
// never changes the process's current folder.

#include <optional>
#include <string>

namespace zarvel {

struct FileDialogRequest {
    std::string title;            // "Open", "Save As"
    std::string filter;           // "*.zec3"
    std::string fileName;         // what the name box starts with
    std::string defaultExtension; // "zec3", added to a name typed without one
    std::string startFolder;      // empty: the platform's choice
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The full path of an existing file the user chose; nothing after Cancel.
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
    // The full path to save to; the dialog asks before an existing file is replaced. Nothing after
    // Cancel.
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) = 0;
};

} // namespace zarvel
