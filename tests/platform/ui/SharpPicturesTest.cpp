// Pictures on screens with more than one device pixel to a logical pixel, and at a logical dpi
// above 96: drawn at the device's pixels, texts at the logical dpi.

#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/QtImageSurface.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace zarvel {

namespace {

// An image surface at a chosen resolution.
class ImageAt : public QtImageSurface {
public:
    ImageAt(int width, int height, double ratio, int dpi) : QtImageSurface(1, 1)
    {
        SetResolution(ratio, dpi);
        ResizeImage(width, height);
    }
};

// Image columns (device pixels) in row y that are not white.
std::vector<int> InkedColumns(const QImage& image, int y)
{
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white)) columns.push_back(x);
    return columns;
}

} // namespace

TEST(SharpPictures, TwoDevicePixelsToALogicalPixelDoubleTheImageButNotTheDrawing)
{
    ImageAt picture(100, 50, 2.0, 96);
    EXPECT_EQ(picture.Image().size(), QSize(200, 100));
    EXPECT_DOUBLE_EQ(picture.PixelWidth(), 100.0);
    EXPECT_DOUBLE_EQ(picture.PixelHeight(), 50.0);
    // A vertical line at logical x = 10.5 covers device columns 20 and 21: two device pixels wide,
    // one logical pixel, where an enlarged 1:1 picture would smear it over a blurred pair.
    picture.Line(10.5, 0, 10.5, 50, ColorBlack);
    EXPECT_EQ(InkedColumns(picture.Image(), 50), (std::vector<int>{20, 21}));
}

TEST(SharpPictures, TextsFollowTheLogicalDpi)
{
    ImageAt at96(200, 100, 1.0, 96);
    ImageAt at120(200, 100, 1.0, 120);
    at96.SetFont({"Arial", 9.0});
    at120.SetFont({"Arial", 9.0});
    // In pixels (no user scale): a 9 pt line is 9 x 96 / 72 = 12 px of font at 96 dpi and 15 px
    // at 120 dpi; the line heights keep that ratio of 1.25 to within a pixel.
    const double h96 = at96.TextHeight("Span");
    const double h120 = at120.TextHeight("Span");
    EXPECT_NEAR(h120, 1.25 * h96, 1.0);
    EXPECT_NEAR(at120.TextWidth("Span 1"), 1.25 * at96.TextWidth("Span 1"), 1.5);
}

TEST(SharpPictures, APictureBoxDrawsAtItsScreensPixelRatioAndDpi)
{
    QtDrawingWidget picture;
    picture.resize(120, 40);
    picture.show();
    picture.Line(0, 0, 10, 10, ColorBlack);
    // Under QT_SCALE_FACTOR=2 (ctest runs this again so) the image has twice the widget's pixels.
    if (const char* factor = std::getenv("QT_SCALE_FACTOR")) {
        ASSERT_DOUBLE_EQ(picture.devicePixelRatioF(), std::atof(factor));
    }
    EXPECT_DOUBLE_EQ(picture.Image().devicePixelRatio(), picture.devicePixelRatioF());
    EXPECT_EQ(picture.Image().width(), static_cast<int>(std::ceil(120 * picture.devicePixelRatioF())));
    EXPECT_EQ(picture.Image().logicalDpiY(), picture.logicalDpiY());
    EXPECT_DOUBLE_EQ(picture.PixelWidth(), 120.0);
}

} // namespace zarvel
