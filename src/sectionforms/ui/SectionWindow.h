// What every section window shares, whether it lists a profile table or takes dimensions: its
// section type, its controls built by name from a twips layout, the main window's buckling
// controls that its activation enables for an open section, and no Cancel.
#pragma once

#include "layout/ControlLayout.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace zarvel {

class MainForm;
struct Model;

// A section window of the main window. OK and the close box only close it; it then deletes itself.
// The window never reads its start values itself: ShowModel writes its fields and labels from the
// model after every completed recalculation of its type.
class SectionWindow : public QDialog {
    Q_OBJECT
public:
    SectionWindow(int16_t sectionType, bool besideMainWindow, Model& model, MainForm& mainForm,
                  std::function<void()> recalculate, int dpiX, int dpiY, QWidget* parent);

    int16_t SectionType() const { return sectionType_; }
    // The British windows stay open beside the main window when its menu opens them.
    bool OpensBesideMainWindow() const { return besideMainWindow_; }

    // The activation: makes the window's section type current, enables or disables the main
    // window's buckling controls, shows the sketch and recalculates.
    virtual void Activate() = 0;
    // Writes the window from the model after a completed recalculation of its section type;
    // otherwise changes nothing.
    virtual void ShowModel() = 0;

    QWidget* Control(const std::string& name) const;

protected:
    // The load step: `place` lays out the design layout (whose text lines already have their
    // height at this dpi) and returns the window's inner size; the controls are then built, each
    // at least a text line high, and the window takes that size.
    void BuildControls(ControlLayout layout, const std::function<TwipsRect(ControlLayout&)>& place);
    // Fra_lat_tor and Check_vipping of the main window: enabled for an open section, disabled for
    // a closed one. The check box's tick is not touched.
    void EnableBucklingControls(bool openSection);
    int TwipsToPixelsX(double twips) const;
    int TwipsToPixelsY(double twips) const;

    void keyPressEvent(QKeyEvent* event) override;

    Model& model_;
    MainForm& mainForm_;
    std::function<void()> recalculate_;

private:
    int16_t sectionType_;
    bool besideMainWindow_;
    int dpiX_;
    int dpiY_;
    std::unordered_map<std::string, QWidget*> controls_;
};

} // namespace zarvel
