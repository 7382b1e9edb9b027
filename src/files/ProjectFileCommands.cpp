// The File commands over the platform's dialogs, message boxes and settings store. Nothing of a
// failed command reaches the project: its name, caption and the recent list change only after a
// file was read and checked, or written in full.

#include "files/ProjectFileCommands.h"

#include "analysis/Supports.h"
#include "files/CodePage1252.h"
#include "files/FileIo.h"
#include "files/ProjectCopy.h"
#include "files/ProjectRecord.h"
#include "files/RecentFiles.h"
#include "model/Model.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace zarvel {

namespace {

// Runs the user's open and save requests from dialog to disk and back to the window. Each command
// notes the current caption, gets a path from a dialog, the recent list or the model, and hands it
// to the pair that does the real work: ReadProjectFile, which replaces the model, or
// WriteProjectFile, which reads it. What links the commands is kept in model.appState: the file
// name, the folder, the previous caption and the loading flag. PreviousCaption has to be set
// before OpenAndShow runs, since that is what a failed open puts back.
constexpr const char* ApplicationTitle = "Zarvel EC3";

// The language is part of the project, so after a successful open the messages follow the language
// of the opened file. Any code other than exactly "Nor" gives English.
bool Norwegian(const Model& model) { return model.designSettings.LanguageCode == "Nor"; }

bool IsNeverSaved(const Model& model)
{
    // Both spellings of the placeholder must be matched: with another spelling, Save would skip
    // the dialog and write to a file of that name.
    return model.appState.ProjectFileName == "New File" || model.appState.ProjectFileName == "New file";
}

// Gives an empty string for a bare file name: "C:/jobs/a" yields "C:/jobs", while "a" yields "".
std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

FileDialogRequest Request(const Model& model, const char* title)
{
    const AppState& app = model.appState;
    // The dialog starts in CurrentDirectory, which Open moves as soon as a file is chosen but
    // SaveAs moves only after the write succeeded.
    return {title, app.ProjectFileFilter, app.ProjectFileFilter, app.ProjectFileExt, app.CurrentDirectory};
}

void ShowRecentFiles(ProjectFileServices& services)
{
    // The list is read back from the settings, so call this after AddRecentFile; called before it,
    // the menu would show the old entries.
    services.window.ShowRecentFiles(ReadRecentFiles(services.settings));
}

// Reads path into the model and shows it; on any failure the caption goes back and the project
// stays as it was.
FileCommandOutcome OpenAndShow(Model& model, ProjectFileServices& services, const std::string& path)
{
    AppState& app = model.appState;
    // The new path is shown while the file is read. Both failure branches below must therefore
    // restore PreviousCaption, or the window would name a file that is not loaded.
    services.window.SetCaption(FileCaption(model, path));
    const ReadProjectOutcome read = ReadProjectFile(path, model);
    if (read == ReadProjectOutcome::Missing) {
        services.window.SetCaption(app.PreviousCaption);
        services.messages.Show("Open file",
                               (Norwegian(model) ? "Følgende fil finnes ikke : -" : "Cannot find file : -") + path,
                               MessageIcon::Exclamation);
        return FileCommandOutcome::Missing;
    }
    if (read == ReadProjectOutcome::Incompatible) {
        services.window.SetCaption(app.PreviousCaption);
        services.messages.Show(ApplicationTitle,
                               "Input file not compatible with Zarvel Version   " + app.ProgramVersion,
                               MessageIcon::None);
        return FileCommandOutcome::Incompatible;
    }
    // The reference app is still valid here, because the read assigns into the same Model object.
    // The name is set after the read so that a refused file never becomes the target of the next
    // Save.
    app.ProjectFileName = path;
    // Supports from a file pass the same stability test as supports chosen in the window.
    if (app.BeamUnstable) ShowUnstableBeamWarning(model, services.messages);
    // The flag brackets only the refresh of the controls; it must be down again before control
    // returns to the user.
    app.LoadingInProgress = true;
    services.window.ShowOpenedProject();
    app.LoadingInProgress = false;
    AddRecentFile(services.settings, path);
    ShowRecentFiles(services);
    return FileCommandOutcome::Done;
}

// Shared by Save As and by the first Save of a new project; fromSave changes only the title of the
// cancel message.
FileCommandOutcome SaveAs(Model& model, ProjectFileServices& services, bool fromSave)
{
    AppState& app = model.appState;
    const auto path = services.dialogs.ChooseFileToSave(Request(model, "Save As"));
    if (!path) {
        const char* title = fromSave ? (Norwegian(model) ? "Lagre fil" : "Save file")
                                     : (Norwegian(model) ? "Lagre som fil" : "Save As file");
        services.messages.Show(title, Norwegian(model) ? "Avbryt ble trykket" : "Cancel were pressed",
                               MessageIcon::Information);
        return FileCommandOutcome::Cancelled;
    }
    if (!WriteProjectFile(*path, model, services.window.ProjectText(), services.window.BeamText())) {
        services.messages.Show(ApplicationTitle, "Error encountered while trying to saveasfile rutine",
                               MessageIcon::None);
        return FileCommandOutcome::WriteFailed;
    }
    // From here the chosen path is the project's own: later Saves write to it without a dialog,
    // and the new caption is what Open compares to detect an open file.
    app.ProjectFileName = *path;
    services.window.SetCaption(FileCaption(model, *path));
    app.CurrentDirectory = FolderOf(*path);
    AddRecentFile(services.settings, *path);
    ShowRecentFiles(services);
    return FileCommandOutcome::Done;
}

} // namespace

ReadProjectOutcome ReadProjectFile(const std::string& path, Model& model)
{
    std::error_code ec;
    // With the error code overload a path that can't be queried returns false instead of throwing,
    // so it counts as Missing, as does a folder. A file that exists but can't be read is reported
    // as Incompatible on the next step.
    if (!std::filesystem::is_regular_file(path, ec)) return ReadProjectOutcome::Missing;
    const auto bytes = ReadWholeFile(path);
    if (!bytes) return ReadProjectOutcome::Incompatible;
    const auto record = DecodeProjectRecord(*bytes);
    if (!record || !IsUsableProjectRecord(*record, model)) return ReadProjectOutcome::Incompatible;
    // The record fills a copy, so that inputs it does not hold keep their values and a half-read
    // project never reaches the model.
    auto copy = std::make_unique<Model>(model);
    // The record must have passed IsUsableProjectRecord before this call, as the copy step relies
    // on its codes and table rows being in range.
    LoadProjectFromRecord(*record, *copy);
    model = std::move(*copy);
    return ReadProjectOutcome::Read;
}

bool WriteProjectFile(const std::string& path, Model& model, const std::string& projectText,
                      const std::string& beamText)
{
    // The order matters: store, encode, check, write, and only then update the model. Each early
    // return leaves both the model and the target file as they were.
    const ProjectRecord record = StoreProjectInRecord(model, projectText, beamText);
    const auto bytes = EncodeProjectRecord(record);
    if (!bytes) return false;
    // A project that Open would refuse (a load line the load window refused, on a span beyond the
    // beam, is still in the tables) is not written: the save fails and the previous file stays.
    const auto readBack = DecodeProjectRecord(*bytes);
    if (!readBack || !IsUsableProjectRecord(*readBack, model)) return false;
    if (!WriteFileAtomically(path, *bytes)) return false;
    // Padded to 60 characters, the length of these two texts in the record, so the model holds
    // them in the same form as after an open.
    model.appState.ProjectName = PadFixedChars(projectText, 60);
    model.appState.BeamId = PadFixedChars(beamText, 60);
    return true;
}

std::string FileCaption(const Model& model, const std::string& path)
{
    return model.appState.TitleSuffix + "  :  " + path;
}

FileCommandOutcome OpenProjectCommand(Model& model, ProjectFileServices& services)
{
    AppState& app = model.appState;
    // Taken before anything can change the caption, for OpenAndShow to restore.
    app.PreviousCaption = services.window.Caption();
    FileDialogRequest request = Request(model, "Open");
    const auto path = services.dialogs.ChooseFileToOpen(request);
    if (!path) {
        services.messages.Show(Norwegian(model) ? " Åpne fil" : "Open file",
                               Norwegian(model) ? "Avbryt ble trykket" : "Cancel were pressed   ",
                               MessageIcon::Information);
        return FileCommandOutcome::Cancelled;
    }
    app.CurrentDirectory = FolderOf(*path);
    // The caption doubles as the record of which file is open, so FileCaption must build the same
    // text here as in OpenAndShow and SaveAs. The comparison is exact: another spelling of the
    // same path counts as a different file.
    if (services.window.Caption() == FileCaption(model, *path)) {
        services.messages.Show(ApplicationTitle, Norwegian(model) ? " Filen er  åpen" : " File is allready open",
                               MessageIcon::None);
        return FileCommandOutcome::AlreadyOpen;
    }
    return OpenAndShow(model, services, *path);
}

FileCommandOutcome SaveProjectCommand(Model& model, ProjectFileServices& services)
{
    model.appState.PreviousCaption = services.window.Caption();
    // A new project has no path yet, so the first Save goes through the dialog.
    if (IsNeverSaved(model)) return SaveAs(model, services, true);
    if (!WriteProjectFile(model.appState.ProjectFileName, model, services.window.ProjectText(),
                          services.window.BeamText())) {
        services.messages.Show(ApplicationTitle, "Error encountered while trying to Savefile rutine.",
                               MessageIcon::None);
        return FileCommandOutcome::WriteFailed;
    }
    // A plain Save leaves the caption, the folder and the recent list alone, since the path has
    // not changed.
    return FileCommandOutcome::Done;
}

FileCommandOutcome SaveProjectAsCommand(Model& model, ProjectFileServices& services)
{
    model.appState.PreviousCaption = services.window.Caption();
    return SaveAs(model, services, false);
}

FileCommandOutcome OpenRecentFileCommand(Model& model, ProjectFileServices& services, int entry)
{
    const std::vector<std::string> paths = ReadRecentFiles(services.settings);
    // Entries count from 1: with three stored paths, entry 3 opens index 2, while entries 0 and 4
    // return Missing without a message and before any state changes.
    if (entry < 1 || entry > static_cast<int>(paths.size())) return FileCommandOutcome::Missing;
    model.appState.PreviousCaption = services.window.Caption();
    // paths is a local list, so the path passed on stays valid while AddRecentFile changes the
    // stored one. There is no already-open test on this route: picking the current file reads it
    // again.
    return OpenAndShow(model, services, paths[static_cast<std::size_t>(entry - 1)]);
}

} // namespace zarvel
