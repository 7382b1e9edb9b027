// The primary screen's dpi and size as Qt reports them.
#pragma once

#include "platform/Screen.h"

namespace zarvel {

// The primary screen as Qt reports it.
class QtScreen : public Screen {
public:
    int LogicalDpiX() const override;
    int LogicalDpiY() const override;
    int WidthPixels() const override;
    int HeightPixels() const override;
};

} // namespace zarvel
