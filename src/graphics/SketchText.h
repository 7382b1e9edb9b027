// Writing a text at a point of a drawing surface in its current font and colour.
#pragma once

#include "platform/DrawingSurface.h"

#include <string>

namespace zarvel {

// Writes a text with the top-left corner of its first character at (x, y), in the surface's
// current font and text colour.
inline void WriteText(DrawingSurface& surface, double x, double y, const std::string& text)
{
    surface.SetCurrentPoint(x, y);
    surface.Print(text);
}

} // namespace zarvel
