#include "app/ui/FrmMain.h"

namespace zarvel {

FrmMain::FrmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle("Zarvel EC3");
    resize(1024, 720);
}

} // namespace zarvel
