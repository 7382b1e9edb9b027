// The design settings window as the computing code sees it: the controls it writes, what it asks
// of the main window, and its steps (filling, activation) and handlers (annex, classes, psi0,
// steel grade, fields, OK, Save).
#pragma once

#include "files/DefaultsFile.h"
#include "model/Model.h"
#include "platform/MessageBox.h"

#include <functional>
#include <string>
#include <vector>

namespace zarvel {

// The settings window's controls, reached by their object names. Selecting an entry or an option
// from here runs no handler: the window's steps call the handlers themselves where they rely on
// them.
class SetupForm {
public:
    virtual ~SetupForm() = default;
    virtual void SetText(const std::string& control, const std::string& text) = 0;
    virtual void SetVisible(const std::string& control, bool visible) = 0;
    virtual void SetEnabled(const std::string& control, bool enabled) = 0;
    virtual void SetListItems(const std::string& control, const std::vector<std::string>& items) = 0;
    // Selects entry `index` of a list (-1: none).
    virtual void SetListIndex(const std::string& control, int index) = 0;
    // Selects an option button (and so clears the others of its group).
    virtual void SetChecked(const std::string& control) = 0;
};

// What the settings window asks of the main window.
struct SetupHost {
    std::function<void()> recalculate;
    // Selects the grade in the main window's own grade list; when that changes its selection, the
    // main window's grade handler runs.
    std::function<void(int gradeIndex)> selectMainSteelGrade;
    // Shows the main window's language frame Fra_language with Cmd_eng and Cmd_nor.
    std::function<void()> showLanguageButtons;
};

// The window's steps and handlers. Every accepted change is stored at once and recalculated, so
// the main window shows it while the settings window is open; there is no Cancel. A refused value
// changes nothing in the model.
class SetupWindow {
public:
    SetupWindow(Model& model, SetupForm& form, SetupHost host, MessageBox& messages);

    // Load step: fills the annex, psi0 and grade lists and selects the stored grade (which runs
    // the grade handler). The window sizes and lays itself out before.
    void Load();
    // Activation step: captions by language, the stored annex (running its handler), the factors
    // of the annex or of the user, the psi0 entries, the class of the annex, the twelve user
    // factors, the grade, the yield strength and the elastic modulus.
    void Activate();

    // The user's choices. An index outside its list does nothing.
    void ChooseAnnex(int index);
    void ChooseNorwayClass(int16_t classValue);   // 1: class 1, 2: classes 2 to 4
    void ChooseSharedClass(int16_t classValue);   // 1 to 3, for Sweden, Finland or Denmark
    void ChoosePsi0(int which, int index);        // which 1: Q1, 2: Q2
    void ChooseSteelGrade(int index);

    // Leaving a field with its text: the field shows the returned text; accepted values are
    // stored and recalculated, refused ones keep the focus (the window puts it back).
    struct LeaveOutcome {
        bool accepted = false;
        std::string text;
    };
    LeaveOutcome LeaveField(const std::string& control, const std::string& text);
    // The field that Enter moves to from `control`; "" where Enter leaves the focus where it is.
    static std::string NextOnEnter(const std::string& control);
    // The fields that take typing: eta and the partial factors only under "Use", the yield
    // strength only with the typed-strength grade.
    bool FieldEditable(const std::string& control) const;
    // The psi0 table window that the psi0 button opens under an annex; "" under "Use" (whose
    // settings hide the button) and for a code that is no annex.
    static std::string Psi0TableWindow(const std::string& annexCode);

    // OK: the language buttons of the main window under the Norwegian annex, then a recalculation.
    // The window closes afterwards.
    void Ok();
    // Save: writes the settings as the user's defaults file. Returns whether it was written (a
    // failure has been reported); nothing is recalculated.
    bool Save(const DefaultsLocations& where);

private:
    void Recalculate();
    void ShowFactorsOfAnnex();
    void ShowClassFactor(const std::string& labelName, const std::string& labelValue, float factor);
    void SelectAnnexClass();

    Model& model_;
    SetupForm& form_;
    SetupHost host_;
    MessageBox& messages_;
    bool yieldEditable_ = false;
};

} // namespace zarvel
