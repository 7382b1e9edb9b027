// Opens documents and links with QDesktopServices.
#pragma once

#include "platform/Shell.h"

class QUrl;

namespace zarvel {

// Opens documents and links with QDesktopServices.
class QtShell : public Shell {
public:
    bool Open(const std::string& target) override;
    // The URL that Open hands to the desktop: a link for a target with a scheme, else a local file.
    static QUrl TargetUrl(const std::string& target);
};

} // namespace zarvel
