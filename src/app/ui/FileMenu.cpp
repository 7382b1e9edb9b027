// Wiring of the File menu to the project-file commands, and the refill of the main window's
// controls from an opened project before it is recalculated.

#include "app/ui/FileMenu.h"

#include "app/MainForm.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MainWindowHandlers.h"
#include "files/RecentFiles.h"
#include "model/Model.h"

#include <QAction>
#include <QString>

namespace zarvel {

namespace {
std::string Element(const char* name, int index) { return std::string(name) + "_" + std::to_string(index); }

// A menu caption shows "&" as an accelerator mark: a path keeps its "&" doubled.
QString MenuText(const std::string& text)
{
    return QString::fromStdString(text).replace("&", "&&");
}
} // namespace

FileMenu::FileMenu(FrmMain& form, MainWindowHandlers& handlers, Model& model, MessageBox& messages,
                   FileDialogs& dialogs, SettingsStore& settings)
    : form_(form), handlers_(handlers), model_(model), services_{messages, dialogs, settings, *this}
{
    for (int i = 1; i <= 3; ++i) {
        if (auto* action = qobject_cast<QAction*>(form_.Control(Element("mnufileitem", i))))
            connect(action, &QAction::triggered, this, [this, i] { ChooseFileItem(i); });
    }
    for (int i = 1; i <= 4; ++i) {
        if (auto* action = qobject_cast<QAction*>(form_.Control(Element("mnurecentfile", i))))
            connect(action, &QAction::triggered, this, [this, i] { ChooseRecentFile(i); });
    }
    // The files of earlier runs are listed from the start.
    ShowRecentFiles(ReadRecentFiles(settings));
}

void FileMenu::ChooseFileItem(int index)
{
    switch (index) {
    case 1: OpenProjectCommand(model_, services_); break;
    case 2: SaveProjectCommand(model_, services_); break;
    case 3: SaveProjectAsCommand(model_, services_); break;
    default: break;
    }
}

void FileMenu::ChooseRecentFile(int entry) { OpenRecentFileCommand(model_, services_, entry); }

std::string FileMenu::ProjectText() const { return form_.Text("txtprosjekt"); }
std::string FileMenu::BeamText() const { return form_.Text("txtid"); }
std::string FileMenu::Caption() const { return form_.windowTitle().toStdString(); }
void FileMenu::SetCaption(const std::string& caption) { form_.setWindowTitle(QString::fromStdString(caption)); }

void FileMenu::ShowOpenedProject()
{
    const DesignSettings& settings = model_.designSettings;
    const BucklingData& buckling = model_.bucklingData;
    ApplyMainCaptions(form_, settings.LanguageCode, model_.structureModel.CombinationRule, settings.AnnexCode);
    ApplySteelCaptions(form_, settings.LanguageCode);
    handlers_.ShowBeam();
    handlers_.ShowSteelGrade();
    form_.SetChecked("Check_profilvekt", model_.structureModel.IncludeSelfWeight);
    form_.SetChecked("CheckElastic", model_.currentSection.ElasticDesign);
    form_.SetChecked("CheckFlangebuck", model_.currentSection.IgnoreFlangeBuckling);
    form_.SetChecked("CheckWebbuck", model_.currentSection.IgnoreWebBuckling);
    // Closed sections get no buckling check: the box is cleared and cannot be ticked.
    const bool bucklingChecked = !buckling.SkipLateralTorsionalBuckling && !buckling.LtbNotApplicable;
    form_.SetChecked("Check_vipping", bucklingChecked);
    form_.SetEnabled("Check_vipping", !buckling.LtbNotApplicable);
    form_.SetEnabled("Fra_lat_tor", !buckling.LtbNotApplicable);
    handlers_.ShowBucklingOption(bucklingChecked);
    form_.Recalculate();
}

void FileMenu::ShowRecentFiles(const std::vector<std::string>& paths)
{
    form_.SetVisible("mnurecentfile_0", !paths.empty());
    for (int k = 1; k <= 4; ++k) {
        auto* action = qobject_cast<QAction*>(form_.Control(Element("mnurecentfile", k)));
        if (action == nullptr) continue;
        const bool filled = k <= static_cast<int>(paths.size());
        // The separator above Exit becomes the fourth entry when four files are listed.
        if (k == 4) action->setSeparator(!filled);
        action->setText(filled ? MenuText(RecentFileCaption(k, paths[static_cast<std::size_t>(k - 1)])) : QString());
        action->setVisible(k == 4 ? !paths.empty() : filled);
        action->setEnabled(true);
    }
}

} // namespace zarvel
