// The section windows of the main window: its profile menu and section-picture button open them,
// and after every recalculation the open window of the current type and the picture on the button
// show the section.
#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>

class QWindow;

namespace zarvel {

class FrmMain;
class MainForm;
class SectionWindow;
struct Model;

// Owns the section windows: those of the table-based sections (rolled, hollow and British
// profiles) and those that take dimensions (welded I, boxes, HSQ beams, tube, general profile).
// The menu opens them
// modally, the British ones beside the main window; the section-picture button opens the window of
// the current type modally. A British window open beside the main window makes its type current
// again whenever the user returns to it from another window of the program.
//
// Construct it after the main window's input handlers and before the main window starts, and
// destroy it before them.
class SectionWindows : public QObject {
    Q_OBJECT
public:
    SectionWindows(FrmMain& form, Model& model);
    ~SectionWindows() override;

    // The profile menu's entry of a section type.
    void ShowFromMenu(int16_t sectionType);
    // The section-picture button: the window of the current type, modally.
    void ShowSectionForm();
    // The open window of a section type; nullptr when it is closed.
    SectionWindow* Window(int16_t sectionType) const;

    // Whether the program has a window for the section type and can compute its section; the
    // menu entries of the others stay disabled.
    static bool HasWindow(int16_t sectionType);

private:
    SectionWindow* CreateWindow(int16_t sectionType);
    SectionWindow* Open(int16_t sectionType, bool modal);
    void ConnectMenus();
    void EnableMenus();
    void AfterRecalculation();
    void ShowSectionPicture();
    void FocusWindowChanged(QWindow* now);

    FrmMain& form_;
    Model& model_;
    std::map<int16_t, QPointer<SectionWindow>> windows_;
    QPointer<QWindow> previousFocusWindow_;
    std::function<void(MainForm&)> previousRecalculate_;
};

} // namespace zarvel
