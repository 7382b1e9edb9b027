// Test double: a drawing surface that records every call in user coordinates with simple text
// metrics.
#pragma once

#include "platform/DrawingSurface.h"

#include <string>
#include <vector>

namespace zarvel {

// Test double: records every drawing call in user coordinates and, under the scale in force at
// the call, in pixels. Text metrics follow a simple model (each character 0.5 em wide, 1.2 em
// high, at the surface's dpi, 96 unless given), so positions derived from them are repeatable.
class RecordingDrawingSurface : public DrawingSurface {
public:
    enum class Kind { Clear, Scale, Line, Box, Circle, Polygon, Text };

    struct Op {
        Kind kind = Kind::Line;
        std::vector<PointF> points;  // line: 2 points; box: 2 corners; circle: centre; text: position
        double radius = 0.0;
        double startAngle = 0.0;
        double endAngle = 0.0;
        bool filled = false;
        Color color = ColorBlack;
        Color fillColor = ColorBlack;
        int drawWidth = 1;
        FontSpec font;
        std::string text;
        std::vector<PointF> pixels;  // the points in pixels, y downwards
        PointF textPixels;           // a text's width and height in pixels
    };

    explicit RecordingDrawingSurface(double pixelWidth = 600, double pixelHeight = 400, double dpi = 96);

    void Clear() override;
    void SetScale(double x1, double y1, double x2, double y2) override;
    double PixelWidth() const override { return pixelWidth_; }
    double PixelHeight() const override { return pixelHeight_; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
    void SetForeColor(Color color) override { foreColor_ = color; }
    void SetFillColor(Color color) override { fillColor_ = color; }
    void SetFillSolid(bool solid) override { fillSolid_ = solid; }
    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
    void Circle(double cx, double cy, double r, Color color, double startAngle, double endAngle) override;
    void Polygon(const std::vector<PointF>& points) override;
    void SetFont(const FontSpec& font) override { font_ = font; }
    void SetCurrentPoint(double x, double y) override { current_ = {x, y}; }
    PointF CurrentPoint() const override { return current_; }
    void Print(const std::string& text) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;

    // All texts printed, in order.
    std::vector<const Op*> Texts() const;
    // The first text op whose text equals the argument, or nullptr.
    const Op* FindText(const std::string& text) const;
    std::vector<const Op*> OfKind(Kind kind) const;

    std::vector<Op> ops;
    double scaleX1 = 0.0, scaleY1 = 0.0, scaleX2 = 1.0, scaleY2 = 1.0;

private:
    double UserPerPixelX() const;
    double UserPerPixelY() const;
    double EmPixels() const { return font_.size * dpi_ / 72.0; }
    void Record(Op op);

    double pixelWidth_;
    double pixelHeight_;
    double dpi_;
    int drawWidth_ = 1;
    Color foreColor_ = ColorBlack;
    Color fillColor_ = ColorBlack;
    bool fillSolid_ = false;
    FontSpec font_;
    PointF current_;
};

} // namespace zarvel
