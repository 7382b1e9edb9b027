// The two windows that explain the load-combination methods with a figure: the total variable
// load as one case (frm_Z_comb1) and the pattern loading of Q1 (frm_Z_comb2).
#pragma once

#include "layout/ControlLayout.h"
#include "model/Model.h"

#include <QDialog>

class QPushButton;

namespace zarvel {

class FrameBox;
class QtDrawingWidget;
struct CombinationWindowLayout;

// One explanation window: a frame with a white picture and an OK button that closes the window.
// The figure is drawn, and the caption set, at every activation; the window reads only the span
// count and the language.
class FrmCombinationWindow : public QDialog {
    Q_OBJECT
public:
    // Captions and figure, as at every activation.
    virtual void Activate() = 0;
    QtDrawingWidget* Picture() const { return picture_; }

protected:
    FrmCombinationWindow(const Model& model, const QWidget& mainWindow, int dpiX, int dpiY, const char* name,
                         const char* frameName, const char* pictureName, bool okInFrame);
    bool event(QEvent* event) override;
    void Place(const CombinationWindowLayout& layout);

    const Model& model_;
    const QWidget& mainWindow_;
    int dpiX_;
    int dpiY_;
    FrameBox* frame_ = nullptr;
    QtDrawingWidget* picture_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool activated_ = false;
};

// frm_Z_comb1: G with the total variable load Q1 + Q2 as one load case.
class FrmZComb1 : public FrmCombinationWindow {
    Q_OBJECT
public:
    FrmZComb1(const Model& model, const QWidget& mainWindow, int dpiX, int dpiY);
    void Activate() override;
};

// frm_Z_comb2: G and Q2 with the Q1 patterns; the window takes its height from the span count.
class FrmZComb2 : public FrmCombinationWindow {
    Q_OBJECT
public:
    FrmZComb2(const Model& model, const QWidget& mainWindow, int dpiX, int dpiY);
    void Activate() override;

private:
    TwipsRect opened_;  // where the window opened: it keeps this top-left corner
};

// Shows the window of the model's combination method modally until the user presses OK.
void ShowCombinationWindow(const Model& model, const QWidget& mainWindow, int dpiX, int dpiY);

} // namespace zarvel
