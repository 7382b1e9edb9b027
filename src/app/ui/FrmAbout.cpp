// Builds the About window's labels and pictures and opens its links with the desktop's browser or
// mail program, telling the user when none could be started.
#include "app/ui/FrmAbout.h"

#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/qt/QtDrawingWidget.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace zarvel {

namespace {

void SetTextColor(QWidget* widget, Color color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    widget->setPalette(palette);
}

// The program's mark: an I section in the accent colour.
void DrawSectionMark(DrawingSurface& surface, Color color)
{
    surface.SetScale(0, 100, 100, 0);
    surface.Clear();
    surface.Box(15, 88, 85, 76, color, true);
    surface.Box(44, 76, 56, 24, color, true);
    surface.Box(15, 24, 85, 12, color, true);
}

// The close picture: a framed "OK".
void DrawClosePicture(DrawingSurface& surface, Color color)
{
    surface.SetScale(0, 0, 100, 100);
    surface.Clear();
    surface.SetDrawWidth(2);
    surface.Box(4, 6, 96, 94, color, false);
    FontSpec font;
    font.size = 10;
    font.bold = true;
    surface.SetFont(font);
    surface.SetForeColor(color);
    surface.SetCurrentPoint(50 - surface.TextWidth("OK") / 2, 50 - surface.TextHeight("OK") / 2);
    surface.Print("OK");
}

} // namespace

FrmAbout::FrmAbout(const AboutTexts& texts, Color themeColor, Shell& shell, MessageBox& messageBox, QWidget* parent)
    : QDialog(parent), shell_(shell), messageBox_(messageBox)
{
    setObjectName("frmAbout");
    setWindowTitle(QString::fromStdString(texts.windowCaption));
    setFixedSize(440, 250);
    setMouseTracking(true);

    auto* mark = new QtDrawingWidget(this);
    mark->setObjectName("Picture1");
    mark->setGeometry(20, 20, 80, 80);
    DrawSectionMark(*mark, themeColor);

    QLabel* title = AddLabel("ab1", texts.titleLine, QRect(120, 18, 300, 26));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    title->setFont(titleFont);
    SetTextColor(title, themeColor);
    AddLabel("ab2", texts.versionLine, QRect(120, 52, 300, 20));
    AddLabel("ab3", texts.basisLine, QRect(120, 74, 300, 20));
    AddLabel("ab4", texts.makerLine, QRect(120, 106, 300, 20));
    web_ = AddLabel("ab5", MakerWebAddress, QRect(120, 142, 300, 20));
    mail_ = AddLabel("ab6", MakerEmailAddress, QRect(120, 166, 300, 20));
    for (QLabel* link : {web_, mail_}) {
        SetTextColor(link, themeColor);
        link->setCursor(Qt::PointingHandCursor);
    }

    auto* closePicture = new QtDrawingWidget(this);
    closePicture->setObjectName("Picture5");
    closePicture->setGeometry(350, 200, 70, 32);
    closePicture->setCursor(Qt::PointingHandCursor);
    DrawClosePicture(*closePicture, themeColor);
    connect(closePicture, &QtDrawingWidget::clicked, this, &QDialog::accept);
    closePicture_ = closePicture;
}

QLabel* FrmAbout::AddLabel(const char* name, const std::string& text, QRect geometry)
{
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setMouseTracking(true);
    label->installEventFilter(this);
    return label;
}

void FrmAbout::SetLinkUnderline(QLabel* link, bool underline)
{
    QFont font = link->font();
    font.setUnderline(underline);
    link->setFont(font);
}

void FrmAbout::OpenLink(const std::string& target)
{
    if (!shell_.Open(target)) messageBox_.Show("Zarvel EC3", BrowserErrorText, MessageIcon::Exclamation);
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && (watched == web_ || watched == mail_)) {
        SetLinkUnderline(static_cast<QLabel*>(watched), true);
        return true;  // not on to the window, whose mouse move removes the underline
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const QString name = watched->objectName();
        if (watched == web_) {
            OpenLink(MakerWebAddress);
            return true;
        }
        if (watched == mail_) {
            OpenLink(std::string("mailto:") + MakerEmailAddress);
            return true;
        }
        if (name == "ab1" || name == "ab2" || name == "ab3") {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAbout::mouseMoveEvent(QMouseEvent* event)
{
    SetLinkUnderline(web_, false);
    SetLinkUnderline(mail_, false);
    QDialog::mouseMoveEvent(event);
}

} // namespace zarvel
