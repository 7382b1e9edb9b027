// The load-input window of one load group (frm_Z_egenlast, frm_Z_nyttelast, frm_Z_nyttelast_2):
// four frames of load lines, three sketches and the OK and "Remove all loads" buttons. The window
// shows and edits the group's load texts; everything it does to them is done by the load core.
#pragma once

#include "loads/LoadFormEditing.h"
#include "loads/LoadWindowLayout.h"
#include "platform/qt/FocusReturn.h"

#include <QDialog>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QLineEdit;
class QPushButton;

namespace zarvel {

class DrawingSurface;

// What a load window needs of the program around it.
struct LoadWindowHost {
    // The main window's full recalculation (it reads the loads again and redraws).
    std::function<void()> recalculate;
    // A reading that refused a line: the load pictures as the reading left them, the results no
    // longer shown as valid, and the refused group's window shown with its box focused.
    std::function<void(const LoadReadingResult&)> readingRefused;
    // Clears main-window pictures by name.
    std::function<void(const std::vector<std::string>&)> clearPictures;
};

class FrmLoadWindow : public QDialog {
    Q_OBJECT
public:
    // Builds the window hidden, laid out once from the main window's outer rectangle in twips.
    FrmLoadWindow(LoadGroup group, Model& model, MessageBox& messages, LoadWindowHost host,
                  const TwipsRect& mainWindowTwips, int dpiX, int dpiY);

    LoadGroup Group() const { return group_; }
    // The box of a column at a line, the OK and the clear button.
    QLineEdit* Box(LoadColumn column, int row) const;
    QPushButton* OkButton() const;
    QPushButton* ClearButton() const;
    QWidget* Control(const std::string& name) const;
    DrawingSurface* Picture(const std::string& name) const;

    // Shows the model's texts and colours in every box (after code has changed them).
    void ShowTexts();
    // The same for a hidden window, done when it is shown (or ShowTexts is called).
    void ShowTextsWhenShown() { textsWaiting_ = true; }
    // Gives a box the focus once the running event is over.
    void FocusBox(LoadColumn column, int row);
    // The activation step: captions in the user's language and the three sketches.
    void Activate();

    void PressOk();
    void RemoveAllLoads();

    // The user leaves the window by OK only: Escape does nothing, and the window has no close box.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A close forced from outside (the window manager) only hides the window; its texts stay.
    void closeEvent(QCloseEvent* event) override;

private:
    struct BoxPlace {
        LoadColumn column;
        int row;
    };
    void ShowBox(LoadColumn column, int row);
    void LeaveBox(QLineEdit* box, const BoxPlace& place);

    LoadGroup group_;
    Model& model_;
    MessageBox& messages_;
    LoadWindowHost host_;
    std::unordered_map<std::string, QWidget*> controls_;
    std::unordered_map<QObject*, BoxPlace> places_;
    FocusReturn focusReturn_{this, FocusReturn::Activation::WindowToo};
    std::unordered_map<QObject*, uint32_t> colourBeforeFocus_;
    bool textsWaiting_ = false;
};

} // namespace zarvel
