/*
 * Runs the main window: it builds the pages and menus, restores the settings when first shown, and
 * gathers and writes them when first closed. Construction order matters, because the map
 * controller needs three of the pages and the menus connect to the controller. Controls inside the
 * pages are found by object name, and the steps that need a missing one are mostly skipped.
 * Messages, the print preview and the choice of a PDF file go through functions in options_ that a
 * caller may supply. Printing draws a picture of the window, which Print1Click holds in printed_
 * while the preview runs.
 */
#include "Form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "PageControl.h"
#include "pages/GreatCircles1Page.h"
#include "pages/GreatCircles2Page.h"
#include "pages/MapController.h"
#include "pages/PageCatalogue.h"
#include "pages/QraLocatorPage.h"
#include "pages/formulas/OpAmps.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/LocatorEdit.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/PageText.h"

namespace dovetone {

namespace {

constexpr int kScreenDpi = 96;

const QString kNoPrinter = QStringLiteral(
    "There is no printer to print on. Please install a printer and make it the default one.");

// A system colour of the settings (0x800000nn) as the palette shows it.
QColor ToQColor(Colour colour, const QPalette& palette) {
    // Only the top byte marks a system colour and only the lowest byte picks the role; the two
    // between are ignored. 0x80000008 gives the palette's text colour, and an index not listed
    // gets the window text colour.
    if ((colour & 0xFF000000u) == 0x80000000u) {
        switch (colour & 0xFFu) {
            case 5:
                return palette.color(QPalette::Base);  // clWindow
            case 8:
                return palette.color(QPalette::Text);  // clWindowText
            case 13:
                return palette.color(QPalette::Highlight);  // clHighlight
            case 14:
                return palette.color(QPalette::HighlightedText);
            case 15:
                return palette.color(QPalette::Button);  // clBtnFace
            case 16:
                return palette.color(QPalette::Dark);  // clBtnShadow
            case 17:
                return palette.color(QPalette::PlaceholderText);  // clGrayText
            case 18:
                return palette.color(QPalette::ButtonText);  // clBtnText
            default:
                return palette.color(QPalette::WindowText);
        }
    }
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB: 0x0000FF
    // is red here and 0x008000 is a medium green.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The reverse of the plain-colour case above: red 255, green 128, blue 0 gives 0x0080FF. A system
// colour cannot be recovered this way, so MemoColour deals with that case before calling it.
Colour FromQColor(const QColor& colour) {
    return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8) |
           (static_cast<Colour>(colour.blue()) << 16);
}

}  // namespace

Form1::Form1(Form1Options options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dovetone"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Only functions left empty are filled in, so those the caller supplied stay in use.
    if (!options_.showMessage)
        options_.showMessage = [this](const QString& text) { ShowPageMessage(this, text); };
    if (!options_.runPreview) options_.runPreview = [](QPrintPreviewDialog& d) { d.exec(); };
    if (!options_.choosePdfFile) {
        options_.choosePdfFile = [this] {
            return QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"),
                                                QStringLiteral("Dovetone.pdf"),
                                                QStringLiteral("PDF files (*.pdf)"));
        };
    }

    Pages_ = new PageControl(this);
    for (const PageEntry& entry : PageCatalogue()) {
        QWidget* page = entry.make();
        // The name has to be set here because Page and the findChild lookups go by it.
        page->setObjectName(entry.objectName);
        Pages_->addPage(page, entry.caption);
        OfferPageCopy(page);
        AnnounceResults(page);
    }
    setCentralWidget(Pages_);
    Pages_->setDesignSize({kClientWidth, kMultiLineClientHeight});

    auto* circles = Pages_->findChild<GreatCircles1Page*>(QStringLiteral("circles"));
    auto* circles2 = Pages_->findChild<GreatCircles2Page*>(QStringLiteral("circles2"));
    auto* qras = Pages_->findChild<QraLocatorPage*>(QStringLiteral("qras"));
    // All three pages are needed; if one is missing no controller is made, which is why later code
    // tests map_ before using it.
    if (circles && circles2 && qras)
        map_ = new MapController(
            circles, circles2, qras, [this](const QString& text) { Message(text); }, this);
    // Has to follow the controller, or the zoom actions would be left unconnected, and come before
    // formover, which uses View1_.
    BuildMenus();
    connect(Pages_, &PageControl::currentChanged, this, &Form1::formover);
    // The pages were added before the signal was connected, so the View menu's first state is set
    // by hand.
    formover();

    ResizeClient({kClientWidth, kMultiLineClientHeight});
    // The available area leaves out taskbars and the like, so the window is centred in the space
    // that is really free.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

Form1::~Form1() = default;

void Form1::BuildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QMenu* optionsMenu = file->addMenu(QStringLiteral("&Options"));
    optionsMenu->setObjectName(QStringLiteral("Options1"));
    Singlerow1_ = optionsMenu->addAction(QStringLiteral("&Single Tab row"));
    Singlerow1_->setObjectName(QStringLiteral("Singlerow1"));
    Singlerow1_->setCheckable(true);
    connect(Singlerow1_, &QAction::triggered, this, &Form1::Singlerow1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N3"));
    QAction* setup = file->addAction(QStringLiteral("Printer &Setup..."));
    setup->setObjectName(QStringLiteral("PrinterSetup1"));
    connect(setup, &QAction::triggered, this, &Form1::PrinterSetup1Click);
    QAction* print = file->addAction(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("Print1"));
    connect(print, &QAction::triggered, this, &Form1::Print1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit1"));
    // Goes through close() and so through closeEvent, which is where the settings are written.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // Not in a menu: the pages' context menus offer it, and Ctrl+C reaches it
    // wherever no box or selection takes the key first.
    QAction* copy = new QAction(QStringLiteral("Copy results"), this);
    copy->setObjectName(QStringLiteral("CopyResults1"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget, and this one has no menu to
    // give it one.
    addAction(copy);
    connect(copy, &QAction::triggered, this, &Form1::CopyResults);

    View1_ = bar->addMenu(QStringLiteral("&View"));
    View1_->setObjectName(QStringLiteral("View1"));
    View1_->menuAction()->setObjectName(QStringLiteral("View1Action"));
    ZoomOut1_ = View1_->addAction(QStringLiteral("Zoom &Out"));
    ZoomOut1_->setObjectName(QStringLiteral("ZoomOut1"));
    ZoomIn1_ = View1_->addAction(QStringLiteral("Zoom &In"));
    ZoomIn1_->setObjectName(QStringLiteral("ZoomIn1"));
    if (map_) {
        connect(ZoomOut1_, &QAction::triggered, map_, &MapController::ZoomOut1Click);
        connect(ZoomIn1_, &QAction::triggered, map_, &MapController::ZoomIn1Click);
        // The controller reports after its own changes whether each direction is still possible,
        // and the menu entries follow it.
        connect(map_, &MapController::zoomLimits, this, [this](bool in, bool out) {
            ZoomIn1_->setEnabled(in);
            ZoomOut1_->setEnabled(out);
        });
    }
}

// Searches only the tab pages themselves, not the controls inside them, and returns null when no
// page has the name.
QWidget* Form1::Page(const char* objectName) const {
    for (int i = 0; i < Pages_->count(); ++i)
        if (Pages_->page(i)->objectName() == QLatin1String(objectName)) return Pages_->page(i);
    return nullptr;
}

void Form1::Message(const QString& text) {
    options_.showMessage(text);
}

void Form1::SetClientHeight(int height) {
    // The design size changes even when the window is maximised; only the resizing below is
    // skipped then, as the user's state fixes the size.
    Pages_->setDesignSize({kClientWidth, height});
    if (isMaximized() || isFullScreen()) return;
    // Keeps the window's proportions at whatever width the user gave it.
    const double scale = static_cast<double>(Pages_->width()) / kClientWidth;
    // Pages shown at 1.5 times the design width get 1.5 times the height. Below the design width
    // the factor is held at 1, so the height never falls under the design height.
    ResizeClient({Pages_->width(), qRound(height * std::max(1.0, scale))});
}

// Sizes the window so that the page area gets the given size. The difference between window and
// pages is what the menu bar and other surroundings take: with a window of 800 by 620 around pages
// of 800 by 600, asking for 800 by 500 gives a window of 800 by 520.
void Form1::ResizeClient(const QSize& size) {
    // Brings the layout up to date first; otherwise the difference below could be worked out from
    // old sizes.
    layout()->activate();
    resize(size + (this->size() - Pages_->size()));
}

void Form1::RestoreSize(const WindowSize& size) {
    QSize wanted(size.Width, size.Height);
    // A size kept on a larger display still fits this one.
    if (const QScreen* s = screen()) wanted = wanted.boundedTo(s->availableGeometry().size());
    // The minimum is applied after the screen limit, so it wins on a display too small for both.
    resize(wanted.expandedTo(minimumSizeHint()));
    // Maximising comes after the resize, so that the kept size is the one the window returns to
    // when restored.
    if (size.Maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

WindowSize Form1::SizeToKeep() const {
    // A maximised or full-screen window reports the size it fills, so the size it would return to
    // is kept instead. Full screen itself is not recorded, and such a window is kept as not
    // maximised.
    const QSize normal = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    return {normal.width(), normal.height(), isMaximized()};
}

void Form1::CopyResults() {
    // A selection is copied as it is; otherwise the whole page.
    QWidget* focus = QApplication::focusWidget();
    // QLabel has no copy function of its own, so its selected text is put on the clipboard
    // directly, unlike the two boxes below.
    if (auto* label = qobject_cast<QLabel*>(focus); label && label->hasSelectedText()) {
        QApplication::clipboard()->setText(label->selectedText());
        return;
    }
    if (auto* box = qobject_cast<QLineEdit*>(focus); box && box->hasSelectedText()) {
        box->copy();
        return;
    }
    if (auto* table = qobject_cast<QPlainTextEdit*>(focus);
        table && table->textCursor().hasSelection()) {
        table->copy();
        return;
    }
    CopyPageText(Pages_->currentPage());
}

void Form1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again whenever the window is hidden and shown; a second FormShow would
    // overwrite what the user has entered with the stored settings.
    if (shown_) return;
    shown_ = true;
    FormShow();
}

// Puts the selection lists back to their starting entries. Called both at start and when the tab
// row mode changes, so a choice made in these lists does not outlast that change.
void Form1::ResetListSelections() {
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox5", "ComboBox6"})
        if (auto* list = Pages_->findChild<QComboBox*>(QString::fromLatin1(name)))
            list->setCurrentIndex(0);
    if (auto* units = Pages_->findChild<QComboBox*>(QStringLiteral("ComboBox4"))) {
        // findText returns -1 when the entry is absent, and the first entry is used then.
        const int centimetres = units->findText(QStringLiteral("Centimetres"));
        units->setCurrentIndex(centimetres >= 0 ? centimetres : 0);
    }
}

// Puts the pages into their starting state and then lays the stored settings over it, so the order
// of the two halves matters. Several pages are made current along the way; the last call decides
// which one the user sees.
void Form1::FormShow() {
    ResetListSelections();
    // The temperature units carry the degree sign (code 176 of Windows-1252).
    if (auto* f = Pages_->findChild<QLabel*>(QStringLiteral("LabelDegreesF")))
        f->setText(unit::kDegreeFahrenheit);
    if (auto* c = Pages_->findChild<QLabel*>(QStringLiteral("LabelDegreesC")))
        c->setText(unit::kDegreeCelsius);
    if (auto* inputs = Pages_->findChild<QGroupBox*>(QStringLiteral("GroupBox2")))
        inputs->setTitle(OpAmpInputCaption(OpAmpType::Inverting));
    if (map_) {
        map_->ResetScale();
        Pages_->setCurrentPage(Page("circles"));
        map_->ScrollToStart();
    }

    options_.settings.removeStaleSaveCopies();
    const SettingsRead read = ReadSettings(options_.settings.read());
    const CalculatorSettings& s = read.settings;
    if (s.window) RestoreSize(*s.window);
    auto* circles2 = Pages_->findChild<GreatCircles2Page*>(QStringLiteral("circles2"));
    auto* qras = Pages_->findChild<QraLocatorPage*>(QStringLiteral("qras"));
    if (circles2) circles2->CheckBox1->setChecked(s.Save);
    // The stored location goes to the controller whether or not Save is set; Save only decides,
    // further down, whether it is applied.
    if (map_) map_->stored() = {s.LongAD, s.LongAM, s.LatAD, s.LatAM, s.LogA, s.LagA};
    if (qras) qras->locator->setText(s.Loc);

    if (QWidget* coil = Page("coil")) Pages_->setCurrentPage(coil);
    // Reported only after the values above are in place, so the window already holds its settings
    // while the message is open.
    if (options_.settings.userFileUnreadable()) {
        Message(QStringLiteral("The settings file %1 cannot be read. The calculator starts with "
                               "the usual settings and leaves that file as it is when it closes.")
                    .arg(options_.settings.userPath()));
    }
    if (read.memoUnreadable) {
        // The old program stopped its start-up here, leaving the window half
        // set up; the colour is only cosmetic, so say so and carry on in green.
        Message(QStringLiteral("The text colour \"%1\" in the settings file %2 is not a colour. "
                               "The wire table keeps its green text.")
                    .arg(*read.memoUnreadable, options_.settings.userPath()));
    }
    // Kept for closing, when MemoColour compares the table's colour with it to see whether it
    // changed.
    memoRead_ = s.Memo;
    ApplyMemoColour(s.Memo);

    // Setting the check mark from code does not raise triggered, so Singlerow1Click does not run
    // and the tab rows are set directly here.
    Singlerow1_->setChecked(s.Tabs);
    Pages_->setMultiLine(!s.Tabs);

    if (map_) {
        if (s.Save) map_->ApplyStoredLocation();
        map_->EnableDefaultsIfStored();
        map_->PlaceSavedLocator();
        map_->RaiseInputLayer();
    }
    Pages_->setCurrentPage(Page("about"));
}

void Form1::ApplyMemoColour(Colour colour) {
    auto* memo = Pages_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    if (!memo) return;
    // The palette is changed as a copy and set again, which leaves the table's other colours as
    // they are.
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, ToQColor(colour, palette));
    memo->setPalette(palette);
}

Colour Form1::MemoColour() const {
    auto* memo = Pages_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    // Without the table there is no colour to look at, so the one read at start is handed back and
    // survives the next write.
    if (!memo) return memoRead_;
    const QColor shown = memo->palette().color(QPalette::Text);
    // Unchanged since start: keep the colour as it was written (a system
    // colour keeps its name).
    if (shown == ToQColor(memoRead_, memo->palette())) return memoRead_;
    // Reached only when the shown colour differs from the one read; it is then kept as plain red,
    // green and blue values.
    return FromQColor(shown);
}

void Form1::closeEvent(QCloseEvent* event) {
    // A window can be closed more than once, for instance after being shown again; the settings
    // are gathered and written only the first time.
    if (!closed_) {
        closed_ = true;
        CloseForm();
    }
    event->accept();
}

void Form1::CloseForm() {
    CalculatorSettings s;
    auto* circles2 = Pages_->findChild<GreatCircles2Page*>(QStringLiteral("circles2"));
    auto* qras = Pages_->findChild<QraLocatorPage*>(QStringLiteral("qras"));
    if (map_) {
        // Comes before the two flags are read from stored(), so that they are taken after the
        // controller has updated its record.
        map_->KeepHemispheres();
        s.LogA = map_->stored().LogA;
        s.LagA = map_->stored().LagA;
    }
    s.Save = circles2 && circles2->CheckBox1->isChecked();
    s.window = SizeToKeep();
    s.Tabs = Singlerow1_->isChecked();
    s.Memo = MemoColour();
    if (qras) s.Loc = qras->locator->text();
    // These boxes are read even with Save off; SetSettings leaves the location keys out in that
    // case.
    if (circles2) {
        const LocationBoxes first = circles2->firstLocation();
        s.LongAD = first.lonDegrees;
        s.LongAM = first.lonMinutes;
        s.LatAD = first.latDegrees;
        s.LatAM = first.latMinutes;
    }
    // A settings file that cannot be written is not worth stopping the close for.
    options_.settings.write(s);
}

// Runs on each page change, since the zoom entries in the View menu act on the map and make sense
// only on its page.
void Form1::formover() {
    View1_->setEnabled(Pages_->currentPage() == Page("circles"));
}

void Form1::Singlerow1Click() {
    // The action is checkable, so its state has already changed by the time this runs and gives
    // the mode wanted now.
    const bool singleRow = Singlerow1_->isChecked();
    Pages_->setMultiLine(!singleRow);
    SetClientHeight(singleRow ? kSingleRowClientHeight : kMultiLineClientHeight);
    ResetListSelections();
}

void Form1::Print1Click() {
    // The window as the user sees it now, before the preview covers it.
    printed_ = grab().toImage();
    // Holds a printer for this one preview when Printer Setup has not made a lasting one. It is
    // declared before the dialog so that it outlives it, and printer_ stays empty, so the next
    // Print asks for the default printer again.
    std::unique_ptr<QPrinter> fallback;
    QPrinter* printer = printer_.get();
    if (!printer) {
        const QPrinterInfo info = options_.defaultPrinter();
        fallback = info.isNull() ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // Without a printer the preview's own "Print" writes a PDF file.
        if (info.isNull()) fallback->setOutputFormat(QPrinter::PdfFormat);
        printer = fallback.get();
    }
    QPrintPreviewDialog preview(printer, this);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QStringLiteral("Dovetone - Print Preview"));
    // The dialog asks for painting when it opens and again after each change of page layout, so
    // the handler may run many times; each run draws the same stored picture.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* on) { PrintWindowOn(*on); });
    auto* save = new QAction(QStringLiteral("Save as PDF"), &preview);
    save->setObjectName(QStringLiteral("SaveAsPdf"));
    save->setToolTip(QStringLiteral("Save the page as a PDF file"));
    // Holding the dialog by reference is sound because the action is its child, and the connection
    // ends with the action.
    connect(save, &QAction::triggered, this, [this, &preview] {
        const QString path = options_.choosePdfFile();
        // An empty path means the user cancelled. The preview stays open then, and after a failed
        // write too, so another file can be chosen.
        if (path.isEmpty()) return;
        if (!SaveWindowAsPdf(path)) {
            Message(QStringLiteral("The PDF file %1 could not be written.").arg(path));
            return;
        }
        // Closes the preview only once the file has been written.
        preview.accept();
    });
    // The toolbar belongs to Qt's own dialog and is found by searching, so its absence is provided
    // for: the action then goes to the dialog itself.
    if (auto* bar = preview.findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(save);
        // A word, not an icon: the toolbar's own buttons are icons only.
        if (auto* button = bar->widgetForAction(save))
            if (auto* tool = qobject_cast<QToolButton*>(button))
                tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        preview.addAction(save);
    }
    options_.runPreview(preview);
    // An empty picture makes PrintWindowOn take a fresh one, so an old view of the window cannot
    // be printed later.
    printed_ = QImage();
}

bool Form1::SaveWindowAsPdf(const QString& path) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    // Carries over the paper, orientation and margins chosen in Printer Setup; without that the
    // PDF has QPrinter's default layout.
    if (printer_) pdf.setPageLayout(printer_->pageLayout());
    if (!PrintWindowOn(pdf)) return false;
    // Painting can seem to succeed although nothing reached the disk, so the file itself is
    // checked; a missing file has size 0 and counts as a failure.
    return QFileInfo(path).size() > 0;
}

void Form1::PrinterSetup1Click() {
    if (!printer_) {
        const QPrinterInfo info = options_.defaultPrinter();
        if (info.isNull()) {
            Message(kNoPrinter);
            return;
        }
        // Kept for the life of the window, so that the choices made in the dialog also hold for
        // later previews and PDF files. With no default printer nothing is stored, and the next
        // attempt asks again.
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    QPageSetupDialog dialog(printer_.get(), this);
    dialog.exec();
}

bool Form1::PrintWindowOn(QPrinter& printer) {
    // Uses the picture taken before the preview opened if there is one; a grab is the fallback for
    // a call outside Print1Click.
    const QImage image = printed_.isNull() ? grab().toImage() : printed_;
    QPainter painter;
    if (!painter.begin(&printer)) {
        Message(kNoPrinter);
        return false;
    }
    // Screen size on paper, unless a large window would run off the page.
    const QSizeF logical = QSizeF(image.size()) / image.devicePixelRatio();
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The smallest factor wins. For a window of 800 by 600 on a 600 dpi page of 4800 by 6600 dots
    // the three are 6.25, 6 and 11, so 6 is used and the picture covers 4800 by 3600 dots.
    const double scale =
        std::min({static_cast<double>(printer.resolution()) / kScreenDpi,
                  page.width() / logical.width(), page.height() / logical.height()});
    // The target is measured in printer dots and the source in the picture's own pixels, so the
    // full detail of a high-density display reaches the paper.
    painter.drawImage(QRectF(QPointF(0, 0), logical * scale), image, image.rect());
    painter.end();
    return true;
}

void Form1::BringToFront() {
    // Raising changes only the stacking order and would leave a minimised window minimised.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    // A dialog open over the window comes first, as the user left it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A modal dialog blocks the window beneath it, so leaving it behind would make the program
        // seem not to respond.
        modal->raise();
        modal->activateWindow();
    }
}

}  // namespace dovetone
