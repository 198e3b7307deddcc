/*
 * Paints one retained page into whichever printer object asks for it: the dialog's during preview
 * and printing, or a separate PDF printer when saving. Both routes end in PaintPage(), and a
 * failure is kept in fault_ until exec() hands it back after the dialog closes. The page is held
 * by reference, so it must outlive this object.
 */
#include "platform/PrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

#include "platform/PrinterSurface.h"

namespace pelbry {

const QString PrintPreview::kSaveAsPdf = QStringLiteral("Save as PDF");

namespace {

// Where a PDF goes unless the user says otherwise.
QString SuggestedPdf() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name no documents folder; the home folder then stands in.
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Pelbry question.pdf"));
}

}  // namespace

PrintPreview::PrintPreview(const RetainedDrawing& page, QWidget* parent) : page_(page) {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull()) {
        // Most machines have no printer: the page is kept as a PDF file.
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(SuggestedPdf());
    } else {
        printer_ = std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
    }
    SetPageMargins(*printer_);
    printer_->setDocName(QStringLiteral("Pelbry question"));

    dialog_ = new QPrintPreviewDialog(printer_.get(), parent);
    dialog_->setWindowTitle(QStringLiteral("Print preview"));
    // Large enough to read the page: most of the screen the program is on.
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
        dialog_->resize(screen->availableSize() * 4 / 5);
    // The dialog emits this signal to render its preview as well as to print, so print() can run
    // many times for one page.
    QObject::connect(dialog_, &QPrintPreviewDialog::paintRequested, dialog_,
                     [this](QPrinter* target) { print(*target); });
    if (auto* bar = dialog_->findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* save = bar->addAction(kSaveAsPdf);
        save->setObjectName(QStringLiteral("actSaveAsPdf"));
        QObject::connect(save, &QAction::triggered, dialog_, [this] { askAndSavePdf(); });
    }
}

PrintPreview::~PrintPreview() {
    // Deleted in the body, before the members go, because the dialog still points to the printer
    // held by printer_.
    delete dialog_;
}

void PrintPreview::print(QPrinter& printer) {
    // A later successful painting does not clear the fault.
    if (!PaintPage(page_, printer)) fault_ = kPrinterError;
}

std::optional<QString> PrintPreview::exec() {
    // The preview is the user's to work with: no hourglass over it.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog_->exec();
    QApplication::restoreOverrideCursor();
    return fault_;
}

std::optional<QString> PrintPreview::savePdf(const QString& path) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    SetPageMargins(pdf);
    // Takes over the paper size, orientation and margins of the preview's printer, so the file
    // matches the page shown.
    pdf.setPageLayout(printer_->pageLayout());
    if (PaintPage(page_, pdf)) return std::nullopt;
    fault_ =
        QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(path));
    return fault_;
}

void PrintPreview::askAndSavePdf() {
    const QString path = QFileDialog::getSaveFileName(dialog_, kSaveAsPdf, SuggestedPdf(),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    // An empty result means success, and the preview closes. After a failure it stays open, so the
    // user can try another file, and exec() still reports the fault.
    if (!savePdf(path)) dialog_->accept();
}

}  // namespace pelbry
