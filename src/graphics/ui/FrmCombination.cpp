// Builds the explanation windows of the two combination methods, lays them out from the main
// window and draws their figures when they are activated.
#include "graphics/ui/FrmCombination.h"

#include "graphics/CombinationDiagrams.h"
#include "graphics/ui/ResultWindowPlacement.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/WindowBuilder.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPushButton>

namespace zarvel {
namespace {

// The windows and their OK buttons write in Arial 9; the figures set their own fonts.
FontSpec WindowFont(const std::string&) { return FontSpec{"Arial", 9.0}; }

} // namespace

FrmCombinationWindow::FrmCombinationWindow(const Model& model, const QWidget& mainWindow, int dpiX, int dpiY,
                                           const char* name, const char* frameName, const char* pictureName,
                                           bool okInFrame)
    : QDialog(nullptr), model_(model), mainWindow_(mainWindow), dpiX_(dpiX), dpiY_(dpiY)
{
    setObjectName(name);
    setWindowModality(Qt::ApplicationModal);
    // The controls through the program's window builder; their places follow at Place.
    const WindowBuilder builder(this, dpiX, dpiY, WindowFont);
    ControlLayout controls;
    controls.Add({frameName, "", ControlKind::Frame, {}, true, "", false});
    controls.Add({pictureName, frameName, ControlKind::Picture, {}, true, "", false});
    controls.Add({"Cmdok", okInFrame ? frameName : "", ControlKind::Button, {}, true, "OK", false});
    const auto widgets = builder.Build(controls);
    frame_ = static_cast<FrameBox*>(widgets.at(frameName));
    picture_ = static_cast<QtDrawingWidget*>(widgets.at(pictureName));
    picture_->setFocusPolicy(Qt::NoFocus);
    ok_ = static_cast<QPushButton*>(widgets.at("Cmdok"));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmCombinationWindow::Place(const CombinationWindowLayout& layout)
{
    const WindowPlacement place(mainWindow_, dpiX_, dpiY_);
    place.Apply(*this, layout.window);
    const WindowBuilder builder(this, dpiX_, dpiY_, WindowFont);
    frame_->setGeometry(builder.ToPixels(layout.frame));
    picture_->setGeometry(builder.ToPixels(layout.picture));
    ok_->setGeometry(builder.ToPixels(layout.ok));
    // The picture draws in 0..100 across and 0..100 upwards, whatever its size.
    picture_->SetScale(0, 100, 100, 0);
}

bool FrmCombinationWindow::event(QEvent* event)
{
    // The first showing counts as an activation also where the platform activates no window.
    if ((event->type() == QEvent::Show && !activated_) || event->type() == QEvent::WindowActivate) {
        activated_ = true;
        Activate();
    }
    return QDialog::event(event);
}

FrmZComb1::FrmZComb1(const Model& model, const QWidget& mainWindow, int dpiX, int dpiY)
    : FrmCombinationWindow(model, mainWindow, dpiX, dpiY, "frm_Z_comb1", "Fra_loadcomb1", "Pic_loadcomb1", true)
{
    Place(LayoutCombinationTotalWindow(WindowPlacement(mainWindow, dpiX, dpiY).MainRect()));
}

void FrmZComb1::Activate()
{
    DrawCombinationTotal(*picture_, model_.structureModel.SpanCount, model_.designSettings.LanguageCode);
    const std::string caption = CombinationTotalCaption(model_.designSettings.LanguageCode);
    if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
}

FrmZComb2::FrmZComb2(const Model& model, const QWidget& mainWindow, int dpiX, int dpiY)
    : FrmCombinationWindow(model, mainWindow, dpiX, dpiY, "frm_Z_comb2", "Fra_loadcomb2", "Pic_loadcomb2", false)
{
    opened_ = InitialPatternWindow(WindowPlacement(mainWindow, dpiX, dpiY).MainRect());
    const int n = model.structureModel.SpanCount;
    // As it opens, before the span count sizes it.
    CombinationWindowLayout layout = LayoutPatternWindow(WindowPlacement(mainWindow, dpiX, dpiY).MainRect(),
                                                         opened_.left, opened_.top, PatternWindowSharesFor(n));
    layout.window.height = opened_.height;
    Place(layout);
}

void FrmZComb2::Activate()
{
    const int n = model_.structureModel.SpanCount;
    const std::string caption = CombinationPatternCaption(n, model_.designSettings.LanguageCode);
    if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
    // The figure's positions are hundredths of the picture: a low picture (two or three spans)
    // grows until the title and the row labels, in the fonts the figure writes them in, stay apart.
    // Measured at the picture's dpi, at which its buffer writes them.
    const auto lineTwips = [this](double points) {
        QFont font("Arial");
        font.setPointSizeF(points);
        return QFontMetricsF(font, picture_).height() * 1440.0 / (dpiY_ > 0 ? dpiY_ : 96);
    };
    const double minimumPicture = PatternPictureMinimumHeight(lineTwips(8), lineTwips(7));
    const TwipsRect main = WindowPlacement(mainWindow_, dpiX_, dpiY_).MainRect();
    Place(LayoutPatternWindow(main, opened_.left, opened_.top, PatternWindowSharesFor(n), minimumPicture));
    DrawCombinationPatterns(*picture_, n, model_.designSettings.LanguageCode);
}

void ShowCombinationWindow(const Model& model, const QWidget& mainWindow, int dpiX, int dpiY)
{
    if (model.structureModel.LoadCombinationMode == 1) {
        FrmZComb1 window(model, mainWindow, dpiX, dpiY);
        window.exec();
    } else {
        FrmZComb2 window(model, mainWindow, dpiX, dpiY);
        window.exec();
    }
}

} // namespace zarvel
