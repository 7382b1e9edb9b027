// The window of valid moment diagrams: the catalogue of diagram shapes for which the buckling
// check finds its C factors, with the explanation in the user's language.
#pragma once

#include <QDialog>

#include <string>
#include <unordered_map>

namespace zarvel {

class DrawingSurface;

// Half the main window wide and 0.8 of it high, laid out when created; the picture is drawn each
// time the window is shown. It reads nothing of the project but the language.
class FrmMomAcc : public QDialog {
    Q_OBJECT
public:
    FrmMomAcc(std::string languageCode, int dpiX, int dpiY, double mainWidth, double mainHeight,
              QWidget* parent = nullptr);

    QWidget* Control(const std::string& name) const;
    DrawingSurface* Picture() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string languageCode_;
    std::unordered_map<std::string, QWidget*> widgets_;
};

} // namespace zarvel
