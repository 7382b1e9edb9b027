// Builds the print-options window from its layout and runs the print job from OK.
#include "report/ui/FrmPrintout.h"

#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/qt/WindowBuilder.h"
#include "report/PrintReport.h"
#include "report/PrintoutWindow.h"

#include <QAbstractButton>
#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QRadioButton>
#include <QTime>

namespace zarvel {

// Builds a fixed-size dialog from a control layout and keeps its two options in step with the
// model's ReportMode. An option's click writes the mode, and an activation outside printing resets
// it to the empty code-check value. OK runs the print job to its end on a freshly made printer and
// only then closes the dialog.
FrmPrintout::FrmPrintout(Model& model, MessageBox& messages, PrinterFactory makePrinter, int dpiX, int dpiY,
                         QWidget* parent)
    : QDialog(parent), model_(model), messages_(messages), makePrinter_(std::move(makePrinter))
{
    setObjectName("frm_Zarvel_EC3_printout");
    const std::string& language = model_.designSettings.LanguageCode;
    setWindowTitle(QString::fromStdString(PrintoutCaption(language)));
    setFixedSize(TwipsToPixels(PrintoutClientWidth, dpiX), TwipsToPixels(PrintoutClientHeight, dpiY));

    const WindowBuilder builder(this, dpiX, dpiY, [](const std::string&) { return FontSpec{"Arial", 9.0}; });
    ControlLayout layout = PrintoutLayout(language);
    // The text-height rule must be in the layout before it grows, and both steps must precede
    // Build, which makes the widgets.
    layout.SetMinimumTextHeight(builder.TextHeightRule());
    layout.GrowAllToTextHeight();
    const auto widgets = builder.Build(layout);
    codeCheck_ = qobject_cast<QRadioButton*>(widgets.at("Opt_max"));
    detailed_ = qobject_cast<QRadioButton*>(widgets.at("Opt_max2"));
    connect(codeCheck_, &QAbstractButton::clicked, this, [this] { ChooseCodeCheck(); });
    connect(detailed_, &QAbstractButton::clicked, this, [this] { ChooseDetailed(); });
    connect(qobject_cast<QAbstractButton*>(widgets.at("Cmd_ok")), &QAbstractButton::clicked, this,
            [this] { PressOk(); });
    setTabOrder(codeCheck_, widgets.at("Cmd_ok"));
    setTabOrder(widgets.at("Cmd_ok"), detailed_);
    // The window opens on the code-check report even where the desktop never activates it.
    codeCheck_->setChecked(true);
    // setChecked does not emit clicked, so the mode is cleared by a direct call.
    ChooseCodeCheck();
}

bool FrmPrintout::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !printing_) {
        codeCheck_->setChecked(true);
        ChooseCodeCheck();
    }
    // The base class still gets the event, whatever was done with it above.
    return QDialog::event(event);
}

void FrmPrintout::ChooseCodeCheck() { model_.appState.ReportMode.clear(); }

void FrmPrintout::ChooseDetailed() { model_.appState.ReportMode = "max2"; }

void FrmPrintout::PressOk()
{
    // Raised before the factory runs, so that a dialog opened by the factory or by the job already
    // finds it set.
    printing_ = true;
    const std::unique_ptr<Printer> printer = makePrinter_();
    const QLocale locale = QLocale::system();
    // Date and time are taken once here, so the job works with one fixed clock.
    const ReportClock clock{locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString(),
                            QTime::currentTime().toString("hh:mm:ss").toStdString()};
    RunPrintJob(*printer, model_, clock, messages_);
    printing_ = false;
    accept();
}

} // namespace zarvel
