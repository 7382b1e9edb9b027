// Entry point of the window tests: a Qt application on the offscreen platform around GoogleTest.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// Window tests run without a display: the offscreen platform unless the caller chose another.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
