// Pictures drawn through a drawing surface onto push buttons.
#pragma once

#include "platform/DrawingSurface.h"

#include <functional>

class QPushButton;

namespace zarvel {

// Draws a picture of the button's size less a small margin, at the button's device pixel ratio
// and dpi so that it stays sharp, and sets it as the button's icon.
void SetButtonPicture(QPushButton* button, const std::function<void(DrawingSurface&)>& draw);

} // namespace zarvel
