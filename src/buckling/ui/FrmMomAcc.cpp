// Builds the valid-moment-diagrams window from its layout and draws the catalogue on activation.
#include "buckling/ui/FrmMomAcc.h"

#include "buckling/BucklingWindowLayout.h"
#include "buckling/ValidDiagrams.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/WindowBuilder.h"

#include <QPushButton>

namespace zarvel {

// Builds its controls once, in the constructor, from a computed layout and keeps them in a map by
// control name, which the lookups read. Drawing waits for showEvent, which clears the picture and
// draws the catalogue afresh at each show. A control that the map lacks, or that has another
// widget type, is skipped.
FrmMomAcc::FrmMomAcc(std::string languageCode, int dpiX, int dpiY, double mainWidth, double mainHeight,
                     QWidget* parent)
    : QDialog(parent), languageCode_(std::move(languageCode))
{
    setObjectName("Frm_Zarvel_EC3_Mom_acc");
    setModal(true);
    setWindowTitle(languageCode_ == "Eng" ? "Valid diagrams for lateral torsional buckling"
                                          : "Gyldige diagrammer vippe beregninger");
    const WindowBuilder builder(this, dpiX, dpiY, ValidDiagramsDesignFont);
    const WindowLayout layout = LayoutValidDiagramsWindow(mainWidth, mainHeight, builder.TextHeightRule());
    // Layout sizes are in twips, 1440 to the inch. Adding 0.5 before the cut rounds to the nearest
    // pixel: 7200 twips at 96 dpi give 480.
    resize(static_cast<int>(layout.width * dpiX / 1440.0 + 0.5), static_cast<int>(layout.height * dpiY / 1440.0 + 0.5));
    widgets_ = builder.Build(layout.controls);
    if (auto* ok = qobject_cast<QPushButton*>(Control("Cmdok"))) connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* FrmMomAcc::Control(const std::string& name) const
{
    const auto found = widgets_.find(name);
    return found != widgets_.end() ? found->second : nullptr;
}

DrawingSurface* FrmMomAcc::Picture() const { return qobject_cast<QtDrawingWidget*>(Control("Pic_mom_acc")); }

void FrmMomAcc::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (DrawingSurface* picture = Picture()) {
        picture->SetScale(0, 100, 100, 0);
        picture->Clear();
        picture->SetCurrentPoint(50, 50);
        DrawValidDiagramsText(*picture, languageCode_);
    }
}

} // namespace zarvel
