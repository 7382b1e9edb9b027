// Sets a widget's own palette colours, skipping the palette resolution where they are set already.
#include "platform/qt/PaletteColor.h"

#include <QBrush>
#include <QTransform>
#include <QWidget>

namespace zarvel {

namespace {

// QPalette::setColor gives every colour group a solid brush of the colour, untransformed.
bool HasOwnColor(const QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (!palette.isBrushSet(group, role)) return false;
        const QBrush& brush = palette.brush(group, role);
        if (brush.style() != Qt::SolidPattern || brush.color() != color || brush.transform().type() != QTransform::TxNone)
            return false;
    }
    return true;
}

} // namespace

void SetPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& color)
{
    if (widget == nullptr) return;
    const QPalette& current = widget->palette();
    bool set = true;
    for (const QPalette::ColorRole role : roles) set = set && HasOwnColor(current, role, color);
    if (set) return;
    QPalette palette = current;
    for (const QPalette::ColorRole role : roles) palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace zarvel
