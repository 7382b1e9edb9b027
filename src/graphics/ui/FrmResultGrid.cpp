// Lays out the result grid window from the main window, fills its grid on every activation and
// keeps the span number of the block at the top in view while it scrolls.
#include "graphics/ui/FrmResultGrid.h"

#include "graphics/ui/ResultWindowPlacement.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtGrid.h"
#include "platform/qt/WindowBuilder.h"

#include <QEvent>
#include <QSignalBlocker>

namespace zarvel {

FrmZGridMomShearDispComb::FrmZGridMomShearDispComb(Model& model, const QWidget& mainWindow, int dpiX, int dpiY)
    : QDialog(nullptr), model_(model)
{
    setObjectName("frm_Z_grid_mom_Shear_disp_comb");
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont font("Arial");
    font.setPointSizeF(9);
    setFont(font);

    const WindowPlacement place(mainWindow, dpiX, dpiY);
    const ResultGridLayout layout = LayoutResultGridWindow(place.MainRect());
    place.Apply(*this, layout.window);
    // The frame through the program's window builder; the grid, a control of its own, in the frame.
    const WindowBuilder builder(this, dpiX, dpiY, [](const std::string&) { return FontSpec{"Arial", 9.0}; });
    ControlLayout controls;
    controls.Add({"FraMaxMin", "", ControlKind::Frame, layout.frame, true, "", false});
    controls.SetMinimumTextHeight(builder.TextHeightRule());
    controls.GrowAllToTextHeight();
    frame_ = static_cast<FrameBox*>(builder.Build(controls).at("FraMaxMin"));
    grid_ = new QtGrid(frame_);
    grid_->setObjectName("Grid");
    grid_->setFont(font);
    grid_->setGeometry(builder.ToPixels(layout.grid));
    view_ = std::make_unique<ResultGridView>(*grid_, layout.grid.width);
    connect(grid_, &QtGrid::scrolled, this, &FrmZGridMomShearDispComb::Scrolled);
}

void FrmZGridMomShearDispComb::Activate()
{
    const std::string& language = model_.designSettings.LanguageCode;
    if (language == "Eng" || language == "Nor") {
        const ResultGridCaptions captions = ResultGridCaptionTexts(language);
        setWindowTitle(QString::fromStdString(captions.window));
        frame_->setTitle(QString::fromStdString(captions.frame));
    }
    // Filling moves the grid's scroll bar: the scroll handler must not run half-way.
    const QSignalBlocker blocker(grid_);
    view_->Fill(model_);
    filled_ = true;
}

void FrmZGridMomShearDispComb::Scrolled(int topRow) { view_->Scrolled(model_, topRow); }

bool FrmZGridMomShearDispComb::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !filled_) Activate();
    if (event->type() == QEvent::WindowActivate) Activate();
    return QDialog::event(event);
}

void ShowResultGridWindow(Model& model, const QWidget& mainWindow, int dpiX, int dpiY)
{
    FrmZGridMomShearDispComb window(model, mainWindow, dpiX, dpiY);
    window.exec();
}

} // namespace zarvel
