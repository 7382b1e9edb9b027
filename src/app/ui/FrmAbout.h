// The About window: program title, version, design basis, maker's line and the web and e-mail links.
#pragma once

#include "app/captions/HelpAndAbout.h"
#include "platform/DrawingSurface.h"

#include <QDialog>

class QLabel;

namespace zarvel {

class MessageBox;
class Shell;

// The About window: program title, version, design basis, maker's line and two links (web site
// and e-mail) that open with the desktop's browser or mail program.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(const AboutTexts& texts, Color themeColor, Shell& shell, MessageBox& messageBox,
             QWidget* parent = nullptr);

    // Opens a link; when no handler could be started the user is told so, the window stays open.
    void OpenLink(const std::string& target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* AddLabel(const char* name, const std::string& text, QRect geometry);
    void SetLinkUnderline(QLabel* link, bool underline);

    Shell& shell_;
    MessageBox& messageBox_;
    QLabel* web_ = nullptr;
    QLabel* mail_ = nullptr;
    QWidget* closePicture_ = nullptr;
};

} // namespace zarvel
