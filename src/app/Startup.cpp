// Start-up of the model: fixed values, user defaults, annex factors, a new project, the steel state,
// the grade and profile tables, and one warning naming every incomplete data file.
#include "app/Startup.h"

#include "analysis/LoadFactors.h"
#include "app/beam/NewProject.h"
#include "app/beam/SteelState.h"
#include "files/DefaultsFile.h"
#include "app/layout/StartupWindow.h"
#include "model/Model.h"
#include "platform/MessageBox.h"
#include "sections/ProfileTables.h"
#include "sections/SteelGrades.h"

#include <filesystem>

namespace zarvel {

namespace {

template <typename Table>
void AddIfIncomplete(std::vector<std::string>& names, const Table& table, const char* fileName)
{
    if (table.RowsComplete < Table::RowsRead) names.emplace_back(fileName);
}

} // namespace

std::vector<std::string> IncompleteDataFiles(const Model& model)
{
    const SectionTables& t = model.sectionTables;
    std::vector<std::string> names;
    AddIfIncomplete(names, t.HeaTable, HeaFileName);
    AddIfIncomplete(names, t.HebTable, HebFileName);
    AddIfIncomplete(names, t.HemTable, HemFileName);
    AddIfIncomplete(names, t.IpeTable, IpeFileName);
    AddIfIncomplete(names, t.UpeTable, UpeFileName);
    AddIfIncomplete(names, t.ShsTable, ShsFileName);
    AddIfIncomplete(names, t.RhsTable, RhsFileName);
    AddIfIncomplete(names, t.CfshsTable, CfshsFileName);
    AddIfIncomplete(names, t.CfrhsTable, CfrhsFileName);
    AddIfIncomplete(names, t.InpTable, InpFileName);
    AddIfIncomplete(names, t.UnpTable, UnpFileName);
    AddIfIncomplete(names, t.UbTable, UbFileName);
    AddIfIncomplete(names, t.UbpTable, UbpFileName);
    AddIfIncomplete(names, t.UcTable, UcFileName);
    AddIfIncomplete(names, t.JoistTable, JoistFileName);
    AddIfIncomplete(names, t.ChTable, ChFileName);
    AddIfIncomplete(names, t.PfcTable, PfcFileName);
    if (t.SteelGrades.SteelGradeLastIndex < 0) names.emplace_back(SteelGradeFileName);
    return names;
}

void StartupModel(Model& model, const StartupFolders& folders, MessageBox& messages)
{
    AppState& app = model.appState;
    DesignSettings& ds = model.designSettings;
    app.ThemeColor = 0x985500; // RGB(0, 85, 152)
    app.ProgramVersion = ProgramVersionText;
    app.CombinationKind1On = true;
    app.CombinationKind2On = false;
    app.CombinationKind3On = false;
    app.AppPath = folders.programFolder;
    app.UserDefaultsFile = folders.userDefaultsFile;
    app.ProjectFileFilter = "*.zec3";
    app.ProjectFileExt = "zec3";

    const std::filesystem::path folder(folders.programFolder);
    // The grade table first: a defaults record whose grade lies outside it is not used.
    ReadMaterialFile(model.sectionTables.SteelGrades, folder, app.DecimalSeparator());
    ReadDefaultsFile(ds, {folders.userDefaultsFile, (folder / DefaultsFileName).string()},
                     model.sectionTables.SteelGrades.SteelGradeLastIndex, messages);
    SetMaterialFactors(model); // the user's own factors under "Use"
    // The language follows the annex: Norwegian for the Norwegian annex, English otherwise.
    ds.LanguageCode = ds.AnnexCode == "Nor" ? "Nor" : "Eng";
    // The start-up title; the first recalculation replaces it with the title of the language.
    app.ProgramTitle = StartupProgramTitle(ds.AnnexCode, app.ProgramTitle);
    app.TitleSuffix = StartupTitleSuffix(app.ProgramTitle);

    app.LoadingInProgress = true;
    InitNewProject(model);
    InitSteelState(model);
    ReadAllProfileTables(model.sectionTables, folder);

    const std::vector<std::string> missing = IncompleteDataFiles(model);
    if (!missing.empty()) {
        std::string text = "These data files in the program folder are missing or incomplete:";
        for (const std::string& name : missing) text += "\n" + name;
        text += "\nSections and steel grades that depend on them cannot be computed.";
        messages.Show("Zarvel EC3", text, MessageIcon::Exclamation);
    }
}

} // namespace zarvel
