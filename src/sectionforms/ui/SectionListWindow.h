// The window of a table-based section (rolled, hollow or British profile): a list of the table's
// rows, series buttons where the family has more than one series, the section's sketch and its
// dimensions, properties and resistances after every recalculation.
#pragma once

#include "sectionforms/SectionWindowSpecs.h"

#include <QDialog>

#include <functional>
#include <string>
#include <unordered_map>

class QComboBox;
class QLabel;

namespace zarvel {

class MainForm;
struct Model;

// One window of the family. Every pick, series button and turn is stored at once and recalculated;
// OK and the close box only close the window, which then deletes itself. The list, the options
// and the labels are written from the model by ShowModel, never through their own handlers.
class SectionListWindow : public QDialog {
    Q_OBJECT
public:
    SectionListWindow(const SectionWindowSpec& spec, Model& model, MainForm& mainForm,
                      std::function<void()> recalculate, int dpiX, int dpiY, QWidget* parent);
    ~SectionListWindow() override;

    const SectionWindowSpec& Spec() const { return spec_; }

    // The activation: makes the window's section type current, enables or disables the main
    // window's buckling controls, shows the sketch and recalculates.
    void Activate();
    // Writes the list, the series buttons and the labels from the model after a completed
    // recalculation of the window's section type; otherwise changes nothing.
    void ShowModel();

    QWidget* Control(const std::string& name) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillList();
    void ShowSketch();
    void ChooseListEntry(int position);
    void ChooseSeries(int16_t series);
    void Turn();
    void ShowRadiusHint(const QPoint& atInLabel);
    void HideRadiusHint();

    const SectionWindowSpec& spec_;
    Model& model_;
    MainForm& mainForm_;
    std::function<void()> recalculate_;
    std::unordered_map<std::string, QWidget*> controls_;
    QComboBox* list_ = nullptr;
    int listedSeries_ = -1;  // the series whose rows the list holds
    int dpiX_ = 96;
    int dpiY_ = 96;
};

} // namespace zarvel
