// Benchmark of the main window's keystroke path on the largest case (five spans, full load
// windows, pattern loading, IPE 600 with lateral-torsional buckling): a new length typed into the
// first span box and Return pressed, until the window has been recalculated and repainted.
#include "../LargestCase.h"
#include "../QtBenchmarkMain.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MainWindowHandlers.h"
#include "platform/testing/FixedScreen.h"
#include "platform/testing/RecordingHelpViewer.h"
#include "platform/testing/RecordingShell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace zarvel;
using namespace zarvel::bench;

void Key(QWidget* widget, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

void BM_KeystrokeToRedrawnWindowLargestCase(benchmark::State& state)
{
    SilentMessageBox messages;
    auto model = LargestCase(messages);
    FixedScreen screen{96};
    RecordingHelpViewer help;
    RecordingShell shell;
    FrmMain form(*model, FrmMainServices{screen, help, shell, messages, ZARVEL_BIN_DIR});
    MainWindowHandlers handlers(form, *model, messages, shell);
    handlers.ShowBeam();
    handlers.ShowSteelGrade();
    form.Start();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    if (form.windowHandle() != nullptr) form.windowHandle()->requestActivate();
    QApplication::processEvents();
    auto* box = form.findChild<QLineEdit*>("Txtfelt_0");
    if (box == nullptr || !model->appState.ResultsValid) {
        state.SkipWithError(("the largest case did not calculate: " + messages.last).c_str());
        return;
    }
    bool longer = false;
    for (auto _ : state) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        const QString length = longer ? "6.5" : "6";
        for (const QChar c : length) Key(box, 0, QString(c));
        Key(box, Qt::Key_Return); // on to the next box: the span length is taken and the beam recalculated
        QApplication::processEvents(); // the repaint of what changed
        longer = !longer;
    }
    state.counters["combinations"] = model->analysisResults.LoadCaseCount;
    if (!model->appState.ResultsValid) state.SkipWithError(("recalculation stopped: " + messages.last).c_str());
}
BENCHMARK(BM_KeystrokeToRedrawnWindowLargestCase)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

// The main window on the offscreen platform unless the caller chose another.
int main(int argc, char** argv) { return zarvel::bench::RunQtBenchmarks(argc, argv); }
