// Gives a widget its own colour for some roles of its palette, without the work of a new palette
// where the widget has those colours already.
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

class QWidget;

namespace zarvel {

// Sets `color` for the roles in every colour group of the widget's own palette, as
// QPalette::setColor and QWidget::setPalette do. Where the widget has set exactly that colour for
// each of them already, nothing is done: resolving a palette costs more than most redraws.
void SetPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& color);

} // namespace zarvel
