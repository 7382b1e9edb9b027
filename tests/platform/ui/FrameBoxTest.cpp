// The shared frame widget: caption on the top line, children in the frame's outer coordinates,
// the same drawing in every Qt style.

#include "platform/qt/FrameBox.h"
#include "platform/qt/TextLine.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace zarvel {

TEST(FrameBox, CaptionSitsOnTheTopLineAndChildrenKeepTheirOuterPlace)
{
    FrameBox frame("Number of spans");
    frame.setFont(QFont("Arial", 9));
    frame.setGeometry(0, 0, 300, 100);
    auto* child = new QLabel("x", &frame);
    child->setGeometry(10, 20, 50, 15);
    frame.show();
    EXPECT_EQ(child->geometry(), QRect(10, 20, 50, 15));

    const int line = TextLinePixels(frame.font()) / 2;
    EXPECT_EQ(frame.TopLineY(), line);
    const QRect caption = frame.CaptionRect();
    EXPECT_EQ(caption.top(), 0);
    EXPECT_GT(caption.bottom(), line);
    EXPECT_GE(caption.width(), QFontMetrics(frame.font()).horizontalAdvance("Number of spans"));
    EXPECT_EQ(frame.LineRect().top(), line);
    frame.setTitle("");
    EXPECT_TRUE(frame.CaptionRect().isEmpty());
}

TEST(FrameBox, ADoubledAmpersandShowsAsOne)
{
    // The design caption "Dimension && Weight" is drawn as "Dimension & Weight", as a group box
    // draws it; the caption's room is that of the text drawn.
    FrameBox frame("Dimension && Weight");
    frame.setFont(QFont("Arial", 9));
    frame.setGeometry(0, 0, 300, 100);
    EXPECT_EQ(frame.title(), "Dimension && Weight");
    // The caption's room: its text and a quarter line's pad on either side.
    const int pad = std::max(2, QFontMetrics(frame.font()).height() / 4);
    EXPECT_EQ(frame.CaptionRect().width(), QFontMetrics(frame.CaptionFont()).horizontalAdvance("Dimension & Weight") + 2 * pad);
}

TEST(FrameBox, DrawsTheSameInEveryStyleAndLeavesTheLineOutBehindACaptionRowControl)
{
    auto draw = [](const QString& styleName, bool onLine) {
        FrameBox frame("Steel");
        std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        if (style) frame.setStyle(style.get());
        frame.setGeometry(0, 0, 200, 60);
        // A plain widget paints nothing: what shows is the frame's own drawing.
        auto* option = new QWidget(&frame);
        option->setGeometry(120, 2, 30, 12);
        if (onLine) frame.PlaceOnTopLine(option);
        frame.show();
        QImage image(frame.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        frame.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    };
    const QImage fusion = draw("Fusion", false);
    const QStringList styles = QStyleFactory::keys();
    for (const QString& name : styles) EXPECT_EQ(draw(name, false), fusion) << name.toStdString();

    FrameBox probe("Steel");
    const int line = probe.TopLineY();
    // Without a control on the line it runs under x = 135; with one it is left out there.
    EXPECT_NE(fusion.pixel(135, line), fusion.pixel(135, line + 10));
    const QImage withOption = draw("Fusion", true);
    EXPECT_EQ(withOption.pixel(135, line), withOption.pixel(135, line + 10));
}

} // namespace zarvel
