#pragma once

// The height of one line of text in a font, as the labels, text boxes and frame captions lay it out.

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace zarvel {

// Pixels of one line of `font` on the screen: the laid-out line, which for a fractional point size
// can be a pixel more than the rounded ascent plus descent (and lines of a wrapped text follow
// each other at that unrounded spacing).
inline int TextLinePixels(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QRect area(0, 0, 10000, 10000);
    const int one = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop, "Xg").height();
    const int two = metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop, "Xg\nXg").height();
    return std::max({metrics.height(), one, (two + 1) / 2});
}

} // namespace zarvel
