// Benchmark of the printed report of the largest case (five spans, full load tables, pattern
// loading, lateral-torsional buckling) written to a PDF file, detailed page included.
#include "../LargestCase.h"
#include "../QtBenchmarkMain.h"
#include "platform/qt/QtPrinter.h"
#include "report/PrintReport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace zarvel;
using namespace zarvel::bench;

void BM_PrintLargestCaseToPdf(benchmark::State& state)
{
    SilentMessageBox messages;
    auto model = RecalculatedLargestCase(messages, state);
    if (model == nullptr) return;
    model->appState.ReportMode = "max2";
    const QString path = QDir::temp().filePath(QString("zarvel-bench-report-%1.pdf").arg(QCoreApplication::applicationPid()));
    for (auto _ : state) {
        auto printer = QtPrinter::PdfFile(path);
        if (RunPrintJob(*printer, *model, {"31.12.2026", "12:00:00"}, messages) != PrintOutcome::Printed) {
            state.SkipWithError(("printing failed: " + messages.last).c_str());
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
    QFile::remove(path);
}
BENCHMARK(BM_PrintLargestCaseToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// The printer needs a running application for its fonts; no window is shown.
int main(int argc, char** argv) { return zarvel::bench::RunQtBenchmarks(argc, argv); }
