// The load-combination windows on Qt: one class for the six annex windows of expressions and the
// window of user-defined factors, each built from its layout and texts.
#pragma once

#include "settings/ui/ReferenceWindow.h"

#include <string>

namespace zarvel {

// A combination window (object name as in CombinationWindows: "frm_Z_loadcomb_ec" ... "_user").
// It reads the language and the main window's width when it is made, shows fixed texts, writes
// nothing into the model and closes with OK.
class FrmLoadCombination : public ReferenceWindow {
    Q_OBJECT
public:
    // Throws std::out_of_range for an unknown window.
    FrmLoadCombination(const std::string& window, const std::string& languageCode, QWidget* parent,
                       QWidget& mainWindow, int dpiX, int dpiY);

protected:
    void Activate() override;

private:
    std::string window_;
    std::string language_;
};

} // namespace zarvel
