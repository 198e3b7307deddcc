/*
 * Searches the question bank afresh on each change of the text box and lists the hits in a table
 * under it. build() connects the box to search(), which refills the model, selects the first row
 * and sets the count line and the View button to match. The keyboard focus stays in the box, so an
 * event filter there turns the Up, Down and page keys into moves of the table's current row.
 * viewQuestion() puts the trainer into its viewing mode for that row, and questionClosed() must
 * follow to bring the earlier mode back.
 */
#include "screens/frmFind.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "platform/Busy.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "screens/HeadingFurniture.h"
#include "search/BankSearch.h"
#include "search/SearchResultsModel.h"
#include "state/HeadingColour.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"

namespace pelbry {

namespace {

// Positions are in twips, 15 to a pixel: 9600 x 7200 is a display of 640 x 480.
constexpr QSize kDesign{9600, 7200};
constexpr QRect kTitle{480, 240, 3000, 430};
// The list ends at 1600 + 4560 = 6160, just above the count line at 6200, which in turn ends at
// 6530, above the buttons at 6640. A taller list needs all three moved.
constexpr QRect kList{480, 1600, 8640, 4560};
constexpr int kButtonTop = 6640, kButtonHeight = 420;

const QString kSans = QStringLiteral("MS Sans Serif");
const QString kCaption = QStringLiteral("Find a question");
const QString kPrompt =
    QStringLiteral("Type words from a question, its options, its explanation or its study text.");

// Sections are numbered from 1 but the list from 0, so section 1 lands at index 0 and section 8 at
// index 7.
QStringList SectionNames(const TrainerState& s) {
    QStringList names;
    for (int i = 1; i <= 8; ++i) names << s.SylSecName(i);
    return names;
}

// The words are tested before the hits, so a box without a usable word shows the prompt and not
// the message that nothing was found. One hit gives "1 question, best first." and twelve give "12
// questions, best first.", each followed by the hint about Enter.
QString CountText(const QString& query, int hits) {
    if (BankSearch::Words(query).isEmpty()) return kPrompt;
    if (hits == 0) return QStringLiteral("No question holds all these words.");
    const QString found =
        hits == 1 ? QStringLiteral("1 question") : QStringLiteral("%1 questions").arg(hits);
    return found + QStringLiteral(", best first.   Enter views the chosen one.");
}

}  // namespace

frmFind::frmFind(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::ScreenGrey);
    setBorder(colours::DarkBlue, 60);
    build();
}

void frmFind::build() {
    const TrainerState& s = app().state();
    AddHeadingFurniture(*this, s, app().programFolder(),
                        {{0, 90, 9600, 45}, {0, 830, 9600, 45}, {8760, 160, 390, 650}})
        .picture->setStretch(true);
    lblTitle_ = add(new QLabel(QStringLiteral("    ") + kCaption, this), "lblTitle", kTitle,
                    TrainerFont(QStringLiteral("Times New Roman"), 15.75, true), kCaption);

    const QString findCaption = QStringLiteral("Words to find:");
    lblFind_ = add(new QLabel(findCaption, this), "lblFind", {480, 1080, 1700, 360},
                   TrainerFont(kSans, 9.75, true), findCaption);
    txtFind_ = add(new QLineEdit(this), "txtFind", {2200, 1040, 6920, 420},
                   TrainerFont(kSans, 12, true), QStringLiteral("Words to find"));
    SetColours(txtFind_, colours::White, colours::Black);
    lblFind_->setBuddy(txtFind_);
    // The filter sees a key press before the box does, which lets eventFilter() keep the list keys
    // for itself.
    txtFind_->installEventFilter(this);
    // search() uses the model, the table, the View button and the count label, all created further
    // down. Nothing may change the box's text before build() has made them.
    connect(txtFind_, &QLineEdit::textChanged, this, &frmFind::search);

    model_ = new SearchResultsModel(SectionNames(s), this);
    lstHits_ = add(new QTableView(this), "lstHits", kList, TrainerFont(kSans, 9.75),
                   QStringLiteral("Questions found"));
    lstHits_->setModel(model_);
    // selectRow(), on which search() and moveIn() depend, works in single-selection mode only when
    // whole rows are selected.
    lstHits_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstHits_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstHits_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstHits_->setWordWrap(false);
    lstHits_->setShowGrid(false);
    lstHits_->setAlternatingRowColors(true);
    lstHits_->verticalHeader()->hide();
    lstHits_->horizontalHeader()->setStretchLastSection(true);
    lstHits_->horizontalHeader()->setHighlightSections(false);
    // The box keeps the keyboard: the list follows its Up and Down.
    lstHits_->setFocusPolicy(Qt::NoFocus);
    connect(lstHits_, &QTableView::doubleClicked, this, BusyHandler([this] { viewQuestion(); }));

    lblCount_ = add(new QLabel(kPrompt, this), "lblCount", {480, 6200, 8640, 330},
                    TrainerFont(kSans, 9.75, true));
    SetColours(lblCount_, std::nullopt, colours::Mauve);

    const QFont buttonFont = TrainerFont(kSans, 8.25, true);
    cmdView_ = addCommand("cmdView", QStringLiteral(" View question   "),
                          {5220, kButtonTop, 1950, kButtonHeight}, buttonFont);
    cmdBack_ = addCommand("cmdBack", QStringLiteral(" Back                   "),
                          {7170, kButtonTop, 1950, kButtonHeight}, buttonFont);
    for (ResponseButton* b : {cmdView_, cmdBack_}) b->setActsOnClickAlways(true);
    connect(cmdView_, &ResponseButton::responded, this, BusyHandler([this] { viewQuestion(); }));
    connect(cmdBack_, &ResponseButton::responded, this, &frmFind::back);
    bindEnter(cmdView_);
    bindKey(Qt::Key_Escape, cmdBack_);
    setMnemonic(cmdView_, u'V');
    setMnemonic(cmdBack_, u'B');
}

// Applies what depends on the current state (heading colours, frame, tips), then searches for
// whatever the box holds, so that the list, count and View button agree with it from the start.
void frmFind::load() {
    const TrainerState& s = app().state();
    SetColours(lblTitle_, colours::White, HeadingColour(s));
    SetColours(lblFind_, std::nullopt, HeadingColour(s));
    surface().clear();
    DrawShadowFrame(surface(), s, kTitle.left(), kTitle.top(), kTitle.width(), kTitle.height() + 30,
                    1);
    SetTips(s.ShowDetails != 0,
            {{txtFind_, QStringLiteral("  Words of the question you look for;  the start of a "
                                       "word is enough.      ")},
             {lstHits_, QStringLiteral("  Up and Down choose a question;  Enter or a double "
                                       "click views it.      ")},
             {cmdView_, QStringLiteral("  View the chosen question and its Study screen.  ") +
                            QStringLiteral("Then print, if required.      ")},
             {cmdBack_, QStringLiteral("  Return to the Selection Screen.      ")}});
    search(txtFind_->text());
    txtFind_->setFocus();
}

// Takes the row count from the model after the refill. selectRow() also sets the current index,
// from which moveIn() and viewQuestion() read the row; with no rows View is disabled instead.
void frmFind::search(const QString& query) {
    model_->setHits(app().bankSearch().find(query));
    const int rows = model_->rowCount();
    if (rows > 0) lstHits_->selectRow(0);
    cmdView_->setEnabled(rows > 0);
    lblCount_->setText(CountText(query, rows));
}

// Moves the current row by the given number of rows, negative for up, and stops at either end. An
// empty list is left at once, because std::clamp needs an upper bound not below the lower one and
// count - 1 would be -1.
void frmFind::moveIn(int rows) {
    const int count = model_->rowCount();
    if (count == 0) return;
    const QModelIndex current = lstHits_->currentIndex();
    // With 10 hits and row 7 current, a page of 6 gives 13, which is cut to 9, the last row.
    // Without a current row the move counts from row 0.
    const int row = std::clamp((current.isValid() ? current.row() : 0) + rows, 0, count - 1);
    lstHits_->selectRow(row);
    lstHits_->scrollTo(model_->index(row, 0));
}

bool frmFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFind_ && event->type() == QEvent::KeyPress) {
        // A page is one row less than fits, so one row stays in sight as a landmark: a viewport
        // 300 high with rows of 25 gives 12 - 1 = 11. The inner max prevents a division by zero,
        // and the outer one makes a page key move at least one row in a very low list.
        const int page =
            std::max(1, lstHits_->viewport()->height() /
                                std::max(1, lstHits_->verticalHeader()->defaultSectionSize()) -
                            1);
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
                moveIn(-1);
                return true;
            case Qt::Key_Down:
                moveIn(1);
                return true;
            case Qt::Key_PageUp:
                moveIn(-page);
                return true;
            case Qt::Key_PageDown:
                moveIn(page);
                return true;
            default:
                break;
        }
    }
    // Keys not handled above go on to the box, so typing and editing work as usual.
    return TrainerScreen::eventFilter(watched, event);
}

void frmFind::resizeEvent(QResizeEvent* event) {
    TrainerScreen::resizeEvent(event);
    // Number and section keep a fixed share of the width, the stem's line the rest.
    const int width = lstHits_->viewport()->width();
    // A viewport 1000 wide gives 100 and 320; the last column, set to stretch in build(), takes
    // the other 580.
    lstHits_->setColumnWidth(SearchResultsModel::Number, width * 10 / 100);
    lstHits_->setColumnWidth(SearchResultsModel::Section, width * 32 / 100);
    // Rows are a quarter higher than the font, so a font 16 high gives rows of 20. eventFilter()
    // reads this height back to work out a page.
    lstHits_->verticalHeader()->setDefaultSectionSize(lstHits_->fontMetrics().height() * 5 / 4);
}

void frmFind::viewQuestion() {
    const int itemN = model_->itemNAt(lstHits_->currentIndex().row());
    // Item number 0 stands for no question; leaving here keeps the mode and modeBefore_ untouched.
    if (itemN == 0) return;
    TrainerState& s = app().state();
    // The question is viewed as the selection screen views one by its number;
    // the mode the selection screen was in comes back with the Return.
    modeBefore_ = s.Mode;
    s.Mode = mode::ViewQuestion;
    s.ViewItemN = static_cast<int16>(itemN);
    Screens& screens = app().screens();
    // Mode and ViewItemN are set before this point so that the question screen finds them when it
    // opens. The unload first drops one left from earlier, which would otherwise be shown again.
    screens.unload(QString::fromLatin1(screen::Question));
    screens.show(QString::fromLatin1(screen::Question));
}

// Undoes the mode change of viewQuestion(), the only place that fills modeBefore_. This screen
// stayed loaded meanwhile, so the typed words and hits are still there.
void frmFind::questionClosed() {
    app().state().Mode = modeBefore_;
    showScreen();
    txtFind_->setFocus();
}

void frmFind::back() {
    Screens& screens = app().screens();
    screens.show(QString::fromLatin1(screen::Selection));
    // This unloads the screen whose own method is running, so it comes last and no member is used
    // after it.
    screens.unload(QString::fromLatin1(screen::Find));
}

bool frmFind::closeByWindow() {
    back();
    return true;
}

// Unloads an earlier search first, so each opening starts with an empty box.
void ShowFind(TrainerApp& app) {
    Screens& screens = app.screens();
    const QString name = QString::fromLatin1(screen::Find);
    screens.unload(name);
    screens.show(name);
}

}  // namespace pelbry
