// Interface of the screen the main window opens on, and the conversion of twips to pixels.
#pragma once

namespace zarvel {

// The screen the main window opens on.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int LogicalDpiX() const = 0;
    virtual int LogicalDpiY() const = 0;
    virtual int WidthPixels() const = 0;
    virtual int HeightPixels() const = 0;
};

// Screen positions are given in twips (1/1440 inch); a window converts them with its dpi.
inline int TwipsToPixels(double twips, int dpi)
{
    const double px = twips * dpi / 1440.0;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

} // namespace zarvel
