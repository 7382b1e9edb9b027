// The print-options window: code-check report or detailed report, and OK, which prints.
#pragma once

#include "model/Model.h"

#include <QDialog>

#include <functional>
#include <memory>

class QRadioButton;

namespace zarvel {

class MessageBox;
class Printer;

// frm_Zarvel_EC3_printout. Every activation selects the code-check report (Opt_max); the options set
// ReportMode; OK runs the print job on the printer that `makePrinter` gives and closes the window
// on every path.
class FrmPrintout : public QDialog {
    Q_OBJECT
public:
    using PrinterFactory = std::function<std::unique_ptr<Printer>()>;
    FrmPrintout(Model& model, MessageBox& messages, PrinterFactory makePrinter, int dpiX, int dpiY,
                QWidget* parent = nullptr);

    void ChooseCodeCheck();
    void ChooseDetailed();
    void PressOk();

protected:
    bool event(QEvent* event) override;

private:
    Model& model_;
    MessageBox& messages_;
    PrinterFactory makePrinter_;
    QRadioButton* codeCheck_ = nullptr;
    QRadioButton* detailed_ = nullptr;
    // True while OK prints: the print dialog's closing activates this window again, and that must
    // not take back the user's choice before the report reads it.
    bool printing_ = false;
};

} // namespace zarvel
