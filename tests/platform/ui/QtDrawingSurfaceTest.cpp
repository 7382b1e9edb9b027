// Tests of the Qt image surface read back by pixel: user scale, polygon fill, text and arcs.
#include "platform/qt/QtImageSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zarvel {

namespace {
bool IsColour(const QImage& image, int x, int y, Color color)
{
    return image.pixelColor(x, y) == ToQColor(color);
}

int InkedPixels(const QImage& image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) ++count;
    return count;
}
} // namespace

TEST(QtImageSurface, UserScaleFromTwoCornersPutsYUpwards)
{
    QtImageSurface surface(200, 100);
    surface.SetScale(0, 100, 100, 0);
    // y = 80..90 in user units is 10..20 pixels from the top; x = 10..20 is pixels 20..40.
    surface.Box(10, 90, 20, 80, Rgb(0, 0, 255), true);
    EXPECT_TRUE(IsColour(surface.Image(), 30, 15, Rgb(0, 0, 255)));
    EXPECT_TRUE(IsColour(surface.Image(), 30, 85, ColorWhite));
    // A two-pixel horizontal line at y = 50 (pixel row 50), whatever the scale.
    surface.SetDrawWidth(2);
    surface.Line(50, 50, 90, 50, Rgb(255, 0, 0));
    EXPECT_EQ(surface.Image().pixelColor(140, 50).red(), 255);
    EXPECT_EQ(surface.Image().pixelColor(140, 60), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(surface.CurrentPoint().x, 90.0);
}

TEST(QtImageSurface, PolygonsFillWithTheWindingRule)
{
    // A pentagram: with the winding rule its centre is inside (winding number 2), with odd-even not.
    QtImageSurface surface(100, 100);
    surface.SetFillColor(Rgb(0, 128, 0));
    surface.SetForeColor(Rgb(0, 128, 0));
    std::vector<PointF> star;
    for (int k = 0; k < 5; ++k) {
        const double a = -1.5707963 + k * 2 * 2.0 * 3.14159265 / 5;  // every second vertex of a pentagon
        star.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    surface.Polygon(star);
    EXPECT_TRUE(IsColour(surface.Image(), 50, 52, Rgb(0, 128, 0)));
}

TEST(QtImageSurface, TextStandsAtTheCurrentPointAndMovesIt)
{
    QtImageSurface surface(300, 100);
    surface.SetScale(0, 100, 100, 0);
    FontSpec font;
    font.name = "Arial";
    font.size = 12;
    font.bold = true;
    surface.SetFont(font);
    surface.SetCurrentPoint(10, 80);  // pixel (30, 20): the text's top-left corner
    const double width = surface.TextWidth("Mode");
    EXPECT_GT(width, 0.0);
    EXPECT_GT(surface.TextWidth("ModeMode"), 1.9 * width);
    surface.Print("Mode");
    EXPECT_NEAR(surface.CurrentPoint().x, 10 + width, 1e-9);
    EXPECT_DOUBLE_EQ(surface.CurrentPoint().y, 80.0);
    // Ink below and right of the corner, none above it: the text is upright and hangs from the point.
    EXPECT_GT(InkedPixels(surface.Image(), QRect(30, 20, 60, 20)), 20);
    EXPECT_EQ(InkedPixels(surface.Image(), QRect(0, 0, 300, 18)), 0);
    // 12 pt at 96 dpi is 16 px; the text height in user units of a 100 px high, 100 unit picture.
    EXPECT_GT(surface.TextHeight("Mode"), 14.0);
    EXPECT_LT(surface.TextHeight("Mode"), 25.0);
}

TEST(QtImageSurface, ArcsAndCirclesUseTheXScaleForTheRadius)
{
    QtImageSurface surface(200, 100);
    surface.SetScale(0, 0, 100, 100);  // 2 px per unit across, 1 px per unit down
    surface.SetFillSolid(true);
    surface.SetFillColor(Rgb(255, 0, 0));
    surface.Circle(50, 50, 10, ColorBlack, 0.0, 0.0);  // radius 20 px
    EXPECT_EQ(surface.Image().pixelColor(100 + 15, 50).red(), 255);
    EXPECT_EQ(surface.Image().pixelColor(100 + 25, 50), QColor(Qt::white));
    // An upper half arc (0 to pi, counter-clockwise) inks above the centre, not below.
    QtImageSurface arc(100, 100);
    arc.Circle(50, 50, 30, ColorBlack, 0.0, 3.14159265);
    EXPECT_GT(InkedPixels(arc.Image(), QRect(10, 10, 80, 35)), 0);
    EXPECT_EQ(InkedPixels(arc.Image(), QRect(10, 55, 80, 40)), 0);
}


namespace {
// The picture drawn as each operation was drawn before the surface kept its pen over a run of lines
// and its font between texts: a painter state saved and restored around every operation, the pen
// and font made anew each time.
QImage DrawnOneOperationAtATime()
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    const auto line = [&](QPointF a, QPointF b, Color color, int width) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(ToQColor(color));
        pen.setCosmetic(true);
        pen.setWidth(width);
        painter.setPen(pen);
        painter.drawLine(a, b);
        painter.restore();
    };
    const auto text = [&](QPointF at, const QString& s, double size, bool bold) {
        painter.save();
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(size);
        font.setBold(bold);
        painter.setFont(font);
        painter.setPen(ToQColor(ColorBlack));
        const QFontMetricsF metrics(font, &image);
        painter.drawText(QPointF(at.x(), at.y() + metrics.ascent()), s);
        painter.restore();
    };
    for (int k = 0; k < 40; ++k) {
        line(QPointF(3.3 * k, 10.0), QPointF(3.3 * k + 17.1, 90.0 - k), Rgb(255, 0, 0), 1);
    }
    for (int k = 0; k < 10; ++k) {
        line(QPointF(10.0, 100.0 + 3.0 * k), QPointF(230.0, 95.0 + 4.5 * k), k < 7 ? Rgb(0, 0, 255) : Rgb(0, 128, 0),
             k < 5 ? 1 : 2);
    }
    text(QPointF(20.0, 20.0), QStringLiteral("x = 3.850"), 8.0, false);
    line(QPointF(0.0, 0.0), QPointF(239.0, 159.0), Rgb(255, 0, 0), 2);
    text(QPointF(120.0, 60.0), QStringLiteral("-12.9"), 8.0, false);
    text(QPointF(120.0, 80.0), QStringLiteral("Span 2"), 10.0, true);
    line(QPointF(5.0, 150.0), QPointF(235.0, 150.0), Rgb(0, 0, 0), 1);
    painter.end();
    return image;
}
} // namespace

TEST(QtImageSurface, RunsOfLinesAndTextsGiveThePixelsOfOneOperationAtATime)
{
    QtImageSurface surface(240, 160);
    for (int k = 0; k < 40; ++k) {
        surface.Line(3.3 * k, 10.0, 3.3 * k + 17.1, 90.0 - k, Rgb(255, 0, 0));
    }
    for (int k = 0; k < 10; ++k) {
        surface.SetDrawWidth(k < 5 ? 1 : 2);
        surface.Line(10.0, 100.0 + 3.0 * k, 230.0, 95.0 + 4.5 * k, k < 7 ? Rgb(0, 0, 255) : Rgb(0, 128, 0));
    }
    FontSpec font;
    font.name = "Arial";
    surface.SetFont(font);
    surface.SetCurrentPoint(20.0, 20.0);
    surface.Print("x = 3.850");
    surface.Line(0.0, 0.0, 239.0, 159.0, Rgb(255, 0, 0));  // still two pixels wide
    surface.SetFont(font);
    surface.SetCurrentPoint(120.0, 60.0);
    surface.Print("-12.9");
    font.size = 10.0;
    font.bold = true;
    surface.SetFont(font);
    surface.SetCurrentPoint(120.0, 80.0);
    surface.Print("Span 2");
    surface.SetDrawWidth(1);
    surface.Line(5.0, 150.0, 235.0, 150.0, ColorBlack);

    const QImage expected = DrawnOneOperationAtATime();
    const QImage& drawn = surface.Image();
    ASSERT_EQ(drawn.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) != expected.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(InkedPixels(drawn, QRect(0, 0, 240, 160)), 500);
}

} // namespace zarvel

namespace zarvel {
namespace {

// A surface whose resolution a test can change.
struct ResizableSurface : QtImageSurface {
    ResizableSurface() : QtImageSurface(200, 100) {}
    void Resize(int dpi)
    {
        SetResolution(1.0, dpi);
        ResizeImage(200, 100);
    }
};

double MeasuredWidth(const FontSpec& spec, int dpi, const std::string& text)
{
    QImage image(10, 10, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    QFont font(QString::fromStdString(spec.name));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    return QFontMetricsF(font, &image).horizontalAdvance(QString::fromStdString(text));
}

// Widths measured again and again in fonts that change between the texts, and after a change of
// resolution, are what the font's metrics give for each.
TEST(QtImageSurface, TextWidthsFollowTheFontAndTheResolution)
{
    ResizableSurface surface;
    FontSpec small;
    FontSpec bold;
    bold.size = 10.0;
    bold.bold = true;
    FontSpec near = small;
    near.size = 8.0000001; // not the 8 pt font
    for (const int dpi : {96, 120}) {
        surface.Resize(dpi);
        for (int round = 0; round < 2; ++round) {
            for (const FontSpec& font : {small, bold, near}) {
                surface.SetFont(font);
                for (const std::string text : {"12.50", "Span 2", "12.50"})
                    EXPECT_DOUBLE_EQ(surface.TextWidth(text), MeasuredWidth(font, dpi, text)) << text << " " << dpi;
            }
        }
    }
}

} // namespace
} // namespace zarvel

namespace zarvel {
namespace {

// Boxes, circles, arcs and polygons drawn straight onto an image with a painter each, as the
// surface drew them before it kept its operations until the picture is needed.
QImage ShapesDrawnAtOnce(bool cleared)
{
    QImage image(200, 120, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    const auto paint = [&](auto&& draw) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(ToQColor(Rgb(0, 0, 255)));
        pen.setCosmetic(true);
        pen.setWidth(2);
        painter.setPen(pen);
        draw(painter);
    };
    paint([](QPainter& p) { p.drawLine(QPointF(0, 0), QPointF(199, 119)); });
    if (cleared) image.fill(Qt::white);
    paint([](QPainter& p) {
        p.setBrush(ToQColor(Rgb(0, 0, 255)));
        p.drawRect(QRectF(10.5, 10.25, 30.0, 20.0));
    });
    paint([](QPainter& p) { p.drawRect(QRectF(50.0, 10.0, 25.3, 20.7)); });
    paint([](QPainter& p) {
        p.setBrush(ToQColor(Rgb(0, 128, 0)));
        p.drawEllipse(QRectF(100.0 - 12.5, 20.0 - 12.5, 25.0, 25.0));
    });
    paint([](QPainter& p) { p.drawArc(QRectF(150.0 - 15.0, 25.0 - 15.0, 30.0, 30.0), 0, 90 * 16); });
    paint([](QPainter& p) {
        p.setBrush(ToQColor(Rgb(255, 255, 0)));
        const QPointF points[] = {{10.0, 60.0}, {80.0, 65.5}, {40.0, 110.0}, {60.0, 50.0}};
        p.drawPolygon(points, 4, Qt::WindingFill);
    });
    return image;
}

void DrawShapes(QtImageSurface& surface, bool cleared, bool readBetween)
{
    surface.SetDrawWidth(2);
    surface.Line(0, 0, 199, 119, Rgb(0, 0, 255));
    if (readBetween) (void)surface.Image();
    if (cleared) surface.Clear();
    surface.Box(40.5, 30.25, 10.5, 10.25, Rgb(0, 0, 255), true); // corners in either order, filled in its colour
    surface.SetFillColor(Rgb(255, 0, 0));
    surface.Box(50.0, 10.0, 75.3, 30.7, Rgb(0, 0, 255), false); // no fill: the fill is not solid
    if (readBetween) (void)surface.Image();
    surface.SetFillColor(Rgb(0, 128, 0));
    surface.SetFillSolid(true);
    surface.Circle(100.0, 20.0, 12.5, Rgb(0, 0, 255), 0.0, 0.0);
    surface.Circle(150.0, 25.0, 15.0, Rgb(0, 0, 255), 0.0, std::numbers::pi / 2); // arcs are never filled
    surface.SetForeColor(Rgb(0, 0, 255));
    surface.SetFillColor(Rgb(255, 255, 0));
    surface.Polygon({{10.0, 60.0}, {80.0, 65.5}, {40.0, 110.0}, {60.0, 50.0}});
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return differing;
}

TEST(QtImageSurface, ShapesGiveThePixelsOfEachDrawnAtOnceAlsoWhenReadBetweenOrCleared)
{
    for (const bool cleared : {false, true}) {
        for (const bool readBetween : {false, true}) {
            QtImageSurface surface(200, 120);
            DrawShapes(surface, cleared, readBetween);
            const QImage expected = ShapesDrawnAtOnce(cleared);
            const QImage& drawn = surface.Image();
            ASSERT_EQ(drawn.size(), expected.size());
            EXPECT_EQ(DifferingPixels(drawn, expected), 0) << "cleared " << cleared << " read " << readBetween;
            EXPECT_TRUE(IsColour(drawn, 25, 20, Rgb(0, 0, 255)));
            EXPECT_TRUE(IsColour(drawn, 62, 20, ColorWhite));
            EXPECT_TRUE(IsColour(drawn, 100, 20, Rgb(0, 128, 0)));
            EXPECT_EQ(IsColour(drawn, 199, 119, ColorWhite), cleared);
        }
    }
}

} // namespace
} // namespace zarvel
