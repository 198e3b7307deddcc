/*
 * Collects one page of drawing and sends it off in a single step. The constructors choose the
 * route, a QPrinter held in printer_ or a callback in deliver_, and the drawing calls only fill
 * page_. Nothing is output until endDocument(), which also settles ok_ and fault_.
 */
#include "platform/PrinterSurface.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace pelbry {

namespace {

constexpr double kTwipsPerInch = 1440;

}  // namespace

void SetPageMargins(QPrinter& printer) {
    printer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
}

bool PaintPage(const RetainedDrawing& page, QPrinter& printer) {
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer)) return false;
    // Device pixels per twip: at 600 dots an inch, 600 / 1440 is about 0.417, so 200 twips become
    // about 83 pixels.
    page.paint(painter, printer.resolution() / kTwipsPerInch);
    return painter.end();
}

PrinterSurface::PrinterSurface() : PrinterSurface(QPrinterInfo::defaultPrinter()) {}

PrinterSurface::PrinterSurface(const QPrinterInfo& printer) {
    // Without a printer QPrinter would quietly fall back to a file or to
    // nothing at all; the user is told instead.
    if (printer.isNull()) {
        ok_ = false;
        fault_ = kNoPrinter;
        return;
    }
    printer_ = std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
    SetPageMargins(*printer_);
}

PrinterSurface::PrinterSurface(const QString& pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
    SetPageMargins(*printer_);
}

PrinterSurface::PrinterSurface(Delivery deliver) : deliver_(std::move(deliver)) {}

PrinterSurface::~PrinterSurface() = default;

bool PrinterSurface::endDocument() {
    // A fault is final: ok_ never returns to true, so later calls stop here and keep the first
    // fault text.
    if (!ok_) return false;
    std::optional<QString> fault;
    if (deliver_)
        fault = deliver_(page_);
    else if (!printer_ || !PaintPage(page_, *printer_))
        fault = kPrinterError;
    page_.clear();
    if (fault) {
        ok_ = false;
        fault_ = *fault;
    }
    return ok_;
}

}  // namespace pelbry
