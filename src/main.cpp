#include "app/ui/FrmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zarvel EC3");
    zarvel::FrmMain window;
    window.show();
    return QApplication::exec();
}
