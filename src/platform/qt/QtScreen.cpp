// Reads the primary screen's logical dpi and size, with 96 dpi and 1024 x 768 when there is none.
#include "platform/qt/QtScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace zarvel {

namespace {
const QScreen* Primary() { return QGuiApplication::primaryScreen(); }
} // namespace

int QtScreen::LogicalDpiX() const { return Primary() ? static_cast<int>(Primary()->logicalDotsPerInchX()) : 96; }
int QtScreen::LogicalDpiY() const { return Primary() ? static_cast<int>(Primary()->logicalDotsPerInchY()) : 96; }
int QtScreen::WidthPixels() const { return Primary() ? Primary()->size().width() : 1024; }
int QtScreen::HeightPixels() const { return Primary() ? Primary()->size().height() : 768; }

} // namespace zarvel
