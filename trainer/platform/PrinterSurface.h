#pragma once

#include <QString>
#include <memory>

#include "platform/RetainedDrawing.h"

class QPrinter;
class QPrinterInfo;

namespace pelbry {

// A printed page as a text surface. What is drawn is kept in twips from the
// top left of the printable area and put on paper by endDocument(). The
// default printer is used; tests give a PDF file instead.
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

private:
    std::unique_ptr<QPrinter> printer_;
    RetainedDrawing page_{QStringLiteral("Courier New"), 10, 0};
    bool ok_ = true;
};

}  // namespace pelbry
