// Records the drawing calls of the test surface with the current colours, widths and text point.
#include "platform/testing/RecordingDrawingSurface.h"

#include <cmath>
#include <utility>

namespace zarvel {

RecordingDrawingSurface::RecordingDrawingSurface(double pixelWidth, double pixelHeight, double dpi)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), dpi_(dpi)
{
    // Until a scale is set, user units are pixels.
    scaleX2 = pixelWidth;
    scaleY2 = pixelHeight;
}

void RecordingDrawingSurface::Clear()
{
    Op op;
    op.kind = Kind::Clear;
    Record(std::move(op));
    // The current point returns to the corner (scaleX1, scaleY1), which is pixel (0, 0), so a
    // Print right after Clear starts there.
    current_ = {scaleX1, scaleY1};
}

// The new scale is stored before the op is recorded, so the op's own two points come out as pixel
// (0, 0) and the opposite corner. Ops already recorded keep their pixels, and the current point
// keeps its user coordinates.
void RecordingDrawingSurface::SetScale(double x1, double y1, double x2, double y2)
{
    scaleX1 = x1;
    scaleY1 = y1;
    scaleX2 = x2;
    scaleY2 = y2;
    Op op;
    op.kind = Kind::Scale;
    op.points = {{x1, y1}, {x2, y2}};
    Record(std::move(op));
}

void RecordingDrawingSurface::Line(double x1, double y1, double x2, double y2, Color color)
{
    Op op;
    op.kind = Kind::Line;
    op.points = {{x1, y1}, {x2, y2}};
    op.color = color;
    op.drawWidth = drawWidth_;
    Record(std::move(op));
    current_ = {x2, y2};
}

void RecordingDrawingSurface::Box(double x1, double y1, double x2, double y2, Color color, bool filled)
{
    Op op;
    op.kind = Kind::Box;
    op.points = {{x1, y1}, {x2, y2}};
    op.color = color;
    // The argument wins over the fill state: with `filled` the box takes the line's colour,
    // otherwise SetFillSolid and SetFillColor decide. Unlike Line, a box leaves the current point
    // alone.
    op.filled = filled || fillSolid_;
    op.fillColor = filled ? color : fillColor_;
    op.drawWidth = drawWidth_;
    Record(std::move(op));
}

void RecordingDrawingSurface::Circle(double cx, double cy, double r, Color color, double startAngle,
                                     double endAngle)
{
    Op op;
    op.kind = Kind::Circle;
    op.points = {{cx, cy}};
    op.radius = r;
    op.startAngle = startAngle;
    op.endAngle = endAngle;
    op.color = color;
    op.filled = fillSolid_;
    op.fillColor = fillColor_;
    op.drawWidth = drawWidth_;
    Record(std::move(op));
}

void RecordingDrawingSurface::Polygon(const std::vector<PointF>& points)
{
    Op op;
    op.kind = Kind::Polygon;
    op.points = points;
    op.color = foreColor_;
    op.fillColor = fillColor_;
    // A polygon counts as filled whatever SetFillSolid said, and its drawWidth stays at the Op
    // default of 1.
    op.filled = true;
    Record(std::move(op));
}

void RecordingDrawingSurface::Print(const std::string& text)
{
    Op op;
    op.kind = Kind::Text;
    op.points = {current_};
    op.text = text;
    op.color = foreColor_;
    op.font = font_;
    Record(std::move(op));
    // The advance follows the recording, so the op holds the text's start and the next Print
    // continues on the same line.
    current_.x += TextWidth(text);
}

// Adds the pixel values under the present scale. On 600 x 400 pixels with the scale (0, 100)-(200,
// 0), perX is 1/3 and perY is -0.25, so the point (50, 75) becomes pixel (150, 100). A zero scale
// span gives 0 instead of a division by zero.
void RecordingDrawingSurface::Record(Op op)
{
    const double perX = UserPerPixelX();
    const double perY = UserPerPixelY();
    for (const PointF& p : op.points)
        op.pixels.push_back({perX != 0.0 ? (p.x - scaleX1) / perX : 0.0, perY != 0.0 ? (p.y - scaleY1) / perY : 0.0});
    // At 12 pt and 96 dpi an em is 16 pixels, so ten characters measure 80 x 19.2.
    if (op.kind == Kind::Text)
        op.textPixels = {static_cast<double>(op.text.size()) * 0.5 * EmPixels(), 1.2 * EmPixels()};
    ops.push_back(std::move(op));
}

double RecordingDrawingSurface::UserPerPixelX() const
{
    return pixelWidth_ > 0 ? (scaleX2 - scaleX1) / pixelWidth_ : 0.0;
}

double RecordingDrawingSurface::UserPerPixelY() const
{
    return pixelHeight_ > 0 ? (scaleY2 - scaleY1) / pixelHeight_ : 0.0;
}

double RecordingDrawingSurface::TextWidth(const std::string& text) const
{
    // The absolute value keeps widths positive when the scale runs from right to left. The length
    // counts bytes, so a character of several UTF-8 bytes is wider.
    return std::fabs(static_cast<double>(text.size()) * 0.5 * EmPixels() * UserPerPixelX());
}

double RecordingDrawingSurface::TextHeight(const std::string&) const
{
    return std::fabs(1.2 * EmPixels() * UserPerPixelY());
}

std::vector<const RecordingDrawingSurface::Op*> RecordingDrawingSurface::Texts() const
{
    return OfKind(Kind::Text);
}

const RecordingDrawingSurface::Op* RecordingDrawingSurface::FindText(const std::string& text) const
{
    for (const Op& op : ops) {
        if (op.kind == Kind::Text && op.text == text) return &op;
    }
    return nullptr;
}

// The pointers lead into `ops`, so they hold only until the next recorded call, which may move the
// vector's elements.
std::vector<const RecordingDrawingSurface::Op*> RecordingDrawingSurface::OfKind(Kind kind) const
{
    std::vector<const Op*> result;
    for (const Op& op : ops) {
        if (op.kind == kind) result.push_back(&op);
    }
    return result;
}

} // namespace zarvel
