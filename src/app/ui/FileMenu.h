// The File menu's project commands (Open, Save, Save As) and its recent-file entries on the main
// window: the menu clicks run the file commands, and an opened project is shown in the controls.
#pragma once

#include "files/ProjectFileCommands.h"

#include <QObject>

#include <string>
#include <vector>

namespace zarvel {

struct Model;
class FrmMain;
class MainWindowHandlers;
class MessageBox;
class FileDialogs;
class SettingsStore;

class FileMenu : public QObject, public ProjectWindow {
    Q_OBJECT
public:
    // Connects the menu items and lists the recent files of the settings.
    FileMenu(FrmMain& form, MainWindowHandlers& handlers, Model& model, MessageBox& messages, FileDialogs& dialogs,
             SettingsStore& settings);

    // The File-menu items: 1 Open, 2 Save, 3 Save As.
    void ChooseFileItem(int index);
    // Recent-file entry 1..4.
    void ChooseRecentFile(int entry);

    // ProjectWindow
    std::string ProjectText() const override;
    std::string BeamText() const override;
    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;
    void ShowOpenedProject() override;
    void ShowRecentFiles(const std::vector<std::string>& paths) override;

private:
    FrmMain& form_;
    MainWindowHandlers& handlers_;
    Model& model_;
    ProjectFileServices services_;
};

} // namespace zarvel
