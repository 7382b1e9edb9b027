// Offscreen tests of setting a widget's own palette colours: the palette, its own (resolved)
// colours and what the widget is told are those of QPalette::setColor and QWidget::setPalette,
// also when a colour is written again unchanged.
#include "platform/qt/PaletteColor.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace zarvel {
namespace {

// Counts the palette changes a widget is told of.
struct PaletteChanges : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange) ++count;
        return false;
    }
};

void SetPlainly(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

TEST(PaletteColor, SameColoursAsSetPaletteAndNoChangeForAColourAlreadySet)
{
    QWidget parent;
    auto* plain = new QLineEdit(&parent);
    auto* quick = new QLineEdit(&parent);
    PaletteChanges changes;
    quick->installEventFilter(&changes);
    // The inherited white first (not yet the widget's own), then a change, then the same again.
    const QColor steps[] = {Qt::white, Qt::white, QColor(0, 255, 0), QColor(0, 255, 0), Qt::white};
    int expectedChanges = 0;
    for (const QColor& color : steps) {
        const bool alreadyOwn = quick->palette().isBrushSet(QPalette::Active, QPalette::Base) &&
                                quick->palette().color(QPalette::Base) == color;
        if (!alreadyOwn) ++expectedChanges;
        SetPlainly(plain, QPalette::Base, color);
        SetPaletteColor(quick, {QPalette::Base}, color);
        EXPECT_EQ(quick->palette(), plain->palette());
        EXPECT_EQ(quick->palette().resolveMask(), plain->palette().resolveMask());
        EXPECT_EQ(changes.count, expectedChanges) << color.name().toStdString();
    }
    // A colour of the parent reaches both alike: the own Base stays, the text colour follows.
    QPalette parentPalette = parent.palette();
    parentPalette.setColor(QPalette::Base, Qt::red);
    parentPalette.setColor(QPalette::Text, Qt::blue);
    parent.setPalette(parentPalette);
    EXPECT_EQ(quick->palette(), plain->palette());
    EXPECT_EQ(quick->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(quick->palette().color(QPalette::Text), QColor(Qt::blue));
}

TEST(PaletteColor, SeveralRolesAreSetWhenAnyOfThemDiffers)
{
    QWidget widget;
    const auto roles = {QPalette::WindowText, QPalette::ButtonText, QPalette::Text};
    SetPaletteColor(&widget, roles, Qt::red);
    QPalette one = widget.palette();
    one.setColor(QPalette::Text, Qt::black);
    widget.setPalette(one);
    SetPaletteColor(&widget, roles, Qt::red);
    for (const QPalette::ColorRole role : roles) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            EXPECT_EQ(widget.palette().color(group, role), QColor(Qt::red));
    }
}

} // namespace
} // namespace zarvel
