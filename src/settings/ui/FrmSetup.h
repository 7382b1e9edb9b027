// The design settings window on Qt: its controls built from the settings layout at the main
// window's resolution, sized from the main window, and the user's events handed to the window's
// steps and handlers.
#pragma once

#include "files/DefaultsFile.h"
#include "settings/SetupWindow.h"
#include "platform/qt/FocusReturn.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class QLineEdit;

namespace zarvel {

// The settings window. It is built and filled (load step) when it is made, and shows the model
// (activation step) when it is shown; it is modal, and every accepted change is in the model and
// recalculated at once. OK closes it after its final step, the close box without it; Escape
// closes nothing.
class FrmSetup : public QDialog, public SetupForm {
    Q_OBJECT
public:
    // `mainWindow` gives the size (the window takes 0.36 of its outer width and 0.6 of its outer
    // height) and the frame margins; `dpiX`/`dpiY` are the main window's resolution.
    FrmSetup(Model& model, SetupHost host, MessageBox& messages, DefaultsLocations defaults, QWidget& mainWindow,
             int dpiX, int dpiY);

    // The widget of a control name; nullptr for an unknown name.
    QWidget* Control(const std::string& name) const;

    // The buttons, as a click runs them.
    void ClickOk();
    void ClickSave();
    // The psi0 table of the annex (none under "Use") and the example of user factors, modal; the
    // settings window's activation runs again when they close.
    void ClickPsi0();
    void ClickUserFactors();

    // SetupForm
    void SetText(const std::string& control, const std::string& text) override;
    void SetVisible(const std::string& control, bool visible) override;
    void SetEnabled(const std::string& control, bool enabled) override;
    void SetListItems(const std::string& control, const std::vector<std::string>& items) override;
    void SetListIndex(const std::string& control, int index) override;
    void SetChecked(const std::string& control) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build(QWidget& mainWindow, int dpiX, int dpiY);
    void Connect();
    void ApplyTabOrder();
    QLineEdit* Field(QObject* watched) const;
    // The leave step of a field; false when its value was refused (the focus goes back to it).
    bool LeaveBox(QLineEdit* box);
    void EnterBox(QLineEdit* box);
    void ShowReferenceWindow(const std::function<std::unique_ptr<QDialog>()>& make);

    Model& model_;
    QWidget& mainWindow_;
    int dpiX_;
    int dpiY_;
    MessageBox& messages_;
    DefaultsLocations defaults_;
    SetupWindow window_;
    std::unordered_map<std::string, QWidget*> controls_;
    bool activated_ = false;
    // The field that is getting the focus back after a refusal: fields that the focus only passes
    // on its way there are not checked.
    FocusReturn focusReturn_{this};
    // A field whose value was refused and not yet corrected: OK does not close the window.
    QLineEdit* refused_ = nullptr;
};

} // namespace zarvel
