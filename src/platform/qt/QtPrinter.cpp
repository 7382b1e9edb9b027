// The Qt printer and its drawing surface: the user scale over the printable area, pens in printer
// dots, texts upright at their top-left corner measured with the printer's font metrics, arcs as
// polylines in user units.
#include "platform/qt/QtPrinter.h"

#include "platform/qt/QtImageSurface.h"
#include "platform/qt/WindowBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPolygonF>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <cstdio>

namespace zarvel {

// A drawing surface on the painter of a printer page. The painter works in device dots; the
// surface maps the user scale to them and keeps the current point and state itself.
class QtPrinterSurface : public DrawingSurface {
public:
    // Both references are borrowed: painter and printer must outlive the surface, which is why
    // QtPrinter drops its surface before its painter.
    QtPrinterSurface(QPainter& painter, QPrinter& printer) : painter_(painter), printer_(printer) {}

    void Clear() override {}
    // (x1, y1) lands on the top-left dot and (x2, y2) on the far corner, so y2 below y1 makes y
    // grow upwards. The scale stays in force across pages until set again.
    void SetScale(double x1, double y1, double x2, double y2) override
    {
        x1_ = x1;
        y1_ = y1;
        x2_ = x2;
        y2_ = y2;
    }
    double PixelWidth() const override { return printer_.width(); }
    double PixelHeight() const override { return printer_.height(); }
    void SetDrawWidth(int dots) override { width_ = dots < 1 ? 1 : dots; }
    void SetForeColor(Color color) override { fore_ = color; }
    void SetFillColor(Color color) override { fill_ = color; }
    void SetFillSolid(bool solid) override { solid_ = solid; }

    void Line(double x1, double y1, double x2, double y2, Color color) override
    {
        Pen(color);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawLine(Map(x1, y1), Map(x2, y2));
        // A line leaves the current point at its end; boxes, circles and polygons leave it where
        // it was.
        current_ = {x2, y2};
    }
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled) override
    {
        Pen(color);
        // `filled` wins over the surface's fill settings and paints the inside in the outline's
        // colour; fill_ counts only when solid_ is set.
        if (filled) painter_.setBrush(ToQColor(color));
        else if (solid_) painter_.setBrush(ToQColor(fill_));
        else painter_.setBrush(Qt::NoBrush);
        // With y upwards the second corner can map above the first, giving a negative height;
        // normalized() swaps the edges.
        painter_.drawRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized());
    }
    void Circle(double cx, double cy, double r, Color color, double startAngle, double endAngle) override
    {
        Pen(color);
        // Two zero angles mean the whole circle, the one form that takes the fill. Other equal
        // angles, such as 1 and 1, get a span of one full turn and are drawn as an unfilled
        // polyline.
        if (startAngle == 0.0 && endAngle == 0.0) {
            // A true circle with its radius measured along x.
            const double radius = std::fabs(r * PerUnitX());
            painter_.setBrush(solid_ ? QBrush(ToQColor(fill_)) : QBrush(Qt::NoBrush));
            painter_.drawEllipse(Map(cx, cy), radius, radius);
            return;
        }
        // An arc counter-clockwise as seen on the page, computed in user units so that a scale
        // with y upwards does not mirror it.
        double span = endAngle - startAngle;
        while (span <= 0.0) span += 2 * 3.14159265358979;
        // The radius counts along x, so it is converted for y to keep the arc round on paper. With
        // 48 dots per unit across and 24 down, r = 10 gives ry = 20, and both come to 480 dots.
        const double ry = r * std::fabs(PerUnitX() / PerUnitY());
        const double upward = (y2_ < y1_) ? 1.0 : -1.0;
        QPolygonF arc;
        constexpr int Segments = 48;
        // Both ends are included, so 48 segments take 49 points; a quarter turn advances 1.875
        // degrees a step.
        for (int k = 0; k <= Segments; ++k) {
            const double a = startAngle + span * k / Segments;
            arc << Map(cx + r * std::cos(a), cy + upward * ry * std::sin(a));
        }
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolyline(arc);
    }
    void Polygon(const std::vector<PointF>& points) override
    {
        // A single point or none draws nothing. The fill below does not depend on solid_, unlike
        // that of boxes and circles.
        if (points.size() < 2) return;
        Pen(fore_);
        painter_.setBrush(ToQColor(fill_));
        QPolygonF polygon;
        for (const PointF& p : points) polygon << Map(p.x, p.y);
        painter_.drawPolygon(polygon, Qt::WindingFill);
    }

    void SetFont(const FontSpec& font) override { font_ = font; }
    void SetCurrentPoint(double x, double y) override { current_ = {x, y}; }
    PointF CurrentPoint() const override { return current_; }
    void Print(const std::string& text) override
    {
        const QFont font = MakeFont();
        const QFontMetricsF metrics(font, &printer_);
        painter_.setFont(font);
        painter_.setPen(ToQColor(fore_));
        const QPointF at = Map(current_.x, current_.y);
        // drawText() places the baseline, so the ascent is added to bring the top of the text to
        // the current point.
        painter_.drawText(QPointF(at.x(), at.y() + metrics.ascent()), QString::fromStdString(text));
        // The current point moves right on the page by the text's width, so a following Print
        // continues the line. A text 480 dots wide at 48 dots per unit adds 10 to x, or subtracts
        // 10 when x runs from right to left.
        current_.x += (x2_ >= x1_ ? 1.0 : -1.0) * TextWidth(text);
    }
    double TextWidth(const std::string& text) const override
    {
        const double perUnit = std::fabs(PerUnitX());
        // A scale without extent in x has no units to measure in; zero is returned instead of
        // dividing by it.
        if (perUnit == 0.0) return 0.0;
        return QFontMetricsF(MakeFont(), &printer_).horizontalAdvance(QString::fromStdString(text)) / perUnit;
    }
    // The height is that of one line in the current font, whatever the text.
    double TextHeight(const std::string&) const override
    {
        const double perUnit = std::fabs(PerUnitY());
        if (perUnit == 0.0) return 0.0;
        return QFontMetricsF(MakeFont(), &printer_).height() / perUnit;
    }

private:
    // Negative when the scale runs backwards, which Map needs and the measuring methods remove
    // with fabs; zero when both ends are equal.
    double PerUnitX() const { return x2_ != x1_ ? printer_.width() / (x2_ - x1_) : 0.0; }
    double PerUnitY() const { return y2_ != y1_ ? printer_.height() / (y2_ - y1_) : 0.0; }
    // With y from 100 down to 0 over 6000 dots, PerUnitY is -60, so y = 25 maps to (25 - 100) *
    // -60 = 4500 dots from the top.
    QPointF Map(double x, double y) const { return {(x - x1_) * PerUnitX(), (y - y1_) * PerUnitY()}; }
    // A size of zero or less is replaced by 8 in a copy, leaving font_ as it was set.
    QFont MakeFont() const
    {
        FontSpec font = font_;
        if (font.size <= 0) font.size = 8.0;
        return ToQFont(font);
    }
    void Pen(Color color)
    {
        QPen pen(ToQColor(color));
        pen.setWidth(width_);
        // Flat caps stop a stroke exactly at its end points; Qt's default square cap would
        // lengthen it by half the pen width at each end.
        pen.setCapStyle(Qt::FlatCap);
        painter_.setPen(pen);
    }

    QPainter& painter_;
    QPrinter& printer_;
    double x1_ = 0.0, y1_ = 0.0, x2_ = 1.0, y2_ = 1.0;
    int width_ = 1;
    Color fore_ = ColorBlack;
    Color fill_ = ColorBlack;
    bool solid_ = false;
    FontSpec font_;
    PointF current_;
};

// An empty path selects the system printer; the other methods test pdfPath_ to tell the two kinds
// apart.
QtPrinter::QtPrinter(QWidget* dialogParent) : QtPrinter(dialogParent, QString()) {}

QtPrinter::QtPrinter(QWidget* dialogParent, const QString& pdfPath)
    : dialogParent_(dialogParent), pdfPath_(pdfPath), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setResolution(Resolution);
    if (!pdfPath_.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageLayout(QPageLayout(QPageSize(QSizeF(200, 290), QPageSize::Millimeter),
                                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        // The full page makes the surface's width and height those of the paper: 200 mm at 600
        // dots per inch is about 4724 dots.
        printer_->setFullPage(true);
    }
}

std::unique_ptr<QtPrinter> QtPrinter::PdfFile(const QString& path)
{
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<QtPrinter>(new QtPrinter(nullptr, path));
}

// A document still open is given up here; after a successful EndDocument there is no painter and
// the finished file stays.
QtPrinter::~QtPrinter() { Abort(); }

bool QtPrinter::Fail(const std::string& why)
{
    error_ = why;
    return false;
}

bool QtPrinter::ShowPrintDialog()
{
    // A PDF file leaves nothing to choose, so it counts as accepted without a dialog.
    if (!pdfPath_.isEmpty()) return true;
    QPrintDialog dialog(printer_.get(), dialogParent_);
    // The whole report is printed on a printer: no selection, no file.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    // The dialog stores the choices in printer_ itself, so it has to run before BeginDocument to
    // affect the document.
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinter::BeginDocument()
{
    // A document still open is dropped first, while its surface, painter and temporary path still
    // belong together.
    Abort();
    error_.clear();
    if (!pdfPath_.isEmpty()) {
        const QFileInfo target(pdfPath_);
        // For "report.pdf" this gives ".report.pdf.part" in the same folder, so the final rename
        // does not have to cross file systems.
        temporaryPath_ = target.dir().filePath("." + target.fileName() + ".part");
        printer_->setOutputFileName(temporaryPath_);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        // painter_ is non-null only while a document is open; NewPage, EndDocument and Abort rely
        // on that.
        painter_.reset();
        if (!temporaryPath_.isEmpty()) QFile::remove(temporaryPath_);
        return Fail(pdfPath_.isEmpty() ? "the printer could not be opened"
                                       : "the file " + pdfPath_.toStdString() + " could not be written");
    }
    surface_ = std::make_unique<QtPrinterSurface>(*painter_, *printer_);
    return true;
}

// Valid only between a successful BeginDocument and the next EndDocument or Abort; outside that
// span surface_ is null.
DrawingSurface& QtPrinter::Surface() { return *surface_; }

bool QtPrinter::NewPage()
{
    // BeginDocument already opens the first page, so this is called between pages. The surface is
    // kept, along with its font, colours and current point.
    if (!painter_ || !printer_->newPage()) return Fail("a new page could not be started");
    return true;
}

bool QtPrinter::EndDocument()
{
    if (!painter_) return Fail("no document was begun");
    // Ending the painter completes the output, so it must come before the printer's state is
    // checked and the file renamed.
    const bool ended = painter_->end();
    surface_.reset();
    painter_.reset();
    if (!ended || printer_->printerState() == QPrinter::Error) {
        if (!temporaryPath_.isEmpty()) QFile::remove(temporaryPath_);
        return Fail("the printing system refused the document");
    }
    if (!temporaryPath_.isEmpty()) {
        // rename() puts the new file in place of an old one in one step.
        const bool renamed =
            std::rename(QFile::encodeName(temporaryPath_).constData(), QFile::encodeName(pdfPath_).constData()) == 0;
        if (!renamed) QFile::remove(temporaryPath_);
        temporaryPath_.clear();
        if (!renamed) return Fail("the file " + pdfPath_.toStdString() + " could not be written");
    }
    return true;
}

void QtPrinter::Abort()
{
    // Without an open document this does nothing, so repeated calls are harmless.
    if (!painter_) return;
    printer_->abort();
    painter_->end();
    surface_.reset();
    painter_.reset();
    if (!temporaryPath_.isEmpty()) QFile::remove(temporaryPath_);
    temporaryPath_.clear();
}

} // namespace zarvel
