// A walk over the shown controls of a window: each inside its frame and clear of the frame's lines
// and caption, clear of its neighbours, and a whole line high. Window tests of every window use it.
#pragma once

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace zarvel {

// Neighbours that a window stacks on purpose, with the reason. Names without the element number
// stand for every element of an array.
struct StackedControls {
    const char* upper;
    const char* lower;
    const char* reason;
};

// Every finding of the walk over the shown widgets below `window` for which `isControl` holds,
// one line each; empty when every control can be read.
std::vector<std::string> WalkControls(const QWidget& window, const std::function<bool(const QWidget*)>& isControl,
                                      const std::vector<StackedControls>& stacked = {});

} // namespace zarvel
