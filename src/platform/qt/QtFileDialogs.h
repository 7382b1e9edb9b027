// The open and save dialogs for project files, shown with QFileDialog.
#pragma once

#include "platform/FileDialogs.h"

class QWidget;

namespace zarvel {

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;

private:
    QWidget* parent_;
};

} // namespace zarvel
