// The window of a section given by its dimensions or properties (welded I, welded boxes, HSQ beams,
// circular tube, general profile): fields that are judged when they are left, options, the sketch
// and the section's properties and resistances after every recalculation.
#pragma once

#include "sectionforms/DimensionWindowSpecs.h"
#include "platform/qt/FocusReturn.h"
#include "sectionforms/ui/SectionWindow.h"


#include <functional>

class QLineEdit;

namespace zarvel {

class MessageBox;

// One window of the family. A field left with an accepted value stores it and recalculates; a
// refused or unreadable one shows its message and takes the focus back, and the model keeps the
// previous value. A value that passes its field's rule but gives a section that the section
// calculation refuses (flanges deeper than the section, webs that cross) is taken back, with the
// previous section. OK and the close box only close the window.
class DimensionWindow : public SectionWindow {
    Q_OBJECT
public:
    DimensionWindow(const DimensionWindowSpec& spec, Model& model, MainForm& mainForm, MessageBox& messages,
                    std::function<void()> recalculate, int dpiX, int dpiY, QWidget* parent);
    ~DimensionWindow() override;

    const DimensionWindowSpec& Spec() const { return spec_; }

    void Activate() override;
    // The fields, the options and the labels.
    void ShowModel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box only closes: the field being edited is not judged.
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* Field(const std::string& name) const;
    bool IsField(QObject* watched) const;
    void EnterField(QLineEdit* field);
    // Returns whether the value was accepted.
    bool LeaveField(QLineEdit* field);
    void ChooseOption(const std::string& control);
    void Ok();
    void ShowExplanation();
    void HideExplanation();
    void DrawPictures();
    void SetTabOrder();

    const DimensionWindowSpec& spec_;
    MessageBox& messages_;
    FocusReturn focusReturn_{this};
    bool leaving_ = false;
    bool closing_ = false;
};

} // namespace zarvel
