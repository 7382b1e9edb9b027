// The detailed-result window: the code check of one span at a time, the profile description and
// the section picture, and on request the usages along the beam.
#pragma once

#include "model/Model.h"

#include <QDialog>

#include <string>
#include <unordered_map>

class QAbstractButton;

namespace zarvel {

class FrameBox;
class QtDrawingWidget;

// The detailed-result window (modal). It only reads the model; the span shown is kept in
// appState.CurrentDetailSpan. The section picture button closes the window with ReopenResult:
// the caller then opens the section window and shows a new detailed-result window.
class FrmDetailedResult : public QDialog {
    Q_OBJECT
public:
    static constexpr int ReopenResult = 2;

    // mainWidth, mainHeight: the main window's size in twips; dpi: the screen's logical dpi.
    // sectionWindowAvailable: whether the section picture button can open a section window.
    FrmDetailedResult(Model& model, double mainWidth, double mainHeight, int dpiX, int dpiY,
                      bool sectionWindowAvailable, QWidget* parent = nullptr);

    // The span options' click (option index 0..4).
    void ChooseSpan(int index);
    void ShowUsageTable();

    QWidget* Control(const std::string& name) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Activate();
    void ShowSpanOptions();
    void DrawSectionPicture();

    Model& model_;
    std::unordered_map<std::string, QWidget*> controls_;
    QtDrawingWidget* page_ = nullptr;
    FrameBox* profile_ = nullptr;
    bool activated_ = false;
};

} // namespace zarvel
