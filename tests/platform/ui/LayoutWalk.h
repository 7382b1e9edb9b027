// A walk over the shown controls of a window that reports what a user could not read: a control
// outside its parent or across a frame's line or caption, neighbours whose painted parts meet, a
// label or text box lower than its text, a check box or option cut by its own size.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace zarvel {

// Every finding of the walk, one line each; none for a readable window. Only the window's named
// controls (those that `control` returns for their name) are walked; `skip` is left out (the
// main window's central widget).
std::vector<std::string> WalkControls(const QWidget& window,
                                      const std::function<const QObject*(const std::string&)>& control,
                                      const QWidget* skip = nullptr);

// The findings as one text for a test's failure message.
std::string Findings(const std::vector<std::string>& findings);

} // namespace zarvel
