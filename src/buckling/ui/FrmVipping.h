// The lateral-torsional buckling window: restraints, continuous restraint and buckling-length
// factor per span and flange, typed C factors, and for all spans the load level and the moment of
// the check. Every accepted change is stored at once and recalculated.
#pragma once

#include "buckling/BucklingInput.h"
#include "buckling/BucklingWindowLayout.h"
#include "model/Model.h"
#include "platform/qt/FocusReturn.h"

#include <QDialog>

#include <functional>
#include <string>
#include <unordered_map>

class QLineEdit;
class QWidget;

namespace zarvel {

class DrawingSurface;
class MainForm;
class MessageBox;

// What the buckling window needs of the main window and the platform.
struct FrmVippingServices {
    MainForm& mainForm;                 // the load-level pictures and labels, the buckling command
    std::function<void()> recalculate;  // the main window's recalculation
    std::function<DrawingSurface*(const std::string&)> mainPicture;  // the stability sketch "Picbuck"
    MessageBox& messages;
    int dpiX = 96;
    int dpiY = 96;
    double mainWidth = 15360;   // the main window's size in twips
    double mainHeight = 10800;
};

// Laid out once, when created, from the main window's size; create it afresh for every opening.
// Its first showing selects span 1.
class FrmVipping : public QDialog {
    Q_OBJECT
public:
    FrmVipping(Model& model, FrmVippingServices services, QWidget* parent = nullptr);
    ~FrmVipping() override;

    int CurrentSpan() const { return currentSpan_; }
    QWidget* Control(const std::string& name) const;
    DrawingSurface* Picture(const std::string& name) const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void Load();
    void Connect();
    void Activate();

    // Handlers.
    void ChooseSpan(int index);
    void ChooseRestraints(LtbFlange flange, int index);
    void PressNoBuckling(LtbFlange flange);
    void ChooseK(LtbFlange flange, int option);
    void ChooseTypedK(LtbFlange flange);
    bool LeaveKBox(LtbFlange flange);
    bool LeaveCBox(LtbFlange flange, int box);
    void PressEnterInCBox(LtbFlange flange, int box);
    void ClickManualC();
    void ChooseLoadLevel(int16_t level);
    bool LeaveDistanceBox();
    void ChooseMomentOption(int index);
    void ShowHelpPicture(const std::string& name);
    void HideHelpPicture(const std::string& name);

    // Recurring steps.
    void RedrawSketch(bool typedTopK = false);
    void RefreshResults();
    void ShowResultTable(const LtbResultTable& table);
    void ShowExplanation();
    void UpdateLoadLevelControls();
    void ShowFlangeValues(LtbFlange flange, bool shown);
    void ShowMainLoadLevelPicture(int16_t level);
    void ShowMainDistance();
    void Recalculate();

    // Widgets and their states.
    template <class T>
    T* Find(const std::string& name) const;
    void SetCaption(const std::string& name, const std::string& text);
    void SetText(const std::string& name, const std::string& text);
    void SetEnabled(const std::string& name, bool enabled);
    void SetVisible(const std::string& name, bool visible);
    void SetBoxColor(QLineEdit* box, bool green);
    void SetListQuietly(LtbFlange flange, int index);
    // Selects an option; runs its handler (through its click) only when it was not selected.
    void SelectOption(const std::string& name);
    static std::string Flange(LtbFlange flange) { return flange == LtbFlange::Bottom ? "bot" : "top"; }
    static std::string ListName(LtbFlange flange) { return flange == LtbFlange::Bottom ? "Cbo_bot" : "cbo_top"; }
    bool& Suppress(LtbFlange flange)
    {
        return flange == LtbFlange::Bottom ? suppressBottomListClick_ : suppressTopListClick_;
    }
    std::string Format(double value, const char* pattern) const;
    // Leaves the box that has the focus as a real leave does; false when it refuses its value.
    bool LeaveFocusedBox();
    bool LeaveBox(QLineEdit* box);

    Model& model_;
    FrmVippingServices services_;
    WindowLayout layout_;
    std::unordered_map<std::string, QWidget*> widgets_;
    int currentSpan_ = 1;
    bool activated_ = false;
    bool closing_ = false;
    bool suppressTopListClick_ = false;
    bool suppressBottomListClick_ = false;
    int initialWidth_ = 0;   // pixels, the window's width when it was activated
    int loadedWidth_ = 0;    // pixels, the window's width when it was laid out
    FocusReturn focusReturn_{this};
};

} // namespace zarvel
