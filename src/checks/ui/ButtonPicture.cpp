// Renders a drawing into a button's icon at the screen's resolution.
#include "checks/ui/ButtonPicture.h"

#include "platform/qt/QtImageSurface.h"

#include <QPixmap>
#include <QPushButton>

namespace zarvel {

namespace {

// Gives a drawing callback an off-screen image to draw on and turns the finished image into the
// button's icon.
class IconSurface : public QtImageSurface {
public:
    IconSurface(QSize size, double devicePixelRatio, int logicalDpi) : QtImageSurface(size.width(), size.height())
    {
        SetResolution(devicePixelRatio, logicalDpi);
        ResizeImage(size.width(), size.height());
    }
};

} // namespace

void SetButtonPicture(QPushButton* button, const std::function<void(DrawingSurface&)>& draw)
{
    if (button == nullptr) return;
    const QSize size = button->size() - QSize(8, 8);
    // A button of 8 pixels or less either way leaves no room and keeps the icon it has; one of 40
    // x 30 gets a 32 x 22 picture.
    if (size.width() <= 0 || size.height() <= 0) return;
    IconSurface surface(size, button->devicePixelRatioF(), button->logicalDpiX());
    draw(surface);
    button->setIcon(QPixmap::fromImage(surface.Image()));
    button->setIconSize(size);
}

} // namespace zarvel
