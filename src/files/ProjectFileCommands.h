#pragma once

// The File commands Open, Save and Save As and the recent-file entries: the dialogs, the reading
// and writing of the project file, the window caption and the recent-files list. A save writes a
// temporary file and renames it over the target; an open decodes and checks the whole file into
// a copy of the model and takes it over only when the file is usable.

#include <string>
#include <vector>

namespace zarvel {

struct Model;
class MessageBox;
class FileDialogs;
class SettingsStore;

// What the file commands need of the main window.
class ProjectWindow {
public:
    virtual ~ProjectWindow() = default;
    virtual std::string ProjectText() const = 0; // the project text box txtprosjekt
    virtual std::string BeamText() const = 0;    // the beam identification box txtid
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The model now holds an opened project: show it in the controls, read its loads and
    // recalculate (LoadingInProgress is set while this runs).
    virtual void ShowOpenedProject() = 0;
    // The recent-file entries of the File menu, newest first.
    virtual void ShowRecentFiles(const std::vector<std::string>& paths) = 0;
};

struct ProjectFileServices {
    MessageBox& messages;
    FileDialogs& dialogs;
    SettingsStore& settings;
    ProjectWindow& window;
};

enum class FileCommandOutcome {
    Done,         // the file was read or written
    Cancelled,    // the dialog was cancelled
    AlreadyOpen,  // the chosen file is the one just opened or saved
    Missing,      // the chosen file does not exist
    Incompatible, // the file is no project file of this program
    WriteFailed,  // the file could not be written; the previous file is untouched
};

// The outcome of reading a project file into the model.
enum class ReadProjectOutcome { Read, Missing, Incompatible };

// Reads and checks the project file; the model changes only when the outcome is Read.
ReadProjectOutcome ReadProjectFile(const std::string& path, Model& model);

// Writes the current project (with the project and beam texts of the main window) to path through
// a temporary file; on success the model takes the two texts. Returns false when nothing was written,
// also when the record would not be read back as a usable project.
bool WriteProjectFile(const std::string& path, Model& model, const std::string& projectText,
                      const std::string& beamText);

// The caption while a file is being read and after Save As: title, "  :  ", path.
std::string FileCaption(const Model& model, const std::string& path);

FileCommandOutcome OpenProjectCommand(Model& model, ProjectFileServices& services);
FileCommandOutcome SaveProjectCommand(Model& model, ProjectFileServices& services);
FileCommandOutcome SaveProjectAsCommand(Model& model, ProjectFileServices& services);
// Opens entry (1..4) of the recent-files list.
FileCommandOutcome OpenRecentFileCommand(Model& model, ProjectFileServices& services, int entry);

} // namespace zarvel
