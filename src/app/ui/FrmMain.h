// The Qt main window: every control named and placed once from the twips layout, with its menus,
// pictures and the MainForm interface for the computing code.
#pragma once

#include "layout/ControlLayout.h"
#include "app/MainForm.h"
#include "app/MainFormView.h"
#include "app/Recalculate.h"
#include "model/Model.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class QAction;
class QMenu;

namespace zarvel {

class HelpViewer;
class MessageBox;
class Screen;
class Shell;
class WindowBuilder;

// What the main window needs of the platform.
struct FrmMainServices {
    Screen& screen;
    HelpViewer& helpViewer;
    Shell& shell;
    MessageBox& messageBox;
    std::string programFolder;  // where the help file and the documentation lie
};

// The main window. Every control carries its name as objectName and is placed once, from the
// layout in twips converted with the screen's dots per inch; resizing the window moves nothing.
class FrmMain : public QMainWindow, public MainForm {
    Q_OBJECT
public:
    FrmMain(Model& model, FrmMainServices services, QWidget* parent = nullptr);

    // Shows the window and runs the first recalculation, with the input handlers idle
    // (LoadingInProgress) until the focus is on the project text.
    void Start();

    // Runs OnRecalculate, guarded against re-entry. The hook is where the program's full
    // recalculation runs: it computes the model and writes the window through MainForm (captions,
    // annex frames, result labels and their colours). Until that is wired in, it writes the
    // captions and the annex frames only.
    void Recalculate();
    // True while a recalculation runs (a nested Recalculate does nothing).
    bool IsRecalculating() const { return recalculating_; }
    std::function<void(MainForm&)> OnRecalculate;

    // Language buttons: stores the language, writes both caption sets and recalculates.
    void ChooseLanguage(const std::string& languageCode);
    void ShowHelpContents();
    void ShowAbout();

    // The load windows' part of every reading of the loads (see MainFormView).
    void SetLoadWindowsHook(std::function<void(const LoadReadingResult&)> hook);
    // A load window's OK that ended on a refused line: the load pictures as the reading left them
    // and no result shown as valid.
    void ShowRefusedLoadReading(const LoadReadingResult& reading);

    // The widget, picture or menu entry of a control name; nullptr for an unknown name.
    QObject* Control(const std::string& name) const;
    DrawingSurface* Picture(const std::string& name) const;
    int DpiX() const { return dpiX_; }
    int DpiY() const { return dpiY_; }
    MessageBox& Messages() const { return services_.messageBox; }

    // MainForm
    bool HasControl(const std::string& control) const override;
    std::string Text(const std::string& control) const override;
    void SetText(const std::string& control, const std::string& text) override;
    void SetVisible(const std::string& control, bool visible) override;
    void SetEnabled(const std::string& control, bool enabled) override;
    void SetForeColor(const std::string& control, Color color) override;
    void SetLeft(const std::string& control, double twips) override;
    void SetTop(const std::string& control, double twips) override;
    double Width(const std::string& control) const override;
    double Height(const std::string& control) const override;
    void SetListItems(const std::string& control, const std::vector<std::string>& items) override;
    void SetListIndex(const std::string& control, int index) override;
    void SetChecked(const std::string& control, bool checked) override;

private:
    void BuildMenus();
    void BuildControls(const WindowBuilder& builder, const ControlLayout& layout);
    void ApplyTabOrder();
    void ConnectHandlers();
    const TwipsRect* RectOf(const std::string& control) const;
    // Moves a control to a new Left and/or Top in twips (nullptr: keep).
    void MoveControl(const std::string& control, const double* left, const double* top);

    Model& model_;
    FrmMainServices services_;
    int dpiX_ = 96;
    int dpiY_ = 96;
    bool recalculating_ = false;
    std::unique_ptr<MainFormView> view_;
    std::unordered_map<std::string, QObject*> controls_;
    std::unordered_map<std::string, TwipsRect> rects_;
};

} // namespace zarvel
