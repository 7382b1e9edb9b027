// Offscreen tests of the result grid and the combination windows as the user opens them from the
// main window of the started program: what they show against the model and by hand, scrolling,
// the button of the grid after a run that stops, and where the controls stand in their windows.
#include "app/ui/StartedProgram.h"
#include "graphics/ResultGrid.h"
#include "graphics/ui/FrmCombination.h"
#include "graphics/ui/FrmResultGrid.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtDrawingWidget.h"
#include "platform/qt/QtGrid.h"
#include "platform/ui/LayoutWalk.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace zarvel {
namespace {

// The program as started (two 5 m spans of HEA 200 on rollers, G 2 kN/m and Q1 4 kN/m, one total
// load case), recalculated and shown.
struct Program : StartedProgram {
    explicit Program(Resolution resolution = Resolution::Fixed96) : StartedProgram(resolution) { Start(); }

    void ClickRow(const char* listName, int row) const
    {
        auto* list = Find<QListWidget>(listName);
        const QPoint at = list->visualItemRect(list->item(row)).center();
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &click);
        }
        QApplication::processEvents();
    }

    // Clicks a main-window button and hands the modal window it opens to `inspect`; the window is
    // closed afterwards whatever `inspect` found. False when no modal window opened.
    bool OpenWith(const char* button, const std::function<void(QDialog&)>& inspect) const
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (window == nullptr) return;
            opened = true;
            inspect(*window);
            if (window->isVisible()) window->reject();
        });
        Find<QPushButton>(button)->click();
        QApplication::processEvents();
        return opened;
    }
};

// `inner` lies wholly inside `outer` (both in the same coordinates).
::testing::AssertionResult Inside(const QRect& inner, const QRect& outer)
{
    if (outer.contains(inner)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << inner.x() << ", " << inner.y() << ", " << inner.width() << " x "
                                         << inner.height() << ") outside (" << outer.x() << ", " << outer.y() << ", "
                                         << outer.width() << " x " << outer.height() << ")";
}

TEST(ResultGridWindow, TheButtonShowsEveryCellOfTheLastRunAndTheSupportValuesByHand)
{
    Program p;
    ASSERT_TRUE(p.model->appState.ResultsValid);
    ASSERT_TRUE(p.Find<QPushButton>("Cmd_grid_krefter")->isEnabled());
    const bool opened = p.OpenWith("Cmd_grid_krefter", [&](QDialog& window) {
        EXPECT_EQ(window.objectName(), "frm_Z_grid_mom_Shear_disp_comb");
        EXPECT_EQ(window.windowTitle(), "Results along the beam");
        auto* frame = window.findChild<FrameBox*>("FraMaxMin");
        auto* grid = window.findChild<QtGrid*>("Grid");
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(frame->title(), "Max. and Min. forces and deformations");

        // Every cell as the core fills it for this model (the texts do not depend on the width):
        // 2 spans of 11 rows, a spare row, 4 header rows.
        Model copy = *p.model;
        const GridContent expected = FillResultGrid(copy, 6500.0);
        ASSERT_EQ(grid->Body()->rowCount() + grid->Header()->rowCount(), 27);
        for (int row = 0; row < expected.RowCount(); ++row) {
            for (int column = 0; column < ResultGridColumns; ++column) {
                EXPECT_EQ(grid->CellText(row, column).toStdString(), expected.At(row, column).text)
                    << "row " << row << " column " << column;
            }
        }
        // q = 1.35 x 2 + 1.5 x 0.7 x 4 = 6.9 kN/m on both 5 m spans: M_B = qL^2/8 = 21.56 kNm hogging
        // at the end of span 1 and the start of span 2; R_A = 3qL/8 = 12.94 kN, R_B = 10qL/8 = 43.13 kN.
        EXPECT_EQ(grid->CellText(14, ColMomentMax), "21.6");
        EXPECT_EQ(grid->CellText(16, ColMomentMax), "21.6");
        EXPECT_EQ(grid->CellText(4, ColSupportForceMax), "12.9");
        EXPECT_EQ(grid->CellText(15, ColSupportForceMax), "43.1");
        EXPECT_EQ(grid->CellText(26, ColSupportForceMax), "12.9");
        EXPECT_EQ(grid->CellBackground(15, ColSupportForceMax), QColor(192, 192, 192));

        // The user scrolls half-way into span 1 (rows 4 to 14): its number follows the top row.
        grid->Body()->verticalScrollBar()->setValue(10 - ResultGridHeaderRows);
        QApplication::processEvents();
        ASSERT_EQ(grid->TopRow(), 10);
        EXPECT_EQ(grid->CellText(10, ColSpan), "1");
        EXPECT_EQ(grid->CellText(4, ColSpan), "1");
        EXPECT_EQ(grid->CellText(11, ColSpan), "");
        EXPECT_EQ(grid->CellText(16, ColSpan), "2");
        grid->Body()->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        EXPECT_EQ(grid->CellText(10, ColSpan), "");
        EXPECT_EQ(grid->CellText(4, ColSpan), "1");

        // The frame stands in the window, the grid in the frame, under its caption.
        EXPECT_TRUE(Inside(frame->geometry(), window.rect()));
        EXPECT_TRUE(Inside(grid->geometry(), frame->rect()));
        EXPECT_GE(grid->geometry().top(), frame->CaptionRect().bottom());
        // Every header text fits its (merged) cell, the grid line left out, with the cell's margins
        // of 3 px a side; a text without that room is cut short with an ellipsis.
        const QFontMetricsF metrics(grid->Header()->font());
        for (int row = 0; row < ResultGridHeaderRows; ++row) {
            for (int column = 0; column < ResultGridColumns; ++column) {
                const QString text = grid->CellText(row, column);
                if (text.trimmed().isEmpty()) continue;
                EXPECT_LE(metrics.horizontalAdvance(text) + 6, grid->CellRect(row, column).width())
                    << text.toStdString();
            }
        }
    });
    EXPECT_TRUE(opened);
}

TEST(ResultGridWindow, ARunThatStopsDisablesTheButtonAndTheWindowShowsNoOldValues)
{
    Program p;
    ASSERT_TRUE(p.Find<QPushButton>("Cmd_grid_krefter")->isEnabled());
    // Both ends free: the beam is unstable and the run stops.
    p.Find<QPushButton>("Cmd_start")->click();
    p.ClickRow("lst_opplegg_start", 0);
    p.Find<QPushButton>("Cmd_end")->click();
    p.ClickRow("lst_opplegg_end", 0);
    ASSERT_FALSE(p.model->appState.ResultsValid);
    EXPECT_FALSE(p.Find<QPushButton>("Cmd_grid_krefter")->isEnabled());

    // Even opened, the window lists the header and nothing of the run before.
    FrmZGridMomShearDispComb window(*p.model, *p.form, 96, 96);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.Grid()->Header()->rowCount(), ResultGridHeaderRows);
    EXPECT_EQ(window.Grid()->Body()->rowCount(), 0);
}

TEST(CombinationWindows, TheButtonOpensTheWindowOfTheChosenMethod)
{
    Program p;
    ASSERT_EQ(p.model->structureModel.LoadCombinationMode, 1);
    const QRect main = p.form->frameGeometry();
    bool opened = p.OpenWith("Cmd_loadcomb2", [&](QDialog& window) {
        EXPECT_EQ(window.objectName(), "frm_Z_comb1");
        EXPECT_EQ(window.windowTitle(), "Permanent- + total variable load");
        auto* frame = window.findChild<FrameBox*>("Fra_loadcomb1");
        auto* picture = window.findChild<QtDrawingWidget*>("Pic_loadcomb1");
        auto* ok = window.findChild<QPushButton*>("Cmdok");
        ASSERT_TRUE(frame && picture && ok);
        // OK in the frame, 50 twips (3 px) under the picture; the G row drawn in blue.
        EXPECT_EQ(ok->parentWidget(), frame);
        EXPECT_NEAR(ok->geometry().top() - picture->geometry().bottom(), 4, 1);
        EXPECT_TRUE(Inside(ok->geometry(), frame->rect()));
        EXPECT_TRUE(Inside(picture->geometry(), frame->rect()));
        const QImage& image = picture->Image();
        EXPECT_EQ(image.pixelColor(image.width() / 2, static_cast<int>(image.height() * 0.38)), QColor(0, 0, 255));
        ok->click();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_TRUE(opened);

    p.Find<QRadioButton>("Opt_loadcomb2")->click();
    ASSERT_EQ(p.model->structureModel.LoadCombinationMode, 2);
    opened = p.OpenWith("Cmd_loadcomb2", [&](QDialog& window) {
        EXPECT_EQ(window.objectName(), "frm_Z_comb2");
        EXPECT_EQ(window.windowTitle(), "Loadcombinations for a two span beam.");
        auto* frame = window.findChild<FrameBox*>("Fra_loadcomb2");
        auto* picture = window.findChild<QtDrawingWidget*>("Pic_loadcomb2");
        auto* ok = window.findChild<QPushButton*>("Cmdok");
        ASSERT_TRUE(frame && picture && ok);
        // Two spans: at least 0.45 of the main window's height, and tall enough that the two title
        // lines (Arial 8) end a hundredth above the G row at 87 hundredths and a row label
        // (Arial 7) fits in a row step of 5; OK on the window, centred under the frame.
        EXPECT_GE(window.frameGeometry().height(), 0.45 * main.height() - 2);
        const auto line = [&](double points) {
            QFont font("Arial");
            font.setPointSizeF(points);
            return QFontMetricsF(font, picture).height();
        };
        EXPECT_LE(2 * line(8), 0.07 * picture->height() + 1);
        EXPECT_LE(line(7), 0.05 * picture->height() + 1);
        EXPECT_EQ(ok->parentWidget(), &window);
        EXPECT_NEAR(ok->geometry().center().x(), frame->geometry().center().x(), 1);
        EXPECT_GT(ok->geometry().top(), frame->geometry().top() + picture->geometry().bottom());
        EXPECT_TRUE(Inside(ok->geometry(), window.rect()));
        ok->click();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_TRUE(opened);
}

// The named controls of a result window, for the layout walk.
std::function<const QObject*(const std::string&)> ControlsOf(const QWidget& window, std::vector<std::string> names)
{
    return [&window, names](const std::string& name) -> const QObject* {
        for (const std::string& n : names) {
            if (n == name) return window.findChild<QWidget*>(QString::fromStdString(name));
        }
        return nullptr;
    };
}

void SaveScreenshot(QWidget& window, const QString& name, int dpi)
{
    if (const char* folder = std::getenv("ZARVEL_SCREENSHOTS"))
        window.grab().save(QDir(folder).filePath(QString("%1_%2dpi.png").arg(name).arg(dpi)));
}

class ResultWindowsLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(ResultWindowsLayout, EveryControlInsideItsFrameAndEveryTextWhole)
{
    Program p(StartedProgram::Resolution::Platform);
    const std::string language = GetParam();
    p.model->designSettings.LanguageCode = language;
    const int dpi = p.form->DpiY();
    // Five spans under pattern loading: the grid's largest block count.
    p.Find<QRadioButton>("Optfelt_4")->click();
    p.Find<QRadioButton>("Opt_loadcomb2")->click();
    ASSERT_EQ(p.model->structureModel.SpanCount, 5);
    ASSERT_TRUE(p.model->appState.ResultsValid);
    {
        FrmZGridMomShearDispComb window(*p.model, *p.form, p.form->DpiX(), dpi);
        window.show();
        QApplication::processEvents();
        SaveScreenshot(window, QString::fromStdString("grid_5_" + language), dpi);
        const std::vector<std::string> findings = WalkControls(window, ControlsOf(window, {"FraMaxMin", "Grid"}));
        EXPECT_TRUE(findings.empty()) << Findings(findings);
        // No cell text, header or value, cut short: each has its width and the cell's margins
        // (3 px a side) within the cell's rectangle, which leaves out the grid line.
        const QtGrid& grid = *window.Grid();
        const QFontMetricsF metrics(grid.Body()->font());
        ASSERT_EQ(grid.Header()->rowCount() + grid.Body()->rowCount(), 63);
        for (int row = 0; row < 63; ++row) {
            for (int column = 0; column < ResultGridColumns; ++column) {
                const QString text = grid.CellText(row, column);
                if (text.trimmed().isEmpty()) continue;
                EXPECT_LE(metrics.horizontalAdvance(text) + 6, grid.CellRect(row, column).width())
                    << "row " << row << " column " << column << " " << text.toStdString();
            }
        }
    }
    const auto walk = [&](QDialog& window, const char* frame, const char* picture, const std::string& name) {
        window.show();
        QApplication::processEvents();
        SaveScreenshot(window, QString::fromStdString(name + "_" + language), dpi);
        const std::vector<std::string> findings = WalkControls(window, ControlsOf(window, {frame, picture, "Cmdok"}));
        EXPECT_TRUE(findings.empty()) << name << Findings(findings);
        const QWidget* ok = window.findChild<QWidget*>("Cmdok");
        EXPECT_TRUE(ok->parentWidget()->rect().contains(ok->geometry())) << name;
    };
    for (const int n : {2, 3, 5}) {
        p.model->structureModel.SpanCount = n;
        FrmZComb1 total(*p.model, *p.form, p.form->DpiX(), dpi);
        walk(total, "Fra_loadcomb1", "Pic_loadcomb1", "comb1_" + std::to_string(n));
        FrmZComb2 patterns(*p.model, *p.form, p.form->DpiX(), dpi);
        walk(patterns, "Fra_loadcomb2", "Pic_loadcomb2", "comb2_" + std::to_string(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultWindowsLayout, ::testing::Values("Eng", "Nor"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace zarvel
