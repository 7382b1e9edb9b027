// The window of a table-based section (rolled, hollow or British profile): a list of the table's
// rows, series buttons where the family has more than one series, the section's sketch and its
// dimensions, properties and resistances after every recalculation.
#pragma once

#include "sectionforms/SectionWindowSpecs.h"
#include "sectionforms/ui/SectionWindow.h"

#include <functional>

class QComboBox;

namespace zarvel {

// One window of the family. Every pick, series button and turn is stored at once and recalculated;
// OK and the close box only close the window. The list, the options and the labels are written
// from the model by ShowModel, never through their own handlers.
class SectionListWindow : public SectionWindow {
    Q_OBJECT
public:
    SectionListWindow(const SectionWindowSpec& spec, Model& model, MainForm& mainForm,
                      std::function<void()> recalculate, int dpiX, int dpiY, QWidget* parent);
    ~SectionListWindow() override;

    const SectionWindowSpec& Spec() const { return spec_; }

    void Activate() override;
    // The list, the series buttons and the labels.
    void ShowModel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList();
    void ShowSketch();
    void ChooseListEntry(int position);
    void ChooseSeries(int16_t series);
    void Turn();
    void ShowRadiusHint(const QPoint& atInLabel);
    void HideRadiusHint();

    const SectionWindowSpec& spec_;
    QComboBox* list_ = nullptr;
    int listedSeries_ = -1;  // the series whose rows the list holds
};

} // namespace zarvel
