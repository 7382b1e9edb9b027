// Sets a widget's own palette colours, skipping the palette resolution where they are set already.
#include "platform/qt/PaletteColor.h"

#include <QBrush>
#include <QWidget>

namespace zarvel {

namespace {

bool HasOwnColor(const QPalette& palette, QPalette::ColorRole role, const QBrush& brush)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (!palette.isBrushSet(group, role) || palette.brush(group, role) != brush) return false;
    }
    return true;
}

} // namespace

void SetPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& color)
{
    if (widget == nullptr) return;
    // QPalette::setColor sets a solid brush of the colour in all colour groups.
    const QBrush brush(color);
    const QPalette& current = widget->palette();
    bool set = true;
    for (const QPalette::ColorRole role : roles) set = set && HasOwnColor(current, role, brush);
    if (set) return;
    QPalette palette = current;
    for (const QPalette::ColorRole role : roles) palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace zarvel
