// Opens the section windows from the profile menu and the section-picture button, keeps the
// British windows' activation, and shows the section on the open window and the button after each
// recalculation.
#include "sectionforms/ui/SectionWindows.h"

#include "app/captions/MainMenus.h"
#include "app/ui/FrmMain.h"
#include "graphics/SectionSketches.h"
#include "model/Model.h"
#include "platform/qt/QtImageSurface.h"
#include "sectionforms/SectionWindowSteps.h"
#include "sectionforms/DimensionWindowSpecs.h"
#include "sectionforms/ui/DimensionWindow.h"
#include "sectionforms/ui/SectionListWindow.h"
#include "sections/SectionCalculation.h"

#include <QAction>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

namespace zarvel {

bool SectionWindows::HasWindow(int16_t sectionType)
{
    return (FindSectionWindowSpec(sectionType) != nullptr || FindDimensionWindowSpec(sectionType) != nullptr) &&
           IsSectionTypeAvailable(sectionType);
}

SectionWindows::SectionWindows(FrmMain& form, Model& model) : QObject(nullptr), form_(form), model_(model)
{
    ConnectMenus();
    if (auto* button = qobject_cast<QPushButton*>(form_.Control("cmd_pic1a"))) {
        connect(button, &QPushButton::clicked, this, [this] { ShowSectionForm(); });
    }
    // The handler already installed is kept and called first, so AfterRecalculation sees the model
    // as that handler left it.
    previousRecalculate_ = form_.OnRecalculate;
    form_.OnRecalculate = [this](MainForm& target) {
        if (previousRecalculate_) previousRecalculate_(target);
        AfterRecalculation();
    };
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) { FocusWindowChanged(now); });
    // No recalculation has passed through the new handler yet, so the menus and the picture get
    // their first state here.
    EnableMenus();
    ShowSectionPicture();
}

SectionWindows::~SectionWindows()
{
    // The installed lambda captures this object, so it must be gone before the object is.
    // Restoring the saved handler also drops one installed later, which is why teardown has to run
    // in reverse order.
    form_.OnRecalculate = previousRecalculate_;
    // Windows the user has closed read as null here, and deleting null does nothing. Deleting an
    // open one also takes it off its parent's child list, so the form does not delete it again.
    for (auto& [type, window] : windows_) delete window.data();
}

void SectionWindows::ConnectMenus()
{
    for (const SectionMenuItem& item : SectionMenuItems()) {
        const auto type = static_cast<int16_t>(item.sectionType);
        if (auto* action = qobject_cast<QAction*>(form_.Control(item.name))) {
            // The type is captured by value because the loop variable is gone when the action
            // fires.
            connect(action, &QAction::triggered, this, [this, type] { ShowFromMenu(type); });
        }
    }
}

void SectionWindows::EnableMenus()
{
    // Types without a window stay disabled.
    for (const SectionMenuItem& item : SectionMenuItems()) {
        form_.SetEnabled(item.name, HasWindow(static_cast<int16_t>(item.sectionType)));
    }
    form_.SetEnabled("mnustiff", true);
    form_.SetEnabled("cmd_pic1a", true);
}

SectionWindow* SectionWindows::Window(int16_t sectionType) const
{
    const auto it = windows_.find(sectionType);
    // An entry outlives its window: after a close the QPointer in it is null, so callers get
    // nullptr both for a type never opened and for one closed again.
    return it == windows_.end() ? nullptr : it->second.data();
}

SectionWindow* SectionWindows::CreateWindow(int16_t sectionType)
{
    // Recalculating through the form runs the handler installed in the constructor, so a window's
    // own request comes back to it as ShowModel.
    const auto recalculate = [this] { form_.Recalculate(); };
    if (const SectionWindowSpec* spec = FindSectionWindowSpec(sectionType)) {
        return new SectionListWindow(*spec, model_, form_, recalculate, form_.DpiX(), form_.DpiY(), &form_);
    }
    if (const DimensionWindowSpec* spec = FindDimensionWindowSpec(sectionType)) {
        return new DimensionWindow(*spec, model_, form_, form_.Messages(), recalculate, form_.DpiX(), form_.DpiY(),
                                   &form_);
    }
    return nullptr;
}

SectionWindow* SectionWindows::Open(int16_t sectionType, bool modal)
{
    if (!HasWindow(sectionType)) return nullptr;
    SectionWindow* window = Window(sectionType);
    // A closed window is hidden at once but deleted later by the event loop. A hidden one is
    // therefore not reused; a new window takes over its entry.
    if (window != nullptr && window->isVisible()) {
        // Already open beside the main window: brought to the front, never a second modal loop.
        window->raise();
        window->activateWindow();
        window->Activate();
        return window;
    }
    window = CreateWindow(sectionType);
    if (window == nullptr) return nullptr;
    // The entry must exist before Activate below: that call recalculates, and AfterRecalculation
    // finds the window to fill through this map.
    windows_[sectionType] = window;
    // Modal windows block the main window until they are closed; British windows from the menu
    // stay usable beside it. Either way the caller returns at once.
    window->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    // Modality has to be set before this call, since Qt does not apply a change to a window that
    // is already visible.
    window->show();
    window->raise();
    window->activateWindow();
    window->Activate();
    return window;
}

void SectionWindows::ShowFromMenu(int16_t sectionType)
{
    // Tested before the model is touched, so a type without a window leaves the current choice as
    // it is.
    if (!HasWindow(sectionType)) return;
    ChooseSectionFromMenu(model_, sectionType);
    const SectionWindowSpec* spec = FindSectionWindowSpec(sectionType);
    // Dimension windows have no entry in the list specs, so a null spec means modal, as does a
    // list window not marked British.
    Open(sectionType, spec == nullptr || !spec->british);
}

void SectionWindows::ShowSectionForm()
{
    Open(model_.currentSection.SectionType, true);
}

void SectionWindows::AfterRecalculation()
{
    EnableMenus();
    // Without valid results the picture and the open window keep what they last showed; the menus
    // are refreshed regardless.
    if (!model_.appState.ResultsValid) return;
    ShowSectionPicture();
    if (SectionWindow* window = Window(model_.currentSection.SectionType)) window->ShowModel();
}

void SectionWindows::ShowSectionPicture()
{
    auto* button = qobject_cast<QPushButton*>(form_.Control("cmd_pic1a"));
    const std::string name = SectionPictureName(model_);
    if (button == nullptr || name.empty()) return;
    // Leaves 8 pixels off the shorter side but never goes below 8: a 60 by 40 button gets a 32
    // pixel picture, a 12 by 12 one gets 8.
    const int side = std::max(8, std::min(button->width(), button->height()) - 8);
    QtImageSurface picture(side, side);
    if (!DrawSectionSketch(picture, name)) return;
    button->setIcon(QPixmap::fromImage(picture.Image()));
    button->setIconSize(QSize(side, side));
    button->setProperty("sectionPicture", QString::fromStdString(name));
}

void SectionWindows::FocusWindowChanged(QWindow* now)
{
    // Returning to an open British window from the main window or another section window makes
    // its type current again; a message box or a list's popup closing does not.
    QWindow* previous = previousFocusWindow_.data();
    // Stored before any return, so every change counts. Switching to another program stores null,
    // and coming back then stops at the next line without activating anything. A previous window
    // destroyed in the meantime also reads as null.
    previousFocusWindow_ = now;
    if (now == nullptr || previous == nullptr) return;
    const auto ours = [this](QWindow* window) {
        if (form_.windowHandle() == window) return true;
        for (const auto& [type, section] : windows_) {
            if (section != nullptr && section->windowHandle() == window) return true;
        }
        return false;
    };
    if (!ours(previous)) return;
    for (const auto& [type, section] : windows_) {
        // The modality test leaves out a British window opened from the picture button, which is
        // modal.
        if (section != nullptr && section->OpensBesideMainWindow() && section->windowHandle() == now &&
            section->windowModality() == Qt::NonModal) {
            section->Activate();
        }
    }
}

} // namespace zarvel
