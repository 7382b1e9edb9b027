// Test of how the Qt shell turns links and paths into URLs.
#include "platform/qt/QtShell.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace zarvel {

// Passes two links and two file paths to the static TargetUrl and checks the parts of each
// resulting QUrl.
TEST(QtShell, LinksKeepTheirSchemeAndPathsBecomeFiles)
{
    EXPECT_EQ(QtShell::TargetUrl("https://zarvel-ec3.example.org").scheme(), "https");
    const QUrl mail = QtShell::TargetUrl("mailto:support@zarvel-ec3.example.org");
    EXPECT_EQ(mail.scheme(), "mailto");
    // Without a // after the scheme, QUrl keeps the whole address in the path, not in user and
    // host.
    EXPECT_EQ(mail.path(), "support@zarvel-ec3.example.org");
    const QUrl manual = QtShell::TargetUrl("/opt/zarvel/Documentation/Zarvel EC3 Theory Manual.pdf");
    EXPECT_TRUE(manual.isLocalFile());
    EXPECT_EQ(manual.toLocalFile(), "/opt/zarvel/Documentation/Zarvel EC3 Theory Manual.pdf");
    // Parsed as a plain URL, this would get the scheme "c" and fail isLocalFile, which needs
    // "file".
    EXPECT_TRUE(QtShell::TargetUrl("C:/Zarvel/help.pdf").isLocalFile()) << "a drive letter is no scheme";
}

} // namespace zarvel
