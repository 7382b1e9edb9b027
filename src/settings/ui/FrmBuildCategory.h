// The psi0 category windows on Qt: one class for the six annex tables, each built from its rows.
#pragma once

#include "settings/Psi0Tables.h"
#include "settings/ui/ReferenceWindow.h"

#include <string>

namespace zarvel {

// A psi0 window ("frm_Z_build_cat_ec" ... "_uk"), sized from the main window's outer size when it
// is made; it shows fixed texts (Norway's by the language), writes nothing into the model and
// closes with OK.
class FrmBuildCategory : public ReferenceWindow {
    Q_OBJECT
public:
    FrmBuildCategory(const Psi0Table& table, const std::string& languageCode, QWidget* parent, QWidget& mainWindow,
                     int dpiX, int dpiY);

protected:
    void Activate() override;

private:
    const Psi0Table& table_;
    std::string language_;
};

} // namespace zarvel
