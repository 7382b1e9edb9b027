// Walks every shown control of the started main window and checks that it can be read: inside its
// frame and clear of the frame's lines and caption, clear of its neighbours, and a whole line high.
// The program's resolution is the platform's: ctest runs this at 96 dpi and again at a logical
// 120 dpi (QT_ENABLE_HIGHDPI_SCALING=0, QT_FONT_DPI=120). ZARVEL_SCREENSHOTS=<folder> saves the
// window of every case as a PNG there.

#include "app/ui/StartedProgram.h"
#include "platform/ui/LayoutWalk.h"

#include <QCheckBox>
#include <QDir>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace zarvel {
namespace {

struct WalkCase {
    int spans;
    bool buckling;
};

class MainWindowLayout : public ::testing::TestWithParam<WalkCase> {};

TEST_P(MainWindowLayout, EveryShownControlIsInsideItsFrameClearOfItsNeighboursAndALineHigh)
{
    // Under QT_FONT_DPI the platform must report the resolution asked for.
    if (const char* fontDpi = std::getenv("QT_FONT_DPI")) {
        ASSERT_EQ(QApplication::primaryScreen()->logicalDotsPerInchY(), std::atof(fontDpi));
    }
    const WalkCase c = GetParam();
    StartedProgram program(StartedProgram::Resolution::Platform);
    program.Start();
    program.Find<QRadioButton>("Optfelt_" + std::to_string(c.spans - 1))->click();
    if (c.buckling) program.Find<QCheckBox>("Check_vipping")->click();
    QApplication::processEvents();
    ASSERT_EQ(program.model->structureModel.SpanCount, c.spans);

    if (const char* folder = std::getenv("ZARVEL_SCREENSHOTS")) {
        const int dpi = program.form->DpiY();
        const QString file = QString("main_%1dpi_%2spans%3.png").arg(dpi).arg(c.spans).arg(c.buckling ? "_buckling" : "");
        program.form->grab().save(QDir(folder).filePath(file));
    }
    const FrmMain& form = *program.form;
    const std::vector<std::string> findings = WalkControls(
        form, [&form](const std::string& name) -> const QObject* { return form.Control(name); }, form.centralWidget());
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings at " << form.DpiY() << " dpi:" << Findings(findings);
}

INSTANTIATE_TEST_SUITE_P(SpansAndBuckling, MainWindowLayout,
                         ::testing::Values(WalkCase{2, false}, WalkCase{2, true}, WalkCase{5, false},
                                           WalkCase{5, true}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                             return std::to_string(info.param.spans) + "Spans" +
                                    (info.param.buckling ? "WithBuckling" : "");
                         });

} // namespace
} // namespace zarvel
