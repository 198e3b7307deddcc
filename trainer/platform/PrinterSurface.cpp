#include "platform/PrinterSurface.h"

#include <QPainter>
#include <QPrinter>

namespace pelbry {

namespace {
constexpr double kTwipsPerInch = 1440;
}

PrinterSurface::PrinterSurface() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrinterSurface::PrinterSurface(const QString& pdfPath)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
}

PrinterSurface::~PrinterSurface() = default;

bool PrinterSurface::endDocument() {
    if (!ok_) return false;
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
