// A drawing surface on a QImage painted with QPainter, mapping the user scale to pixels with
// cosmetic pens and upright text.
#pragma once

#include "platform/DrawingSurface.h"

#include <QImage>
#include <QPointF>
#include <QPainter>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QFont;
class QFontMetricsF;
class QPainter;

namespace zarvel {

// A drawing surface on an image, painted with QPainter. Points are mapped from the user scale to
// pixels; pens are cosmetic, so line widths stay in pixels whatever the scale, and text is drawn
// upright with its top-left corner at the current point even when the scale turns y upwards.
class QtImageSurface : public DrawingSurface {
public:
    QtImageSurface(int pixelWidth, int pixelHeight);
    QtImageSurface(const QtImageSurface&) = delete;
    QtImageSurface& operator=(const QtImageSurface&) = delete;
    ~QtImageSurface() override;

    void Clear() override;
    void SetScale(double x1, double y1, double x2, double y2) override;
    // The picture's size in logical pixels (a device pixel ratio above 1 puts more image pixels
    // behind each of them).
    double PixelWidth() const override { return image_.width() / image_.devicePixelRatio(); }
    double PixelHeight() const override { return image_.height() / image_.devicePixelRatio(); }

    void SetDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
    void SetForeColor(Color color) override { foreColor_ = color; }
    void SetFillColor(Color color) override { fillColor_ = color; }
    void SetFillSolid(bool solid) override { fillSolid_ = solid; }

    void Line(double x1, double y1, double x2, double y2, Color color) override;
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override;
    void Circle(double cx, double cy, double r, Color color, double startAngle, double endAngle) override;
    void Polygon(const std::vector<PointF>& points) override;

    void SetFont(const FontSpec& font) override;
    void SetCurrentPoint(double x, double y) override { current_ = {x, y}; }
    PointF CurrentPoint() const override { return current_; }
    void Print(const std::string& text) override;
    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;

    // The picture as drawn so far (draws the operations not yet drawn and ends their painter).
    const QImage& Image() const;
    // Whether drawing operations wait to be drawn on the image.
    bool HasPendingOperations() const { return clearPending_ || !pending_.empty(); }
    // Draws the operations not yet drawn. Surfaces draw on their own images only: several of them
    // may be drawn at once on as many threads.
    void DrawPendingOperations() const;
    // The image's size in logical pixels, without ending the painter.
    QSizeF ImageSize() const { return image_.deviceIndependentSize(); }

    // The image's resolution: device pixels per logical pixel, and the logical dots per inch that
    // turn the font's points into pixels (96 unless set). Takes effect at the next ResizeImage.
    void SetResolution(double devicePixelRatio, int logicalDpi);
    double DevicePixelRatio() const { return devicePixelRatio_; }
    int LogicalDpi() const { return logicalDpi_; }

protected:
    // Gives the surface a new size in logical pixels; the picture is cleared, a user scale is kept.
    void ResizeImage(int pixelWidth, int pixelHeight);
    // Called before every drawing operation and after every change of the picture.
    virtual void BeforeDrawing() {}
    virtual void Changed() {}

private:
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;
    // The font of the font spec and its metrics on the image, made when first asked for after a
    // change of the font or of the image.
    const QFont& Font() const;
    const QFontMetricsF& Metrics() const;
    // The advance of a text in the current font, in pixels. Measuring a text shapes it, which
    // costs about as much as drawing it, and the pictures write the same texts (load values,
    // span numbers) every time they are drawn: advances are kept by font and text until the
    // image changes its resolution.
    double Advance(const std::string& text) const;
    // A drawing operation as it is drawn on the image: in pixels, with the pen, brush and font of
    // the moment it was asked for. Operations are drawn when the picture is first needed (shown or
    // read), in the order asked for and each as it would have been drawn at once.
    struct Operation {
        enum class Kind : unsigned char { Line, Box, Ellipse, Arc, Polygon, Text };
        Kind kind = Kind::Line;
        bool brush = false;     // a brush of colour `fill`
        int width = 1;          // the pen's width in pixels
        Color color = ColorBlack; // the pen's colour
        Color fill = ColorBlack;
        QPointF a, b;           // a line's ends; a rectangle's corner and size; a text's baseline start
        int start = 0, span = 0; // an arc's angles in 1/16 degree
        std::size_t first = 0, count = 0; // a polygon's points, or a text's index and its font's
    };
    Operation& Record(Operation::Kind kind);
    void SetUpPainter(QPainter& painter, Color penColor, int width) const;
    // The painter of the drawing operations, begun on first use, its state saved for the operation.
    QPainter& BeginOperation() const;
    // A run of lines shares one saved state: the pen is set again only when the colour or the
    // width changes. Any other operation, and the end of painting, first ends the run, so that it
    // starts from the painter's state as begun, as it does after a single line.
    QPainter& BeginLine(Color color, int width) const;
    void EndLineRun() const;
    void EndPainting() const;
    void DropPending() const;
    void Draw(const Operation& operation) const;
    // Puts the painter back into the state saved by BeginOperation when the operation ends.
    struct Restore {
        QPainter& painter;
        explicit Restore(QPainter& p) : painter(p) {}
        Restore(const Restore&) = delete;
        Restore& operator=(const Restore&) = delete;
        ~Restore() { painter.restore(); }
    };

    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_; // after image_: ended before the image goes
    mutable bool lineRun_ = false;
    mutable Color lineColor_ = ColorBlack;
    mutable int lineWidth_ = 1;
    // The operations not yet drawn, their polygons' points, texts and fonts; whether the image is
    // to be cleared first.
    mutable std::vector<Operation> pending_;
    mutable std::vector<QPointF> pendingPoints_;
    mutable std::vector<QString> pendingTexts_;
    mutable std::vector<FontSpec> pendingFonts_;
    mutable bool clearPending_ = false;
    mutable std::unique_ptr<QFont> qtFont_;
    mutable std::unique_ptr<QFontMetricsF> metrics_;
    double scaleX1_ = 0.0, scaleY1_ = 0.0, scaleX2_ = 1.0, scaleY2_ = 1.0;
    int drawWidth_ = 1;
    Color foreColor_ = ColorBlack;
    Color fillColor_ = ColorBlack;
    bool fillSolid_ = false;
    bool userScale_ = false;  // until SetScale the unit is the pixel
    FontSpec font_;
    std::string fontKey_;  // after font_: the font spec, written out, that heads the keys of advances_
    mutable std::unordered_map<std::string, double> advances_;
    PointF current_;
    double devicePixelRatio_ = 1.0;
    int logicalDpi_ = 96;
};

// Qt colour of a 0x00BBGGRR colour.
QColor ToQColor(Color color);

} // namespace zarvel
