// The printer on Qt: the system printer chosen in the print dialog, or a PDF file of the report's
// 200 x 290 mm page, both drawn through a drawing surface over a QPainter on the QPrinter.
#pragma once

#include "platform/Printer.h"

#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace zarvel {

class QtPrinterSurface;

class QtPrinter : public Printer {
public:
    // The system printer; the print dialog opens over `dialogParent`.
    explicit QtPrinter(QWidget* dialogParent);
    // A PDF file of 200 x 290 mm pages without margins. The file is written under a temporary name
    // beside `path` and takes its name only when the document has ended: a failed or aborted print
    // leaves an existing file as it was.
    static std::unique_ptr<QtPrinter> PdfFile(const QString& path);
    ~QtPrinter() override;

    bool ShowPrintDialog() override;
    bool BeginDocument() override;
    DrawingSurface& Surface() override;
    bool NewPage() override;
    bool EndDocument() override;
    void Abort() override;
    std::string ErrorText() const override { return error_; }

    // Dots per inch of the output: 600, so that the five-dot strokes of the filled triangles close.
    static constexpr int Resolution = 600;

private:
    QtPrinter(QWidget* dialogParent, const QString& pdfPath);
    bool Fail(const std::string& why);

    QWidget* dialogParent_;
    QString pdfPath_;
    QString temporaryPath_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtPrinterSurface> surface_;
    std::string error_;
};

} // namespace zarvel
