/*
 * Lets the user choose sections and a number of questions, then starts an exercise, a single
 * question view, the missed questions or the mock exam. The choices live in one record, c_, and
 * not in the widgets: a handler passes c_ to a rule function, often with the trainer state, and
 * then calls sync(), which writes the record back to the widgets. The edit signals of the two
 * number boxes are the exception and skip sync(). load() starts a new record and reads the history
 * of missed questions before its own sync(). A change to c_ elsewhere stays unseen until sync()
 * runs.
 */
#include "screens/frmSel2.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "choice/MissedExercise.h"
#include "history/HistoryStore.h"
#include "platform/Busy.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "screens/HeadingFurniture.h"
#include "screens/frmFind.h"
#include "screens/frmResults.h"
#include "screens/frmProgress.h"
#include "state/HeadingColour.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"

namespace pelbry {

namespace {

constexpr QSize kDesign{9600, 7200};
constexpr int kBoxLeft = 1260, kBoxTop = 1560, kBoxStep = 305;
constexpr int kCountLeft = 5900;
constexpr int kButtonLeft = 7300;
// The command column: Foreword, Score so far, First question, Questions I
// missed with its line of what is due under it, Settings, Exit.
constexpr int kButtonStep = 460, kButtonHeight = 420;
// Works out to 1560 + 1380 + 420 + 5 = 3365, five units below the button in row 3.
constexpr int kMissedLineTop = kBoxTop + 3 * kButtonStep + kButtonHeight + 5;
constexpr int kMissedLineHeight = 220;
// The line takes the gap under its button and this much more.
constexpr int kMissedLineRoom = kMissedLineHeight - (kButtonStep - kButtonHeight);
// Rows count from 0. Those after row 3 move down by 220 - 40 = 180 to make room for the line: row
// 3 is at 2940, row 4 at 1560 + 1840 + 180 = 3580 and row 5 at 4040. The inside-mode controls are
// placed from row 5, so they move with it.
constexpr int ButtonTop(int row) {
    return kBoxTop + row * kButtonStep + (row > 3 ? kMissedLineRoom : 0);
}
// The inside-mode and view controls, under the counts and the commands.
constexpr int kInsideTop = ButtonTop(5) + kButtonHeight + 60;

// Entry 0 belongs to section 1, so the order here has to follow the section numbers.
const char* const kSectionNames[] = {"chkSS1", "chkSS2", "chkSS3", "chkSS4", "chkSS5",
                                     "chkSS6", "chkSS7", "chkSS8", "chkSS9", "chkSS10"};
const char* const kOptionNames[] = {"opt1", "opt2", "opt3", "opt4", "opt5", "opt6"};
// Entry k is the caption of count option k + 1, so option 3 reads 15. The text is for display;
// missedQuestions() takes its number from CountOf, and the two have to agree.
const char* const kOptionCaptions[] = {" 5", "10", "15", "20", "25", "30"};
const char* const kMessageNames[] = {"lblMesL1", "lblMesL2", "lblMesL3"};

const QString kFirstQCaption = QStringLiteral(" First question  ");
const QString kViewCaption = QStringLiteral(" View question   ");
const QString kFirstQTip =
    QStringLiteral("  Move to the first question of ") + QStringLiteral("this exercise.      ");
const QString kViewTip = QStringLiteral("  View specified question.      ");
const QString kCountTip =
    QStringLiteral("  Select the number of questions for your exercise.      ");

}  // namespace

frmSel2::frmSel2(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::ScreenGrey);
    setBorder(colours::DarkBlue, 60);
    build();
}

TrainerState& frmSel2::state() {
    return app().state();
}

// Runs from the constructor, before c_ has been filled from the state. Widgets therefore get fixed
// captions here, while the title, author and names of sections 1 to 8 stay blank until load().
void frmSel2::build() {
    const TrainerState& s = state();
    AddHeadingFurniture(*this, s, app().programFolder(),
                        {{0, 60, 9600, 45}, {0, 1060, 9600, 45}, {150, 1200, 900, 1500}});

    lblTitle_ = add(new QLabel(this), "lblTitle", {120, 160, 4850, 380},
                    TrainerFont(QStringLiteral("Times New Roman"), 18, true));
    lblSubtitle_ = add(new QLabel(this), "lblSubtitle", {120, 700, 9300, 330},
                       TrainerFont(QStringLiteral("Times New Roman"), 12, true));
    lblAuthor_ = add(new QLabel(this), "lblAuthor", {5250, 150, 4200, 480},
                     TrainerFont(QStringLiteral("Times New Roman"), 9.75, true));
    lblAuthor_->setWordWrap(true);
    auto* credit =
        add(new QLabel(QStringLiteral("Pelbry  -  practice for the amateur radio "
                                      "licence examination"),
                       this),
            "lblCredit", {150, 6900, 6000, 180}, TrainerFont(QStringLiteral("MS Serif"), 6));
    SetColours(credit, std::nullopt, colours::Grey);

    lbl1_ =
        add(new QLabel(QStringLiteral("        Which    section(s)          of the    Syllabus?"),
                       this),
            "lbl1", {kBoxLeft, 1110, 3000, 440},
            TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    lbl1_->setWordWrap(true);
    const QFont boxFont = TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Section numbers run from 1 to 10, while rows and array indices start at 0. The number is
    // captured by value below, so each box keeps its own.
    for (int i = 1; i <= 10; ++i) {
        const int row = i - 1;
        auto* box = add(new QCheckBox(this), kSectionNames[row],
                        {kBoxLeft, kBoxTop + row * kBoxStep, 4300, 285}, boxFont);
        chkSS_[static_cast<std::size_t>(row)] = box;
        // The clicked signal comes from a click and not from setChecked(), so sync() cannot set
        // off this handler. The whole screen is synced afterwards because the rule function gets
        // the whole record and may change more than this one box.
        connect(box, &QCheckBox::clicked, this, [this, i](bool ticked) {
            SetSectionBox(c_, state(), i, ticked);
            sync();
        });
    }
    // Index 8 is section 9. Its text is fixed and set here because load() names sections 1 to 8
    // and 10 but leaves this one alone.
    chkSS_[8]->setText(QStringLiteral("Questions to test the program"));
    chkSS_[8]->setAccessibleName(chkSS_[8]->text());
    SetColours(chkSS_[8], std::nullopt, colours::Red);

    lbl2_ = add(new QLabel(QStringLiteral(" How many   questions?"), this), "lbl2",
                {kCountLeft, 1110, 1250, 440},
                TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    lbl2_->setWordWrap(true);
    for (int i = 1; i <= 6; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        const QString caption = QString::fromLatin1(kOptionCaptions[k]);
        opt_[k] = add(new QRadioButton(caption, this), kOptionNames[k],
                      {kCountLeft, kBoxTop + (i - 1) * kBoxStep, 900, 285}, boxFont, caption);
        connect(opt_[k], &QRadioButton::clicked, this, [this, i] {
            SelectCount(c_, i);
            sync();
        });
    }

    const QFont buttonFont = TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    auto makeButton = [&](const QString& caption, const char* name, int row) {
        return addCommand(name, caption, {kButtonLeft, ButtonTop(row), 1950, kButtonHeight},
                          buttonFont);
    };
    cmdForeword_ = makeButton(QStringLiteral(" Foreword                     "), "cmdForeword", 0);
    // Score so far and EXAM act on the click in both response schemes.
    cmdScoreSoFar_ = makeButton(QStringLiteral(" Score so far     "), "cmdScoreSoFar", 1);
    cmdScoreSoFar_->setActsOnClickAlways(true);
    cmdFirstQ_ = makeButton(kFirstQCaption, "cmdFirstQ", 2);
    // Starts with the caption for nothing due; sync() replaces it with the one for the real count.
    cmdMissed_ = makeButton(MissedChoiceOf(0, std::nullopt, false).caption, "cmdMissed", 3);
    lblMissed_ = add(new QLabel(this), "lblMissed",
                     {kButtonLeft - 150, kMissedLineTop, 2250, kMissedLineHeight},
                     TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    lblMissed_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cmdSettings_ = makeButton(QStringLiteral(" Settings           "), "cmdSettings", 4);
    cmdExit_ = makeButton(QStringLiteral(" Exit                   "), "cmdExit", 5);
    connect(cmdForeword_, &ResponseButton::responded, this, &frmSel2::openForeword);
    connect(cmdScoreSoFar_, &ResponseButton::responded, this, &frmSel2::scoreSoFar);
    connect(cmdFirstQ_, &ResponseButton::responded, this, BusyHandler([this] { firstQuestion(); }));
    connect(cmdMissed_, &ResponseButton::responded, this,
            BusyHandler([this] { missedQuestions(); }));
    connect(cmdSettings_, &ResponseButton::responded, this,
            BusyHandler([this] { openSettings(); }));
    connect(cmdExit_, &ResponseButton::responded, this, &frmSel2::openExit);
    bindEnter(cmdFirstQ_);
    bindKey(Qt::Key_Escape, cmdExit_);
    // The letters taken on this screen are F, S, Q, I, T, X, P and M. A new command needs a
    // different one, or two buttons would answer to the same key.
    setMnemonic(cmdForeword_, u'F');
    setMnemonic(cmdScoreSoFar_, u'S');
    setMnemonic(cmdFirstQ_, u'Q');
    setMnemonic(cmdMissed_, u'I');
    setMnemonic(cmdSettings_, u'T');
    setMnemonic(cmdExit_, u'X');
    // The way to the answer history, under the counts and level with Exit.
    cmdProgress_ = addCommand("cmdProgress", QStringLiteral(" My progress"),
                              {kCountLeft, ButtonTop(5), 1250, kButtonHeight}, buttonFont);
    cmdProgress_->setActsOnClickAlways(true);
    connect(cmdProgress_, &ResponseButton::responded, this,
            BusyHandler([this] { ShowProgress(app()); }));
    setMnemonic(cmdProgress_, u'P');
    // The search of the bank, in the corner under the mock exam.
    cmdFind_ = addCommand("cmdFind", QStringLiteral(" Find a question"),
                          {kButtonLeft, 6740, 1950, 380}, buttonFont);
    cmdFind_->setActsOnClickAlways(true);
    connect(cmdFind_, &ResponseButton::responded, this, BusyHandler([this] { ShowFind(app()); }));
    bindKey(Qt::Key_F, cmdFind_, Qt::ControlModifier);

    // Three lines of 250 each fill 4750 to 5500, which ends above the exam frame at 5650.
    for (int i = 0; i < 3; ++i) {
        lblMes_[static_cast<std::size_t>(i)] =
            add(new QLabel(this), kMessageNames[i], {kBoxLeft, 4750 + i * 250, 4550, 250},
                TrainerFont(QStringLiteral("MS Sans Serif"), 10, true));
        SetColours(lblMes_[static_cast<std::size_t>(i)], std::nullopt, colours::Mauve);
    }

    const QFont insideFont = TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    chkQuNumOrd_ = add(new QCheckBox(QStringLiteral("Questions in numerical order"), this),
                       "chkQuNumOrd", {kCountLeft, kInsideTop, 3300, 285}, insideFont,
                       QStringLiteral("Questions in numerical order"));
    chkSeeInto_ = add(new QCheckBox(QStringLiteral("See into the selection process"), this),
                      "chkSeeInto", {kCountLeft, kInsideTop + 305, 3300, 285}, insideFont,
                      QStringLiteral("See into the selection process"));
    SetColours(chkQuNumOrd_, colours::White, colours::Red);
    SetColours(chkSeeInto_, colours::White, colours::Red);
    connect(chkQuNumOrd_, &QCheckBox::clicked, this, [this](bool ticked) {
        SetNumericalOrder(c_, state(), ticked);
        sync();
    });
    connect(chkSeeInto_, &QCheckBox::clicked, this, [this](bool ticked) {
        SetSeeInto(c_, state(), ticked);
        sync();
    });

    const QString firstItemCaption = QStringLiteral("First question number ");
    lblFirstItemN_ = add(new QLabel(firstItemCaption, this), "lblFirstItemN",
                         {kCountLeft, kInsideTop + 650, 1900, 300}, insideFont, firstItemCaption);
    txtFirstItemN_ =
        add(new QLineEdit(this), "txtFirstItemN", {7850, kInsideTop + 620, 900, 340},
            TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true), firstItemCaption);
    const QString viewCaption = QStringLiteral("View question number ");
    // This label and its box take the same places as the first-item pair above. The record's
    // firstItemShown and viewShown should therefore not both be true, or one pair would cover the
    // other.
    lblVwSpQu_ = add(new QLabel(viewCaption, this), "lblVwSpQu", {kCountLeft, kInsideTop + 650, 1900, 300},
                     insideFont, viewCaption);
    txtVwSpQu_ = add(new QLineEdit(this), "txtVwSpQu", {7850, kInsideTop + 620, 900, 340},
                     TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true), viewCaption);
    SetColours(txtVwSpQu_, 0xC0C0FF);  // the pink box
    // The filter lets eventFilter() see a key press before the box itself does.
    for (QLineEdit* box : {txtFirstItemN_, txtVwSpQu_}) box->installEventFilter(this);
    txtFirstItemN_->setToolTip(QStringLiteral(
        "  Press right arrow;  then key in 3 remaining digits of ItemN.   Instead of back arrow or "
        "delete,  start again.    "));
    // The textEdited signal follows the user's editing and not setText(), so a box written by
    // sync() does not report back here. The box already shows the new text, so the record just
    // takes it over.
    connect(txtFirstItemN_, &QLineEdit::textEdited, this,
            [this](const QString& text) { c_.firstItemText = text; });
    connect(txtVwSpQu_, &QLineEdit::textEdited, this,
            [this](const QString& text) { ViewBoxEdited(c_, state(), text); });

    const QString examTitle = QStringLiteral("Mock RAE Exam");
    frame1_ = add(new QGroupBox(examTitle, this), "Frame1", {kBoxLeft, 5650, 8000, 1050},
                  TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true), examTitle);
    const QString examText = QStringLiteral("Start a MOCK exam - 80 Questions - 2\u00BC Hrs");
    // A child of the screen and not of the group box, so its place is given in screen coordinates.
    // It is created after the frame and so lies in front of it.
    label1_ = add(new QLabel(examText, this), "Label1", {kBoxLeft + 250, 6050, 5000, 400},
                  TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true), examText);
    const QString examCaption = QStringLiteral(" EXAM                   ");
    cmdexam_ = addCommand("cmdexam", examCaption, {kButtonLeft - 250, 5950, 1950, 420}, buttonFont);
    cmdexam_->setActsOnClickAlways(true);
    connect(cmdexam_, &ResponseButton::responded, this, &frmSel2::mockExam);
    setMnemonic(cmdexam_, u'M');
}

void frmSel2::load() {
    TrainerState& s = state();
    // A new record comes first, so no choice from an earlier use of the screen is left over when
    // LoadSelection fills it from the state.
    c_ = SelectionControls{};
    LoadSelection(c_, s);

    const Colour heading = HeadingColour(s);
    SetColours(lbl1_, std::nullopt, heading);
    SetColours(lbl2_, std::nullopt, heading);
    // Cleared first, so that loading again does not draw a second frame over the old one.
    surface().clear();
    DrawShadowFrame(surface(), s, 120, 160, 4830, 410, 1);
    for (int i = 1; i <= 8; ++i) chkSS_[static_cast<std::size_t>(i - 1)]->setText(s.SylSecName(i));
    for (int i = 1; i <= 8; ++i)
        chkSS_[static_cast<std::size_t>(i - 1)]->setAccessibleName(s.SylSecName(i));
    chkSS_[9]->setText(QStringLiteral("All the Syllabus"));
    chkSS_[9]->setAccessibleName(chkSS_[9]->text());
    lblTitle_->setText(QStringLiteral("    ") + s.TitleText);
    lblSubtitle_->setText(s.SubtitleText);
    lblAuthor_->setText(s.AuthorText);
    // The four leading spaces of the title are for layout; simplified() takes them out of the name
    // given to screen readers.
    for (QLabel* label : {lblTitle_, lblSubtitle_, lblAuthor_})
        label->setAccessibleName(label->text().simplified());
    SetColours(lblTitle_, colours::White, heading);
    SetColours(lblSubtitle_, std::nullopt, heading);
    SetColours(lblAuthor_, std::nullopt, heading);
    SetColours(lblMissed_, std::nullopt, heading);
    applyTips();
    // Comes after applyTips(), which also handles this button's tip. In the other order the
    // ShowDetails setting would decide whether the button keeps it.
    cmdFirstQ_->setToolTip(c_.viewCaption ? kViewTip : kFirstQTip);
    // Has to run before sync(), which counts the questions due from what is read here.
    readMissedBoxes();
    sync();
}

// Called again by afterSettings(), since ShowDetails may have changed by then. The tip for
// cmdFirstQ_ depends on c_.viewCaption, so the record must be filled before this runs.
void frmSel2::applyTips() {
    const TrainerState& s = state();
    TipList tips = {
        {cmdForeword_, s.ForewordTip},
        {cmdSettings_,
         QStringLiteral("  Screen resolution;  reset; ") +
             QStringLiteral(" look inside the program;  show information like this;  ") +
             QStringLiteral("view and print a specified question;  etc.      ")},
        {cmdScoreSoFar_,
         QStringLiteral("  Show Results screen with ") + QStringLiteral("cumulative score.      ")},
        {cmdFirstQ_, c_.viewCaption ? kViewTip : kFirstQTip},
        {cmdExit_, QStringLiteral("  Exit from this program and return ") +
                       QStringLiteral("to the desktop.      ")},
        {lbl1_, QStringLiteral("  Select the section(s) of the syllabus on which you would like ") +
                    QStringLiteral("to answer questions.   To de-select, click again.      ")},
        {lbl2_, kCountTip},
        {chkSeeInto_,
         QStringLiteral("  Choosing questions for balanced coverage of the syllabus.      ")},
        {lblVwSpQu_, QStringLiteral("  View a specified question and its Study screen.  ") +
                         QStringLiteral("Then print, if required.      ")},
        {txtVwSpQu_,
         QStringLiteral("  To view a question, type its 4 digit question ") +
             QStringLiteral("number in this pink box.   Then click 'View question'.      ")},
        {lblTitle_, s.TitleTip},
        {lblSubtitle_, s.SubtitleTip},
        {lblAuthor_, s.AuthorTip},
        {cmdProgress_, QStringLiteral("  Your answers and mock exams over time.      ")},
        {cmdFind_, QStringLiteral("  Find questions by words of their text  (Ctrl+F).      ")},
        {cmdMissed_, QStringLiteral("  The questions you did not get right first time,  ") +
                         QStringLiteral("brought back after 0, 2, 5 and 12 days.      ")},
    };
    // The six counts share the tip of their heading, while each section has its own from the
    // state.
    for (QRadioButton* o : opt_) tips.emplace_back(o, kCountTip);
    for (int i = 1; i <= 10; ++i)
        tips.emplace_back(chkSS_[static_cast<std::size_t>(i - 1)], s.SylSecTip(i));
    SetTips(s.ShowDetails != 0, tips);
}

// Puts the record's values into the widgets; the widgets' own signals are
// held back meanwhile, so only the user's actions reach the handlers.
void frmSel2::sync() {
    for (int i = 1; i <= 10; ++i) {
        QCheckBox* box = chkSS_[static_cast<std::size_t>(i - 1)];
        const QSignalBlocker hold(box);
        box->setChecked(c_.sectionTicked(i));
        // Box 10 stays visible whatever the record says; boxes 1 to 9 follow sectionShown.
        box->setVisible(i == 10 || c_.sectionShown(i));
        box->setEnabled(c_.sectionsEnabled);
        SetColours(box, c_.sectionTicked(i) ? colours::Highlight : colours::White);
    }
    for (int i = 1; i <= 6; ++i) {
        QRadioButton* o = opt_[static_cast<std::size_t>(i - 1)];
        const QSignalBlocker hold(o);
        o->setChecked(c_.countOption == i);
        o->setEnabled(c_.countEnabled);
        // A chosen count that is disabled stays checked but loses its highlight, so the colour
        // marks a choice that is in force.
        SetColours(o, c_.countEnabled && c_.countOption == i ? colours::Highlight : colours::White);
    }
    cmdFirstQ_->setEnabled(c_.firstQEnabled);
    // One button does two jobs. The caption follows c_.viewCaption, but firstQuestion() decides by
    // the state's Mode, so rule functions have to keep the two in step.
    cmdFirstQ_->setText(c_.viewCaption ? kViewCaption : kFirstQCaption);
    cmdFirstQ_->setAccessibleName(cmdFirstQ_->text().simplified());
    // Worked out anew in each sync(), because a ticked or cleared section changes which questions
    // count.
    const MissedDue due = missedDue();
    // Boxes 9 and 10 are left out: with box 9 alone ticked, chosen stays false.
    bool chosen = false;
    for (int i = 1; i <= 8; ++i) chosen = chosen || c_.sectionTicked(i);
    // With three questions due and section 2 ticked, the call gets 3, the next day due and true.
    // While the button is set to view a question, the last argument is false even if sections are
    // ticked.
    const MissedChoice missed = MissedChoiceOf(static_cast<int>(due.due.size()), due.nextDueDay,
                                               chosen && !c_.viewCaption);
    cmdMissed_->setEnabled(missed.enabled);
    cmdMissed_->setText(missed.caption);
    cmdMissed_->setAccessibleName(missed.caption.simplified());
    cmdMissed_->setAccessibleDescription(missed.line);
    lblMissed_->setText(missed.line);
    lblMissed_->setAccessibleName(missed.line);

    {
        const QSignalBlocker hold1(chkQuNumOrd_);
        const QSignalBlocker hold2(chkSeeInto_);
        chkQuNumOrd_->setChecked(c_.numOrdTicked);
        chkQuNumOrd_->setVisible(c_.numOrdShown);
        chkSeeInto_->setChecked(c_.seeIntoTicked);
        chkSeeInto_->setVisible(c_.seeIntoShown);
    }
    SetColours(chkQuNumOrd_, c_.numOrdTicked ? colours::Highlight : colours::White);
    SetColours(chkSeeInto_, c_.seeIntoTicked ? colours::Highlight : colours::White);
    SetColours(lblFirstItemN_, c_.numOrdTicked ? colours::Highlight : colours::White);
    lblFirstItemN_->setVisible(c_.firstItemShown);
    txtFirstItemN_->setVisible(c_.firstItemShown);
    // Written only if it differs, because setText() moves the cursor to the end. Without the test,
    // a sync() during typing would pull the cursor out of the middle of a number.
    if (txtFirstItemN_->text() != c_.firstItemText) txtFirstItemN_->setText(c_.firstItemText);
    lblVwSpQu_->setVisible(c_.viewShown);
    txtVwSpQu_->setVisible(c_.viewShown);
    if (txtVwSpQu_->text() != c_.viewText) txtVwSpQu_->setText(c_.viewText);

    for (int i = 1; i <= 3; ++i) {
        QLabel* line = lblMes_[static_cast<std::size_t>(i - 1)];
        line->setText(c_.messages(i));
        // The size is part of the record, so the three lines change size together.
        setDesignFont(line, TrainerFont(QStringLiteral("MS Sans Serif"), c_.messageSize, true));
    }
    // A focus request is carried out once and then cleared. If it stayed set, each later sync()
    // would drag the focus back to the number box, even after a click elsewhere.
    if (c_.focus == SelectionControls::Focus::FirstItem) txtFirstItemN_->setFocus();
    if (c_.focus == SelectionControls::Focus::View) txtVwSpQu_->setFocus();
    c_.focus = SelectionControls::Focus::None;
}

bool frmSel2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == txtFirstItemN_ || watched == txtVwSpQu_)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Arrow keys, Delete, Tab and the like carry no character and pass;
        // Enter is the screen's (First question, View question).
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Ctrl with a letter is the screen's shortcut, not a character typed.
        const bool shortcut = key->modifiers().testFlag(Qt::ControlModifier);
        // Tab and Delete can arrive with a control character as their text, so they are tested for
        // by value as well as by the empty text. Backspace also carries one, is not excluded, and
        // so reaches numberKey().
        if (!text.isEmpty() && !enter && !shortcut && text.at(0) != u'\t' &&
            text.at(0) != QChar(0x7F))
            numberKey(watched == txtFirstItemN_ ? NumberBox::FirstItem : NumberBox::View,
                      text.at(0));
    }
    // The key is still offered to the base class, whose answer decides whether the box receives it
    // too: in Qt, true from a filter stops the event.
    return TrainerScreen::eventFilter(watched, event);
}

// A true from FilterNumberKey sounds the beep. sync() follows in both cases, since the function is
// given the record and may have changed it.
void frmSel2::numberKey(NumberBox box, QChar key) {
    if (FilterNumberKey(c_, state(), box, key)) app().sound().beep();
    sync();
}

void frmSel2::firstQuestion() {
    TrainerState& s = state();
    Screens& screens = app().screens();
    if (s.Mode == mode::ViewQuestion) {
        // The number is tested here but not passed on; an empty result means that there is nothing
        // to view. sync() runs before the return, so what the check wrote into the record is seen
        // after a refusal too.
        const std::optional<int16> n = CheckViewNumber(c_, s);
        sync();
        if (!n) return;
        screens.unload(QString::fromLatin1(screen::Question));
        screens.show(QString::fromLatin1(screen::Question));
        return;
    }
    // As above, sync() comes before the test, so a refused start still updates the screen the user
    // stays on.
    const bool started = StartFromSelection(c_, s);
    sync();
    if (!started) return;
    if (s.InsideMode == -2) {
        // Written afresh for every exercise: the screen's load writes it.
        screens.unload(QString::fromLatin1(screen::InsSel3));
        // The pause applies only if the screen really opened; show() can return null, and then the
        // question follows at once.
        if (screens.show(QString::fromLatin1(screen::InsSel3)) != nullptr) app().Pause(32747);
    }
    // Unloading first makes show() load the screen from the state just set up. Without it, a
    // question screen still loaded from an earlier run could come back as it was left.
    screens.unload(QString::fromLatin1(screen::Question));
    screens.show(QString::fromLatin1(screen::Question));
}

// Reads the history and keeps the result, so that missedDue(), which runs in each sync(), need not
// read it again. Whatever changes the history has to be followed by a call to this. LocalDay turns
// times into days here and in missedDue(), so both sides count days alike.
void frmSel2::readMissedBoxes() {
    missedBoxes_ = MissedBoxes(app().history().firstTries(), LocalDay);
}

MissedDue frmSel2::missedDue() {
    std::vector<int> sections;
    // With boxes 2 and 5 ticked the list is {2, 5}; with none of the eight ticked it goes on
    // empty.
    for (int i = 1; i <= 8; ++i)
        if (c_.sectionTicked(i)) sections.push_back(i);
    MissedDue due = DueOn(missedBoxes_, LocalDay(app().historyNow()), sections);
    // A question the bank no longer has cannot be asked.
    std::erase_if(due.due, [this](const MissedQuestion& q) {
        // hasBank() is tested first, so bank() is not called when there is none. In that case each
        // question is removed and nothing counts as due.
        return !app().hasBank() || app().bank().question(q.itemN) == nullptr;
    });
    // The removal above shortens the due list only; nextDueDay stays as DueOn gave it.
    return due;
}

// Works the list out again and does not reuse the one from the last sync(). The day may have
// changed since the button was enabled, so the list can be empty by now, and then nothing starts.
void frmSel2::missedQuestions() {
    const MissedDue due = missedDue();
    if (due.due.empty()) return;
    std::vector<int16> items;
    // Item numbers are narrowed to 16 bits here, so they must not exceed 32767.
    for (const MissedQuestion& q : due.due) items.push_back(static_cast<int16>(q.itemN));
    // The whole list is passed with the chosen count beside it: with 12 due and option 2, all 12
    // go in and the list is not cut here. The exercise has to be started before the question
    // screen loads, since that screen shows what is now set up.
    app().startMissedExercise(std::move(items), CountOf(c_.countOption));
    Screens& screens = app().screens();
    screens.unload(QString::fromLatin1(screen::Question));
    screens.show(QString::fromLatin1(screen::Question));
}

// The record is tidied and shown before the settings screen opens, so this screen is already in
// order behind it. afterSettings() is the counterpart that takes in what was changed there.
void frmSel2::openSettings() {
    TidyForSettings(c_, state());
    sync();
    Screens& screens = app().screens();
    screens.unload(QString::fromLatin1(screen::Settings));
    screens.show(QString::fromLatin1(screen::Settings));
}

void frmSel2::openForeword() {
    Screens& screens = app().screens();
    screens.unload(QString::fromLatin1(screen::Foreword));
    screens.show(QString::fromLatin1(screen::Foreword));
}

// The 5 marks this screen as the origin and has to be set before the exit screen opens.
void frmSel2::openExit() {
    state().ExitOrigin = 5;
    app().screens().showModal(QString::fromLatin1(screen::Exit));
}

// The results screen is shown without being unloaded first. The buttons are offered after show(),
// so they replace whatever the screen's own load enabled. The cast gives null if no results screen
// came back, and then nothing is offered.
void frmSel2::scoreSoFar() {
    auto* results =
        dynamic_cast<frmResults*>(app().screens().show(QString::fromLatin1(screen::Results)));
    if (results != nullptr) results->offer(ResultsButtonsFor(ResultsOpening::ScoreSoFar, state()));
}

// Closing the window takes the same path as the Exit button; the result is true whatever is
// answered there.
bool frmSel2::closeByWindow() {
    openExit();
    return true;
}

// Neither the record nor the state is changed before the question is put, so answering no leaves
// the screen exactly as it was.
void frmSel2::mockExam() {
    const QStringList rules = {
        QStringLiteral("You will be given 80 randomly selected Questions"),
        QStringLiteral("to be answered in 2 Hours 15 Mins. You can skip"),
        QStringLiteral("questions and then return to them later. When the"),
        QStringLiteral("time is up you will be marked, or you can choose to"),
        QStringLiteral("mark the exam earlier if you are confident."),
        QStringLiteral("To select an answer click the relevent option A,B,C or D"),
        QStringLiteral("or simply press A,B,C or D on the keyboard. Pressing [Enter]"),
        QStringLiteral("will move on to the next question."),
    };
    if (!app().messages().yesNo(QStringLiteral("Are you ready to start"),
                                rules.join(QStringLiteral("\r\n"))))
        return;
    app().screens().showModal(QString::fromLatin1(screen::Exam));
}

// Readies the screen for another exercise without a full load: titles, section names and tips stay
// as they are. The history is read again because answers may have been added since.
void frmSel2::enterSelection() {
    PrepareNewExercise(c_, state());
    readMissedBoxes();
    sync();
}

// Changes the visibility of the view label and box and nothing else; the button's caption and the
// state's Mode are left alone.
void frmSel2::showViewControls(bool shown) {
    c_.viewShown = shown;
    sync();
}

void frmSel2::hideInsideControls() {
    HideInsideControls(c_);
    sync();
}

// The message goes into the record before sync(), which is what puts it on the screen. Without
// announce, the lines stay as ShowInsideControls leaves them.
void frmSel2::showInsideControls(bool announce) {
    ShowInsideControls(c_);
    if (announce) c_.messages(2) = QStringLiteral("Version to try out questions.");
    sync();
}

void frmSel2::showReset() {
    ShowReset(c_, state());
    sync();
}

// Unlike load(), this keeps the current record and takes the section choice from the state again.
// sync() comes last, because it needs both the history just read and that choice.
void frmSel2::afterSettings() {
    applyTips();
    readMissedBoxes();  // the reset may have emptied the history
    ReadSectionChoice(c_, state());
    sync();
}

}  // namespace pelbry
