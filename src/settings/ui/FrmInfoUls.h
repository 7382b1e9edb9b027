// The example of user-defined load factors on Qt: the drawn table of factors and the line naming
// where they come from; closed with the close box.
#pragma once

#include "settings/ui/ReferenceWindow.h"

namespace zarvel {

class FrmInfoUls : public ReferenceWindow {
    Q_OBJECT
public:
    FrmInfoUls(QWidget* parent, QWidget& mainWindow, int dpiX, int dpiY);

protected:
    void Activate() override;
};

} // namespace zarvel
