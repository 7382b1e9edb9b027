// Test double: a screen of fixed size and resolution.
#pragma once

#include "platform/Screen.h"

namespace zarvel {

// Test double: a screen of fixed size and resolution.
class FixedScreen : public Screen {
public:
    FixedScreen(int dpi = 96, int width = 1920, int height = 1080) : dpi_(dpi), width_(width), height_(height) {}
    int LogicalDpiX() const override { return dpi_; }
    int LogicalDpiY() const override { return dpi_; }
    int WidthPixels() const override { return width_; }
    int HeightPixels() const override { return height_; }

private:
    int dpi_;
    int width_;
    int height_;
};

} // namespace zarvel
