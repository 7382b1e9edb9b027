// Walks every shown control of the started main window and checks that it can be read: inside its
// frame and clear of the frame's lines and caption, clear of its neighbours, and a whole line high.
// The program's resolution is the platform's: ctest runs this at 96 dpi and again at a logical
// 120 dpi (QT_ENABLE_HIGHDPI_SCALING=0, QT_FONT_DPI=120). ZARVEL_SCREENSHOTS=<folder> saves the
// window of every case as a PNG there.

#include "app/Startup.h"
#include "app/ui/FrmMain.h"
#include "app/ui/MainWindowHandlers.h"
#include "platform/qt/FrameBox.h"
#include "platform/qt/QtScreen.h"
#include "platform/testing/RecordingHelpViewer.h"
#include "platform/testing/RecordingMessageBox.h"
#include "platform/testing/RecordingShell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zarvel {
namespace {

// Neighbours that the window stacks on purpose, each with its reason. Names without the element
// number stand for every element of an array.
struct Stacked {
    const char* upper;
    const char* lower;
    const char* reason;
};
constexpr Stacked StackedOnPurpose[] = {
    {"Txtfelt", "Picfelt", "the span lengths are typed on the span picture, one box over each span"},
};

std::string BaseName(const std::string& name)
{
    const auto underscore = name.find_last_of('_');
    if (underscore == std::string::npos) return name;
    const std::string tail = name.substr(underscore + 1);
    return !tail.empty() && tail.find_first_not_of("0123456789") == std::string::npos ? name.substr(0, underscore)
                                                                                        : name;
}

bool IsStackedOnPurpose(const std::string& a, const std::string& b)
{
    for (const Stacked& s : StackedOnPurpose) {
        const auto matches = [](const std::string& name, const char* wanted) {
            return name == wanted || BaseName(name) == wanted;
        };
        if ((matches(a, s.upper) && matches(b, s.lower)) || (matches(b, s.upper) && matches(a, s.lower))) return true;
    }
    return false;
}

// A check box's or option's indicator and caption text as the style places them, in the
// control's own coordinates, not cut to its size; empty for other controls.
QRect ButtonInk(const QWidget* widget)
{
    const bool option = qobject_cast<const QRadioButton*>(widget) != nullptr;
    if (!option && qobject_cast<const QCheckBox*>(widget) == nullptr) return {};
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    QStyleOptionButton style;
    style.initFrom(button);
    style.text = button->text();
    const QStyle* s = button->style();
    const QRect indicator =
        s->subElementRect(option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &style, button);
    const QRect contents =
        s->subElementRect(option ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &style, button);
    const QRect text = QFontMetrics(button->font()).boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter, button->text());
    return indicator.united(text);
}

// The part of a control that paints something, in its parent's coordinates: a label's text, a
// check box's or option's indicator and caption, every other control whole.
QRect PaintedRect(const QWidget* widget)
{
    const QRect geometry = widget->geometry();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) return {};
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text = QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
        return text.intersected(label->rect()).translated(geometry.topLeft());
    }
    if (const QRect ink = ButtonInk(widget); !ink.isEmpty())
        return ink.intersected(widget->rect()).translated(geometry.topLeft());
    return geometry;
}

// The height a text box or label needs for its text: a line of its font (every line of a wrapped
// or broken text), and for a text box its frame.
int NeededHeight(const QWidget* widget)
{
    const QFontMetrics metrics(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect area(0, 0, std::max(1, label->contentsRect().width()), 100000);
        const int text = label->text().isEmpty() ? 0 : metrics.boundingRect(area, flags, label->text()).height();
        return std::max(metrics.height(), text);
    }
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 2;
    const int line = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, "Xg").height();
    return std::max(metrics.height(), line) + frame;
}

std::string Describe(const QRect& r)
{
    std::ostringstream out;
    out << "(" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
    return out.str();
}

// Every finding of the walk, one line each.
std::vector<std::string> WalkControls(const FrmMain& window)
{
    std::vector<std::string> findings;
    std::vector<const QWidget*> shown;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const std::string name = widget->objectName().toStdString();
        if (name.empty() || window.Control(name) != widget || !widget->isVisibleTo(&window)) continue;
        if (widget->parentWidget() == nullptr || widget == window.centralWidget()) continue;
        shown.push_back(widget);
    }
    for (const QWidget* widget : shown) {
        const std::string name = widget->objectName().toStdString();
        const QWidget* parent = widget->parentWidget();
        const std::string parentName = parent->objectName().toStdString();
        const QRect painted = PaintedRect(widget);

        // Inside its parent; inside a frame's lines and clear of its caption.
        QRect inner = parent->rect();
        if (const auto* frame = qobject_cast<const FrameBox*>(parent)) {
            const QRect lines = frame->LineRect();
            const int top = frame->IsOnTopLine(widget) ? 0 : lines.top() + 2;
            inner = QRect(QPoint(lines.left() + 2, top), QPoint(lines.right() - 1, lines.bottom() - 1));
            if (!painted.isEmpty() && painted.intersects(frame->CaptionRect()))
                findings.push_back(name + " " + Describe(painted) + " covers the caption of " + parentName + " " +
                                   Describe(frame->CaptionRect()));
        }
        if (const auto* frame = qobject_cast<const FrameBox*>(widget)) {
            const QRect caption = frame->CaptionRect();
            if (!caption.isEmpty() && caption.right() > frame->LineRect().right() - 1)
                findings.push_back(name + "'s caption " + Describe(caption) + " runs past its right line " +
                                   std::to_string(frame->LineRect().right()));
        }
        if (const QRect ink = ButtonInk(widget); !ink.isEmpty() && !widget->rect().contains(ink))
            findings.push_back(name + "'s indicator and caption " + Describe(ink) + " are cut by its size " +
                               Describe(widget->rect()));
        if (!painted.isEmpty() && !inner.contains(painted))
            findings.push_back(name + " " + Describe(painted) + " crosses the edge or a line of " + parentName +
                               " " + Describe(inner));

        if (qobject_cast<const QLabel*>(widget) != nullptr || qobject_cast<const QLineEdit*>(widget) != nullptr) {
            const int needed = NeededHeight(widget);
            if (widget->height() < needed)
                findings.push_back(name + " is " + std::to_string(widget->height()) + " px high for " +
                                   std::to_string(needed) + " px of text");
            if (const auto* edit = qobject_cast<const QLineEdit*>(widget); edit != nullptr && !edit->hasFrame())
                findings.push_back(name + " is a text box without its frame");
        }
    }
    // Neighbours in one parent whose painted parts meet.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const QWidget* a = shown[i];
            const QWidget* b = shown[j];
            if (a->parentWidget() != b->parentWidget()) continue;
            const std::string nameA = a->objectName().toStdString();
            const std::string nameB = b->objectName().toStdString();
            if (IsStackedOnPurpose(nameA, nameB)) continue;
            const QRect pa = PaintedRect(a);
            const QRect pb = PaintedRect(b);
            if (!pa.isEmpty() && !pb.isEmpty() && pa.intersects(pb))
                findings.push_back(nameA + " " + Describe(pa) + " overlaps " + nameB + " " + Describe(pb));
        }
    }
    return findings;
}

// The program as it starts, on the platform's screen, with the input handlers.
struct StartedProgram {
    StartedProgram()
    {
        model = std::make_unique<Model>();
        StartupModel(*model, {ZARVEL_BIN_DIR, "/nonexistent/zarvel/defaults.dat"}, messages);
        model->designSettings.AnnexCode = "Euc";
        model->designSettings.LanguageCode = "Eng";
        form = std::make_unique<FrmMain>(*model, FrmMainServices{screen, help, shell, messages, ZARVEL_BIN_DIR});
        handlers = std::make_unique<MainWindowHandlers>(*form, *model, messages, shell);
        handlers->ShowBeam();
        handlers->ShowSteelGrade();
        form->Start();
        QApplication::processEvents();
    }
    ~StartedProgram()
    {
        handlers.reset();
        form.reset();
    }
    template <class T>
    T* Find(const std::string& name) const
    {
        return form->findChild<T*>(QString::fromStdString(name));
    }

    QtScreen screen;
    RecordingHelpViewer help;
    RecordingShell shell;
    RecordingMessageBox messages;
    std::unique_ptr<Model> model;
    std::unique_ptr<FrmMain> form;
    std::unique_ptr<MainWindowHandlers> handlers;
};

struct WalkCase {
    int spans;
    bool buckling;
};

class MainWindowLayout : public ::testing::TestWithParam<WalkCase> {};

TEST_P(MainWindowLayout, EveryShownControlIsInsideItsFrameClearOfItsNeighboursAndALineHigh)
{
    // Under QT_FONT_DPI the platform must report the resolution asked for.
    if (const char* fontDpi = std::getenv("QT_FONT_DPI"))
        ASSERT_EQ(QApplication::primaryScreen()->logicalDotsPerInchY(), std::atof(fontDpi));
    const WalkCase c = GetParam();
    StartedProgram program;
    program.Find<QRadioButton>("Optfelt_" + std::to_string(c.spans - 1))->click();
    if (c.buckling) program.Find<QCheckBox>("Check_vipping")->click();
    QApplication::processEvents();
    ASSERT_EQ(program.model->structureModel.SpanCount, c.spans);

    if (const char* folder = std::getenv("ZARVEL_SCREENSHOTS")) {
        const int dpi = program.form->DpiY();
        const QString file = QString("main_%1dpi_%2spans%3.png").arg(dpi).arg(c.spans).arg(c.buckling ? "_buckling" : "");
        program.form->grab().save(QDir(folder).filePath(file));
    }
    const std::vector<std::string> findings = WalkControls(*program.form);
    std::string all;
    for (const std::string& finding : findings) all += "\n  " + finding;
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings at " << program.form->DpiY() << " dpi:" << all;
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
