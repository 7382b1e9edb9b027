// The input handlers of the main window that hand each change to the beam input and run the
// recalculation after an accepted one.
#pragma once

#include "app/beam/SpansAndSupports.h"
#include "model/Model.h"
#include "platform/qt/FocusReturn.h"

#include <QObject>

#include <functional>
#include <memory>

#include <string>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zarvel {

class FrmMain;
class LoadWindows;
class MainForm;
class MessageBox;
class Shell;

// The input handlers of the main window: span count and lengths, end supports, the design and
// combination options, the steel grade and yield strength, the Enter and Tab chains of the text
// boxes and the commands of the menus. Each handler hands the change to the beam input, and after
// an accepted change runs the window's recalculation. A refused box shows its message, stays green
// and gets the focus back once the message is gone; the model keeps its previous value.
//
// Destroy it before the window (declare it after the window), so that no handler runs while the
// window takes its controls down.
class MainWindowHandlers : public QObject {
    Q_OBJECT
public:
    MainWindowHandlers(FrmMain& form, Model& model, MessageBox& messages, Shell& shell);
    ~MainWindowHandlers() override;

    // Shows the beam of the model: the span-count option, the span boxes, the support buttons and
    // lists. For the start of the program and after a project is opened.
    void ShowBeam();
    // Fills the steel-grade list from the grade table, selects the current grade and shows the
    // yield strength; the box takes a typed strength only with the last entry.
    void ShowSteelGrade();
    // The buckling controls for the check switched on or off: load-level picture and distance,
    // moment option labels, the not-applicable labels and the stability sketch.
    void ShowBucklingOption(bool ticked);

    // Opens the section window of the current type (the detailed-result window's section
    // picture button); without it, or for a type without a window, that button is disabled.
    std::function<void()> ShowSectionForm;

    // The three load-input windows, built hidden with the handlers.
    LoadWindows& Loads() { return *loadWindows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    void WatchBoxes();
    void RunRecalculation();
    void OpenDetailedResults();
    void OpenStiffenerWindow();
    void WaitWhileModalWindowOpen();

    // Span boxes between the window and the beam input.
    SpanFields ReadSpanFields() const;
    void WriteSpanFields(const SpanFields& fields);
    QLineEdit* SpanBox(int index) const;
    int SpanBoxIndex(QObject* watched) const;

    void ChooseSpanCount(int index);
    void LeaveSpanBox(int index);
    void ChooseSupport(bool start, int listIndex);
    void ShowSupportList(bool start);
    void PlaceSupportControls(const SupportButtonPlaces& buttons);
    void RedrawSpanSketch();
    void RedrawStabilitySketch(float bottomFlangeY);
    void ChooseSteelGrade(int listIndex);
    void LeaveYieldStrengthBox();
    void ShowCombinationExpressions();
    void ShowSetupWindow();
    void LeaveNameBox(QLineEdit* box, std::string& name);

    // Focus and colour of the text boxes.
    void EnterBox(QLineEdit* box);
    void SetBoxColor(QLineEdit* box, uint32_t color);
    bool HandleKey(QObject* watched, const QKeyEvent& event);
    bool HandleSpanCountKey(int option, const QKeyEvent& event);

    FrmMain& form_;
    Model& model_;
    MessageBox& messages_;
    Shell& shell_;
    // The box that is getting the focus back after a refusal: boxes that the focus only passes on
    // its way there are not checked.
    FocusReturn focusReturn_{this};
    // The window's recalculation before these handlers added their step; given back at the end.
    std::unique_ptr<LoadWindows> loadWindows_;
};

} // namespace zarvel
