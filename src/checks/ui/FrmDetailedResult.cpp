// Builds the detailed-result window from its layout, writes the page of the chosen span and puts
// the section's sketch on the section picture button.
#include "checks/ui/FrmDetailedResult.h"

#include "checks/DetailedResultPage.h"
#include "checks/DetailedSection.h"
#include "checks/ResultWindowLayouts.h"
#include "checks/ui/ButtonPicture.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/WindowBuilder.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>

namespace zarvel {

namespace {

// Shows the code check of one span at a time; the chosen span lives in the model, so it outlasts
// the window. The constructor builds the controls from the layout and connects them, and the first
// showing brings the stored span into range and displays it. Later choices run through ChooseSpan,
// which stores the span before it draws. Controls are looked up by name, and one that is absent or
// of another type is passed over.
QString ToQ(const std::string& text) { return QString::fromStdString(text); }

} // namespace

FrmDetailedResult::FrmDetailedResult(Model& model, double mainWidth, double mainHeight, int dpiX, int dpiY,
                                     bool sectionWindowAvailable, QWidget* parent)
    : QDialog(parent), model_(model)
{
    setObjectName("frm_Zarvel_EC3_detailedresult");
    const bool norwegian = model_.designSettings.LanguageCode == "Nor";
    setWindowTitle(norwegian ? "Detaljerte resultater" : "Detailed results");

    const WindowBuilder builder(this, dpiX, dpiY, ResultWindowFont);
    const ControlLayout layout = LayoutDetailedResultWindow(mainWidth, mainHeight, builder.TextHeightRule());
    // Layout and window size must be given the same main-window measures, or the fixed frame no
    // longer matches the controls placed in it.
    const WindowSizeTwips size = DetailedResultWindowSize(mainWidth, mainHeight);
    setFixedSize(builder.ToPixels({0, 0, size.width, size.height}).size());
    controls_ = builder.Build(layout);

    page_ = qobject_cast<QtDrawingWidget*>(Control("Pic_detailed"));
    profile_ = qobject_cast<FrameBox*>(Control("Fra_profil"));
    if (auto* frame = qobject_cast<FrameBox*>(Control("Fra_spandet"))) frame->setTitle(norwegian ? "Felt nr." : "Span no.");
    if (profile_ != nullptr) profile_->setTitle(norwegian ? "Profil" : "Profile");
    if (auto* usage = qobject_cast<QAbstractButton*>(Control("Cmd_usagebeam"))) {
        SetButtonCaption(usage, norwegian ? "UF langs bjelke" : "Usage factors along beam");
        connect(usage, &QAbstractButton::clicked, this, [this] { ShowUsageTable(); });
    }
    for (int i = 0; i < MaxSpans; ++i) {
        if (auto* option = qobject_cast<QAbstractButton*>(Control(ArrayName("Optspandet", i)))) {
            option->setFocusPolicy(Qt::ClickFocus);
            connect(option, &QAbstractButton::clicked, this, [this, i] { ChooseSpan(i); });
        }
    }
    if (auto* ok = qobject_cast<QAbstractButton*>(Control("Cmd_ok"))) {
        connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
    }
    if (auto* picture = qobject_cast<QAbstractButton*>(Control("cmd_pic1a"))) {
        picture->setEnabled(sectionWindowAvailable);
        // Ends the dialog with 2, which differs from QDialog's own Rejected (0) and Accepted (1),
        // so the caller can tell this button from OK.
        connect(picture, &QAbstractButton::clicked, this, [this] { done(ReopenResult); });
    }
    DrawSectionPicture();
}

QWidget* FrmDetailedResult::Control(const std::string& name) const
{
    const auto it = controls_.find(name);
    return it != controls_.end() ? it->second : nullptr;
}

void FrmDetailedResult::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Show events come again when a hidden window reappears; the flag keeps the start-up steps to
    // the first one.
    if (!activated_) {
        activated_ = true;
        Activate();
    }
}

void FrmDetailedResult::Activate()
{
    // A reference, so the correction below reaches the model: a stored span 5 on a beam of 3 spans
    // becomes 1.
    int16_t& span = model_.appState.CurrentDetailSpan;
    const int spans = model_.structureModel.SpanCount;
    if (span < 1 || span > spans) span = 1;
    ShowSpanOptions();
    if (auto* option = qobject_cast<QAbstractButton*>(Control(ArrayName("Optspandet", span - 1)))) {
        option->setChecked(true);
    }
    // The option's handler writes the profile caption and the page.
    ChooseSpan(span - 1);
}

void FrmDetailedResult::ShowSpanOptions()
{
    for (int i = 0; i < MaxSpans; ++i) {
        if (QWidget* option = Control(ArrayName("Optspandet", i))) option->setVisible(i < model_.structureModel.SpanCount);
    }
}

void FrmDetailedResult::ChooseSpan(int index)
{
    if (index < 0 || index >= MaxSpans) return;
    // Stored first, because the profile caption below is made from the model alone. Option index 2
    // is span 3: the usage call takes the number 3, the page call the index 2.
    model_.appState.CurrentDetailSpan = static_cast<int16_t>(index + 1);
    if (page_ != nullptr) ShowUsageAlongBeam(*page_, model_, index + 1);
    ShowSpanOptions();
    if (profile_ != nullptr) profile_->setTitle(ToQ(DetailedProfileDescription(model_)));
    if (page_ != nullptr) ShowDetailedResultPage(*page_, model_, index);
}

void FrmDetailedResult::ShowUsageTable()
{
    if (page_ != nullptr) ShowUsageAlongBeam(*page_, model_, model_.appState.CurrentDetailSpan);
}

void FrmDetailedResult::DrawSectionPicture()
{
    // The picture takes its size from the button, so the controls must be built before this runs.
    // A failed cast passes null, which SetButtonPicture ignores.
    SetButtonPicture(qobject_cast<QPushButton*>(Control("cmd_pic1a")),
                     [this](DrawingSurface& surface) { ShowDetailedSectionPicture(surface, model_); });
}

} // namespace zarvel
