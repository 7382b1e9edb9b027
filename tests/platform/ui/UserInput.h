// What a window test does as a user would: click into a box, type, press a key, and see which
// control has the focus and whether a picture shows a drawing.
#pragma once

#include "platform/qt/QtDrawingWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zarvel::testing {

// The object name of the control that has the focus; empty for none.
inline QString FocusedName()
{
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

// A click into a box: it takes the focus (and selects its text).
inline void ClickInto(QWidget* box)
{
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

// Each character of the text typed into the widget.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// One key such as Qt::Key_Return or Qt::Key_Tab pressed in the widget.
inline void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::processEvents();
}

// Pixels of a picture that are not background white.
inline int DrawnPixels(DrawingSurface* picture)
{
    const QImage& image = static_cast<QtImageSurface*>(static_cast<QtDrawingWidget*>(picture))->Image();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) drawn += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    return drawn;
}

} // namespace zarvel::testing
