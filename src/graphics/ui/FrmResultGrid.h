// The result grid window: the enveloped forces, moments, reactions and deflections along the beam
// of the last recalculation, in a frame sized from the main window.
#pragma once

#include "model/Model.h"
#include "graphics/ResultGrid.h"

#include <QDialog>

#include <memory>

namespace zarvel {

class FrameBox;
class QtGrid;

// frm_Z_grid_mom_Shear_disp_comb: modal, without owner. Loading lays it out from the main window's
// outer rectangle; every activation writes the captions and fills the grid (FraMaxMin, Grid) from
// the model, which it only reads (besides the grid's block rows).
class FrmZGridMomShearDispComb : public QDialog {
    Q_OBJECT
public:
    FrmZGridMomShearDispComb(Model& model, const QWidget& mainWindow, int dpiX, int dpiY);

    // Captions and filling, as at every activation.
    void Activate();
    QtGrid* Grid() const { return grid_; }

protected:
    bool event(QEvent* event) override;

private:
    void Scrolled(int topRow);

    Model& model_;
    FrameBox* frame_ = nullptr;
    QtGrid* grid_ = nullptr;
    std::unique_ptr<ResultGridView> view_;
    bool filled_ = false;
};

// Shows the result grid window modally until the user closes it.
void ShowResultGridWindow(Model& model, const QWidget& mainWindow, int dpiX, int dpiY);

} // namespace zarvel
