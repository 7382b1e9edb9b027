// Offscreen tests of the picture box's repaints: one repaint for a whole drawing, and a drawing
// made while the box is hidden shown when it appears.
#include "platform/qt/QtDrawingWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <gtest/gtest.h>

namespace zarvel {
namespace {

struct CountedPicture : QtDrawingWidget {
    int paints = 0;
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QtDrawingWidget::paintEvent(event);
    }
};

// Events processed for a while: a repaint may wait for the window's next frame.
void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void DrawFan(DrawingSurface& picture, int lines, Color color)
{
    for (int k = 0; k < lines; ++k) picture.Line(0, 0, picture.PixelWidth(), k, color);
}

TEST(QtDrawingWidget, AWholeDrawingIsRepaintedOnceAndAFurtherOneAgain)
{
    CountedPicture picture;
    picture.resize(120, 60);
    picture.show();
    ProcessEventsFor(60);
    const int shown = picture.paints;

    picture.Clear();
    DrawFan(picture, 40, Rgb(255, 0, 0));
    picture.Box(10, 10, 30, 30, Rgb(0, 0, 255), true);
    ProcessEventsFor(60);
    EXPECT_EQ(picture.paints, shown + 1);

    // Drawn after that repaint: shown by one more.
    picture.Box(50, 10, 70, 30, Rgb(0, 128, 0), true);
    ProcessEventsFor(60);
    EXPECT_EQ(picture.paints, shown + 2);
    const QImage onScreen = picture.grab().toImage();
    EXPECT_EQ(onScreen.pixelColor(20, 20), QColor(0, 0, 255));
    EXPECT_EQ(onScreen.pixelColor(60, 20), QColor(0, 128, 0));
}

TEST(QtDrawingWidget, ADrawingMadeWhileHiddenIsShownWhenTheBoxAppears)
{
    QWidget window;
    window.resize(200, 100);
    auto* picture = new CountedPicture;
    picture->setParent(&window);
    picture->setGeometry(10, 10, 120, 60);
    window.show();
    ProcessEventsFor(60);
    picture->hide();
    ProcessEventsFor(60);
    const int before = picture->paints;

    picture->Clear();
    picture->Box(10, 10, 30, 30, Rgb(0, 0, 255), true);
    picture->Box(50, 10, 70, 30, Rgb(255, 0, 0), true); // the repaint asked for by the first was not made
    ProcessEventsFor(60);
    EXPECT_EQ(picture->paints, before);
    picture->show();
    ProcessEventsFor(60);
    EXPECT_GT(picture->paints, before);
    const QImage onScreen = window.grab().toImage();
    EXPECT_EQ(onScreen.pixelColor(30, 30), QColor(0, 0, 255));
    EXPECT_EQ(onScreen.pixelColor(70, 30), QColor(255, 0, 0));
    // And drawing goes on being shown after that.
    picture->Box(90, 10, 110, 30, Rgb(0, 128, 0), true);
    ProcessEventsFor(60);
    EXPECT_EQ(window.grab().toImage().pixelColor(110, 30), QColor(0, 128, 0));
}

} // namespace
} // namespace zarvel
