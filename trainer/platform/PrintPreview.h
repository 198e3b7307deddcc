#pragma once

#include <QString>
#include <memory>
#include <optional>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace pelbry {

class RetainedDrawing;

// The print preview of a finished page: Qt's preview, whose Print button
// opens the platform's printer choice, with "Save as PDF" beside it. With no
// printer installed the preview still works and Print itself writes a PDF
// file. The page is painted as PrinterSurface paints it, so what is shown is
// what goes on paper.
class PrintPreview {
public:
    PrintPreview(const RetainedDrawing& page, QWidget* parent);
    ~PrintPreview();

    QPrintPreviewDialog& dialog() { return *dialog_; }
    // Shows the preview until the user closes it. The fault of a print or a
    // save that failed meanwhile, if any; closing without printing is none.
    std::optional<QString> exec();
    // Writes the page into a PDF file, as "Save as PDF" does once the file
    // is named; the fault when the file cannot be written.
    std::optional<QString> savePdf(const QString& path);

    static const QString kSaveAsPdf;

private:
    void print(QPrinter& printer);
    void askAndSavePdf();

    const RetainedDrawing& page_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewDialog* dialog_ = nullptr;
    std::optional<QString> fault_;
};

}  // namespace pelbry
