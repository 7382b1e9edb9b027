// The end and web stiffener window: per span the end post and the vertical web stiffeners with
// their spacing, and the span's shear resistances after each change.
#pragma once

#include "model/Model.h"
#include "platform/qt/FocusReturn.h"

#include <QDialog>

#include <functional>
#include <string>
#include <unordered_map>

class QLineEdit;

namespace zarvel {

class MainForm;
class MessageBox;

// The stiffener window (modal). Every accepted change stores into the model and runs the main
// window's recalculation (`recalculate`), which computes the sections, redraws the stability
// sketch and checks the beam; the window then shows the span's shear resistances. A refused
// spacing leaves the model as it was; the box stays green and keeps the focus.
class FrmEndWebStiff : public QDialog {
    Q_OBJECT
public:
    FrmEndWebStiff(Model& model, MessageBox& messages, MainForm& mainForm, std::function<void()> recalculate,
                   double mainHeight, int dpiX, int dpiY, QWidget* parent = nullptr);

    // The span options' click (option index 0..4).
    void ChooseSpan(int index);
    int CurrentSpan() const { return span_; }
    QWidget* Control(const std::string& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activate();
    void ApplyCaptions();
    void ShowSpan();
    void ShowCapacities();
    void DrawWebPicture();
    void Refresh();
    void ChooseEndStiffener(int16_t type);
    void ChooseWebStiffeners(bool present);
    void LeaveSpacingBox();
    void ShowSpacingBox(bool shown);
    void SetBoxColor(uint32_t color);
    void ShowSupportPicture(bool shown);

    Model& model_;
    MessageBox& messages_;
    MainForm& mainForm_;
    std::function<void()> recalculate_;
    std::unordered_map<std::string, QWidget*> controls_;
    QLineEdit* spacing_ = nullptr;
    int span_ = 1;
    bool activated_ = false;
    // The spacing box is getting the focus back after a refusal.
    FocusReturn focusReturn_{this};
    // The window itself is changing the spacing box.
    bool filling_ = false;
};

} // namespace zarvel
