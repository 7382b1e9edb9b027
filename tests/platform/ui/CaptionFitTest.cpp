// Offscreen tests of captions written again into controls whose room or font changed between the
// writings: each is wrapped or fitted for the control as it is then, as a first writing would be.
#include "platform/qt/WindowBuilder.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zarvel {
namespace {

TEST(CaptionFit, ButtonCaptionsFollowTheButtonsWidthAndFont)
{
    const QString caption = "Moments, shear and deformations";
    QPushButton button;
    button.setFont(ToQFont(FontSpec{"Arial", 8.25}));
    const int wide = QFontMetrics(button.font()).horizontalAdvance(caption) + 20;
    // Wide, narrow, wide again, then narrow in a larger font: every writing as in a fresh button.
    const std::pair<int, double> steps[] = {{wide, 8.25}, {wide / 2, 8.25}, {wide, 8.25}, {wide / 2, 8.25}, {wide / 2, 11.0}};
    for (const auto& [width, points] : steps) {
        button.resize(width, 40);
        button.setFont(ToQFont(FontSpec{"Arial", points}));
        SetButtonCaption(&button, caption);
        QPushButton fresh;
        fresh.resize(width, 40);
        fresh.setFont(button.font());
        EXPECT_EQ(button.text(), WrapCaption(caption, fresh.font(), width - 8)) << width << " " << points;
        EXPECT_EQ(ButtonCaption(&button), caption);
    }
    button.resize(wide, 40);
    button.setFont(ToQFont(FontSpec{"Arial", 8.25}));
    SetButtonCaption(&button, caption);
    EXPECT_EQ(button.text(), caption) << "room for one line";
}

TEST(CaptionFit, WrappedLabelsAreFittedToTheirHeightEachTime)
{
    const QFont design = ToQFont(FontSpec{"Arial", 9.0});
    QLabel label;
    label.setWordWrap(true);
    label.setText("The moment diagram is taken from the analysis of the continuous beam");
    double tallPoints = 0.0;
    for (const int height : {200, 30, 200}) {
        label.resize(120, height);
        FitWrappedText(&label, design);
        if (height == 200) {
            EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 9.0);
            tallPoints = label.font().pointSizeF();
        } else {
            EXPECT_LT(label.font().pointSizeF(), tallPoints) << "too little room for 9 pt";
            const QRect needed = QFontMetrics(label.font()).boundingRect(
                QRect(0, 0, label.contentsRect().width(), 100000), static_cast<int>(label.alignment()) | Qt::TextWordWrap,
                label.text());
            EXPECT_TRUE(needed.height() <= label.contentsRect().height() || label.font().pointSizeF() <= 6.25);
        }
    }
    // The same text and room, another text: fitted for that text.
    label.resize(120, 30);
    label.setText("Short");
    FitWrappedText(&label, design);
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 9.0);
}

} // namespace
} // namespace zarvel
