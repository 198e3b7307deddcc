#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPrinterInfo>
#include <functional>
#include <memory>

#include "SettingsFile.h"
#include "shell/ColourText.h"
#include "shell/SettingsCodec.h"

class QPrinter;
class QPrintPreviewDialog;

namespace dovetone {

class MapController;
class PageControl;

// What the window needs from outside, so tests can give their own.
struct Form1Options {
    SettingsFile settings = SettingsFile::Standard();
    // Shows a message box; tests record the text instead.
    std::function<void(const QString& text)> showMessage;
    // The printer "Print" uses until one is chosen in "Printer Setup...".
    std::function<QPrinterInfo()> defaultPrinter = &QPrinterInfo::defaultPrinter;
    // Runs the print preview; tests look at it and press its buttons instead.
    std::function<void(QPrintPreviewDialog&)> runPreview;
    // Asks where "Save as PDF" writes; empty when the user cancels.
    std::function<QString()> choosePdfFile;
};

// Dovetone's one window: the menus and the eighteen pages. Reads the
// settings when first shown and writes them when it closes. It opens at its
// design size and can be resized and maximised; the pages grow with it.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Form1Options options = {}, QWidget* parent = nullptr);
    ~Form1() override;

    PageControl* pages() const { return Pages_; }
    MapController* map() const { return map_; }

    // Comes to the front, restored if minimised, when another copy starts.
    void BringToFront();

    // The window's image on the given printer, one page.
    bool PrintWindowOn(QPrinter& printer);
    // The window's image as a PDF file; false when it could not be written.
    bool SaveWindowAsPdf(const QString& path);

    // Client height with tabs on several rows and on one row.
    static constexpr int kClientWidth = 500;
    static constexpr int kMultiLineClientHeight = 389;
    static constexpr int kSingleRowClientHeight = 354;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void FormShow();
    void CloseForm();
    void formover();
    void Singlerow1Click();
    void Print1Click();
    void PrinterSetup1Click();
    void ResetListSelections();
    void ApplyMemoColour(Colour colour);
    Colour MemoColour() const;
    void SetClientHeight(int height);
    void ResizeClient(const QSize& size);
    void RestoreSize(const WindowSize& size);
    WindowSize SizeToKeep() const;
    void CopyResults();
    QWidget* Page(const char* objectName) const;
    void Message(const QString& text);

    Form1Options options_;
    PageControl* Pages_ = nullptr;
    MapController* map_ = nullptr;
    QAction* Singlerow1_ = nullptr;
    QMenu* View1_ = nullptr;
    QAction* ZoomIn1_ = nullptr;
    QAction* ZoomOut1_ = nullptr;
    std::unique_ptr<QPrinter> printer_;  // once chosen in "Printer Setup..."
    QImage printed_;  // the window as it was when "Print" was chosen
    bool shown_ = false;
    bool closed_ = false;
    // The colour read at start, kept so that a system colour is written back
    // by its name when the user did not change it.
    Colour memoRead_ = kClGreen;
};

}  // namespace dovetone
