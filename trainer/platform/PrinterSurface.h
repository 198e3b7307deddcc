#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/RetainedDrawing.h"

class QPrinter;
class QPrinterInfo;

namespace pelbry {

// A printed page as a text surface. What is drawn is kept in twips from the
// top left of the printable area and put on paper by endDocument(): on a
// given printer, into a PDF file, or handed to someone who shows it first
// (the print preview).
//
// The page is written in a fixed-pitch face, so that the columns the printed
// texts are spaced into (markers, indents, the title's underline) line up.
class PrinterSurface final : public TextSurface {
public:
    // The system's default printer.
    PrinterSurface();
    // A given printer; with none (a system without printers) the page is
    // unusable from the start: ok() is false and every step reports failure.
    explicit PrinterSurface(const QPrinterInfo& printer);
    // A PDF file (tests, or a printer-less system).
    explicit PrinterSurface(const QString& pdfPath);
    // The finished page goes to deliver, which puts it on paper or in a file
    // as the user chooses and gives the fault, if any (the print preview).
    using Delivery = std::function<std::optional<QString>(const RetainedDrawing& page)>;
    explicit PrinterSurface(Delivery deliver);
    ~PrinterSurface() override;

    void clear() override { page_.clear(); }
    void setBackground(Colour) override {}
    void setFontName(const QString& name) override { page_.setFontName(name); }
    void setFontSize(double points) override { page_.setFontSize(points); }
    void setBold(bool bold) override { page_.setBold(bold); }
    void setColour(Colour colour) override { page_.setColour(colour); }
    void print(const QString& text) override { page_.print(text); }
    void endLine() override { page_.endLine(); }
    void tab(int column) override { page_.tab(column); }
    int currentX() const override { return page_.currentX(); }
    int currentY() const override { return page_.currentY(); }
    void setCurrentX(int twips) override { page_.setCurrentX(twips); }
    void setCurrentY(int twips) override { page_.setCurrentY(twips); }
    void drawLine(int x1, int y1, int x2, int y2, Colour colour) override {
        page_.drawLine(x1, y1, x2, y2, colour);
    }
    std::optional<PictureSize> drawPicture(int figureId, int x, int y) override {
        return page_.drawPicture(figureId, x, y);
    }
    // Puts the page on paper; false, and ok() false from then on, when the
    // printer cannot be used.
    bool endDocument() override;
    bool ok() const override { return ok_; }
    QString fault() const override { return fault_; }

private:
    std::unique_ptr<QPrinter> printer_;
    Delivery deliver_;
    RetainedDrawing page_{QStringLiteral("Courier New"), 10, 0};
    bool ok_ = true;
    QString fault_;
};

// The margins of a typed page: the printers' own defaults put the text
// almost at the paper's edge (a PDF has none at all).
void SetPageMargins(QPrinter& printer);
// Paints a kept page onto a printer or PDF file as one sheet; false when
// the printer cannot be used.
bool PaintPage(const RetainedDrawing& page, QPrinter& printer);

inline const QString kNoPrinter = QStringLiteral("No printer is installed.");
inline const QString kPrinterError = QStringLiteral("The printer reported an error.");

}  // namespace pelbry
