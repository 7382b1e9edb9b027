// Colours, points and fonts, and the drawing-surface interface with a user coordinate system that
// the program draws every picture through.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zarvel {

// Colours as 0x00BBGGRR, the usual order of the program's colour constants (&H8000 is green).
using Color = uint32_t;
inline constexpr Color Rgb(int r, int g, int b)
{
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr Color ColorBlack = 0x000000;
inline constexpr Color ColorWhite = 0xFFFFFF;

struct PointF {
    double x = 0.0;
    double y = 0.0;
};

struct FontSpec {
    std::string name = "Arial";
    double size = 8.0;      // points
    bool bold = false;
    bool underline = false;
    bool italic = false;
};

// A picture (on screen or on a printed page) with a user coordinate system. SetScale maps the
// user point (x1, y1) to the top-left corner and (x2, y2) to the bottom-right corner, so a
// scale (0, 100)-(100, 0) puts y = 0 at the bottom. Text is written at the current point, whose
// top-left corner it takes, and moves the current point to the end of the text.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void Clear() = 0;
    virtual void SetScale(double x1, double y1, double x2, double y2) = 0;
    // The surface's size in pixels (screen) or device units (printer).
    virtual double PixelWidth() const = 0;
    virtual double PixelHeight() const = 0;

    virtual void SetDrawWidth(int pixels) = 0;
    virtual void SetForeColor(Color color) = 0;
    virtual void SetFillColor(Color color) = 0;
    virtual void SetFillSolid(bool solid) = 0;  // fill of boxes and circles

    virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
    virtual void Box(double x1, double y1, double x2, double y2, Color color, bool filled) = 0;
    // Circle of radius r in user units of x; start and end angles in radians, counter-clockwise
    // from the positive x axis; a full circle when both are 0.
    virtual void Circle(double cx, double cy, double r, Color color, double startAngle = 0.0,
                        double endAngle = 0.0) = 0;
    // A polygon filled with the winding rule in the fill colour, outlined in the fore colour.
    virtual void Polygon(const std::vector<PointF>& points) = 0;

    virtual void SetFont(const FontSpec& font) = 0;
    virtual void SetCurrentPoint(double x, double y) = 0;
    virtual PointF CurrentPoint() const = 0;
    virtual void Print(const std::string& text) = 0;
    // Width and height of a text in the current font, in user units.
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;
};

} // namespace zarvel
