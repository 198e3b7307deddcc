#include "platform/PrinterSurface.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace pelbry {

namespace {

constexpr double kTwipsPerInch = 1440;

// Margins of a typed page: the printers' own defaults put the text almost at
// the paper's edge (a PDF has none at all).
void SetPageMargins(QPrinter& printer) {
    printer.setPageMargins(QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
}

}  // namespace

PrinterSurface::PrinterSurface() : PrinterSurface(QPrinterInfo::defaultPrinter()) {}

PrinterSurface::PrinterSurface(const QPrinterInfo& printer) {
    // Without a printer QPrinter would quietly fall back to a file or to
    // nothing at all; the user is told instead.
    if (printer.isNull()) {
        ok_ = false;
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

PrinterSurface::~PrinterSurface() = default;

bool PrinterSurface::endDocument() {
    if (!ok_ || !printer_) return false;
    QPainter painter;
    if (!printer_->isValid() || !painter.begin(printer_.get())) {
        ok_ = false;
        return false;
    }
    page_.paint(painter, printer_->resolution() / kTwipsPerInch);
    ok_ = painter.end();
    page_.clear();
    return ok_;
}

}  // namespace pelbry
