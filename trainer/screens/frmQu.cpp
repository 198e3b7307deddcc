/*
 * Runs one multiple-choice question on screen, for a first round, a repeat round, a review or the
 * viewing of a single question. The widgets are built once in the constructor, and load then fills
 * them according to the mode held in the shared TrainerState. Slot 60 of that state holds the
 * question being answered, and drawn_, figure_ and currentWhy_ keep what later steps need from its
 * drawing. An answer comes in two steps: Respond judges and colours it when a button goes down,
 * and AcceptRightAnswer moves the run on when the button has responded. NextQuestion, GoBack and
 * Results hide or leave the question, and they let the choice functions change the state before
 * anything is drawn from it.
 */
#include "screens/frmQu.h"

#include <QDir>
#include <QLabel>

#include "choice/PreviousQuestion.h"
#include "choice/ProgressComments.h"
#include "choice/RunBookkeeping.h"
#include "choice/ScoreColumn.h"
#include "choice/StackDigits.h"
#include "choice/StartExercise.h"
#include "data/FigureText.h"
#include "platform/Accessibility.h"
#include "platform/Busy.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "screens/FirstPickMark.h"
#include "screens/HeadingFurniture.h"
#include "screens/ScoreColumn.h"
#include "screens/TickMark.h"
#include "screens/frmFind.h"
#include "screens/WhyPanel.h"
#include "screens/frmInsItmCh.h"
#include "screens/frmInside.h"
#include "screens/frmStudy.h"
#include "state/HeadingColour.h"
#include "text/CodedText.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"
#include "text/LayoutCode.h"
#include "text/NameSubstitution.h"
#include "text/QuestionPrint.h"
#include "text/SyllabusLine.h"

namespace pelbry {

namespace {

// Places and sizes below are in the units of this design area, not in pixels; a figure's size
// reaches placeFigure in the same units through designSize().
constexpr QSize kDesign{9480, 7455};

// The number box and the figure stand in frames drawn on the form.
constexpr QRect kNumberBox{330, 220, 955, 765};
constexpr int kFigureLeft = 2295;
constexpr int kPortraitStemTop = 160;
// Ends at 160 + 3605 = 3765, the same lower edge as the stem that stands alone, 120 + 3645.
constexpr QSize kPortraitStem{3900, 3605};

// The left column of command buttons, under the red status text; Print
// shares the Results button's place, the two never being shown together.
constexpr int kColumnLeft = 330, kColumnWidth = 960, kColumnHeight = 480;
// Row 4, the last, starts at 3720 + 4 * 560 = 5960 and ends at 6440, just above the foot area at
// 6480. A sixth row would run into the foot.
constexpr int kResultsTop = 3720, kColumnStep = 560;

constexpr int kOptionLeft = 2280;
constexpr int kOptionTops[] = {3740, 4440, 5140, 5840};
// The options stand 700 apart and so touch each other. Option d is 60 shorter, so that 5840 + 640
// = 6480 meets the top of the foot area.
constexpr int kOptionHeight = 700, kOptionDHeight = 640;
constexpr int kResponseTops[] = {3720, 4420, 5160, 5820};
// The tick lies inside the column of response buttons, 1380 to 2140, so AcceptRightAnswer hides
// those buttons before it shows the tick.
constexpr int kTickLeft = 1690, kTickSize = 375;

const char* const kOptionNames[] = {"picOpA", "picOpB", "picOpC", "picOpD"};
const char* const kResponseNames[] = {"cmdResponse0", "cmdResponse1", "cmdResponse2",
                                      "cmdResponse3"};
const char* const kFirstPickNames[] = {"picFirstPick0", "picFirstPick1", "picFirstPick2",
                                       "picFirstPick3"};
const char* const kResponseCaptions[] = {"    a      ", "    b      ", "    c      ",
                                         "    d             "};

const QString kRepeated = QStringLiteral("Repeated question");
const QString kNumericalOrder = QStringLiteral("Questions in numerical order");
const QString kLastInFile = QStringLiteral("Last question in file");
const QString kMissedRun = QStringLiteral("Questions I missed");

const QString kSerif = QStringLiteral("MS Serif");
constexpr double kTextPoints = 13.5;

}  // namespace

frmQu::frmQu(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::QuestionBack);
    build();
}

// why_ is filled from make_unique, and deleting its panel needs the complete WhyPanel type, which
// this source file includes.
frmQu::~frmQu() = default;

TrainerState& frmQu::state() {
    return app().state();
}

// The button starts hidden; load, ShowQuestionFrame, ShowReview or showSpecified shows it when the
// mode calls for it.
ResponseButton* frmQu::makeButton(const QString& caption, const char* name, const QRect& place) {
    auto* b =
        addCommand(name, caption, place, TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    b->hide();
    return b;
}

// Called once, from the constructor. The option areas have to exist before the response buttons,
// because each button is given its area through setReads.
void frmQu::build() {
    const TrainerState& s = state();
    SCFrame_ = add(new ScoreColumn(this), "SCFrame", {0, 60, 305, 6300});

    // One recipe for the stem, option and foot areas. They start hidden with empty surfaces, and
    // the spoken name is given here because the text is drawn on a surface instead of being held
    // by a label.
    auto textArea = [this](const char* name, const QRect& place, const QString& font, double points,
                           const QString& spokenName) {
        auto* area = add(new TextSurfaceWidget(this), name, place);
        area->setAccessibleName(spokenName);
        area->surface().setFont(font, points, false);
        area->surface().setBackground(colours::QuestionBack);
        area->hide();
        return area;
    };
    const QString question = QStringLiteral("Question");
    picStemAlone_ =
        textArea("picStemAlone", {2280, 120, 7500, 3645}, kSerif, kTextPoints, question);
    picStemLFig_ = textArea("picStemLFig", {2280, 2340, 7500, 1380}, kSerif, kTextPoints, question);
    picStemPFig_ = textArea("picStemPFig",
                            {5300, kPortraitStemTop, kPortraitStem.width(), kPortraitStem.height()},
                            kSerif, kTextPoints, question);
    for (int i = 0; i < 4; ++i) {
        picOp_[static_cast<std::size_t>(i)] =
            textArea(kOptionNames[i],
                     {kOptionLeft, kOptionTops[i], 7500, i == 3 ? kOptionDHeight : kOptionHeight},
                     kSerif, kTextPoints, AnswerName(i));
    }
    // The foot area reaches past the screen's right and lower edges; it is
    // cut at the edges as the screen would cut it.
    picBLs_ = textArea("picBLs", {530, 6480, kDesign.width() - 530, kDesign.height() - 6480},
                       QStringLiteral("Courier New"), 9, QStringLiteral("Feedback"));
    picBLs_->surface().setColour(colours::DarkBlue);
    imgSmiley_ = add(new PictureBox(this), "imgSmiley", {8760, 6560, 480, 480});
    imgSmiley_->setStretch(true);
    imgSmiley_->setPictureFile(app().programFile(QStringLiteral("Smiley.png")));
    imgSmiley_->hide();

    // The size is a placeholder. placeFigure sets the real rectangle once loadFigure has read the
    // picture's size.
    picFig_ = add(new PictureBox(this), "picFig", {kFigureLeft, 30, 15, 15});
    picFig_->hide();
    // Without its file the figures are still named by number.
    if (Result<FigureTexts> texts =
            ReadFigureText(app().programFile(QStringLiteral("FigureText.txt"))))
        figureTexts_ = std::move(texts.value());
    picTick_ = add(new TickMark(this), "picTick", {kTickLeft, 3640, kTickSize, kTickSize});
    picTick_->hide();

    const HeadingFurniture heading =
        AddHeadingFurniture(*this, s, app().programFolder(),
                            {{330, 220, 965, 50}, {330, 960, 965, 40}, {340, 180, 300, 500}});
    lblLnAbv_ = heading.lineAbove;
    lblLnBlw_ = heading.lineBelow;
    imgProg_ = heading.picture;
    imgProg_->setStretch(true);

    lblQstNmbr_ = add(new QLabel(this), "lblQstNmbr", {330, 270, 965, 435},
                      TrainerFont(QStringLiteral("Times New Roman"), 18, true));
    lblItemN_ = add(new QLabel(this), "lblItemN", {330, 705, 965, 255},
                    TrainerFont(QStringLiteral("Times New Roman"), 9.75, true));
    for (QLabel* label : {lblQstNmbr_, lblItemN_}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->hide();
    }
    lblRepeat_ = add(new QLabel(this), "lblRepeat", {360, 1200, 1095, 1740},
                     TrainerFont(QStringLiteral("Times New Roman"), 12, true));
    lblRepeat_->setWordWrap(true);
    lblRepeat_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColours(lblRepeat_, std::nullopt, colours::Red);

    // Row -1 is used as well, for the Why? button: 3720 - 560 = 3160, one step above Results.
    auto columnPlace = [](int row) {
        return QRect(kColumnLeft, kResultsTop + row * kColumnStep, kColumnWidth, kColumnHeight);
    };
    cmdResults_ = makeButton(QStringLiteral("Results "), "cmdResults", columnPlace(0));
    cmdNextQu_ = makeButton(QStringLiteral(" Next      "), "cmdNextQu", columnPlace(1));
    cmdMoveBack_ = makeButton(QStringLiteral(" Back     "), "cmdMoveBack", columnPlace(2));
    cmdStudy_ = makeButton(QStringLiteral(" Study    "), "cmdStudy", columnPlace(3));
    cmdExit_ = makeButton(QStringLiteral(" Exit       "), "cmdExit", columnPlace(4));
    cmdPrint_ = makeButton(QStringLiteral(" Print       "), "cmdPrint", columnPlace(0));
    // Why? stands over the column, under the red status text; its panel
    // covers the foot area while open, within the screen's edges.
    why_ = std::make_unique<WhyPanel>(
        *this, columnPlace(-1), TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true),
        QRect(530, 6480, kDesign.width() - 600, kDesign.height() - 6500),
        WhyPanel::Fit::WholeArea);

    // These actions run inside BusyHandler. Exit and Print below do not, since Exit opens a modal
    // screen and Print may end in a message; PrintSpecified puts Busy round the printing alone.
    connect(cmdResults_, &ResponseButton::responded, this, BusyHandler([this] { Results(); }));
    connect(cmdNextQu_, &ResponseButton::responded, this, BusyHandler([this] { NextQuestion(); }));
    connect(cmdMoveBack_, &ResponseButton::responded, this, BusyHandler([this] { GoBack(); }));
    connect(cmdStudy_, &ResponseButton::responded, this, BusyHandler([this] { Study(); }));
    connect(cmdExit_, &ResponseButton::responded, this, &frmQu::ExitProgram);
    // Print has no press-and-release form: it acts on the click in either scheme.
    cmdPrint_->setActsOnClickAlways(true);
    connect(cmdPrint_, &ResponseButton::responded, this, &frmQu::PrintSpecified);

    for (int i = 0; i < 4; ++i) {
        const QString caption = QString::fromLatin1(kResponseCaptions[i]);
        auto* b = add(new ResponseButton(caption, s, this), kResponseNames[i],
                      {1380, kResponseTops[i], 760, 660},
                      TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true), caption);
        // The caption is a padded single letter, so the spoken name is set apart from it.
        // tellVerdict later adds the verdict to the same words on the option area.
        b->setAccessibleName(AnswerName(i));
        b->setReads(picOp_[static_cast<std::size_t>(i)]);
        b->setFace(colours::White);
        b->setTwoSteps(true);
        b->hide();
        // Two signals carry one answer: pressedDown judges and colours it, responded completes it
        // if it was right. The index is captured by value because the loop variable is gone by the
        // time a signal arrives.
        connect(b, &ResponseButton::pressedDown, this, [this, i] { Respond(i); });
        connect(b, &ResponseButton::responded, this,
                BusyHandler([this, i] { AcceptRightAnswer(i); }));
        cmdResponse_[static_cast<std::size_t>(i)] = b;
        // In the review, where the response buttons are hidden, a wrong
        // first pick is marked in their place.
        auto* mark = add(new FirstPickMark(this), kFirstPickNames[i],
                         {1330, kResponseTops[i] + 40, 930, 620},
                         TrainerFont(QStringLiteral("Arial"), 7.5, true),
                         QStringLiteral("Your first answer, wrong"));
        // The mark spans 1330 to 2260, just short of the options at 2280, and its lower edge is
        // that of the button it replaces: 40 + 620 = 660.
        mark->hide();
        firstPick_[static_cast<std::size_t>(i)] = mark;
        // Qt's codes for letters and digits run in sequence, so i = 2 binds C and 3 to the third
        // button. B is bound to option b here and to Back further down.
        bindKey(Qt::Key_A + i, b);
        bindKey(Qt::Key_1 + i, b);
    }
    // Next, or Results when that is the way on.
    for (ResponseButton* on : {cmdNextQu_, cmdResults_}) {
        bindEnter(on);
        bindKey(Qt::Key_N, on);
    }
    bindKey(Qt::Key_B, cmdMoveBack_);
    bindKey(Qt::Key_S, cmdStudy_);
    bindKey(Qt::Key_Escape, cmdExit_);
}

// Gathers the surfaces that the drawing functions write on. Their options count from 1 while
// picOp_ counts from 0, so options(1) is picOp_[0] and options(4) is picOp_[3].
QuestionAreas frmQu::areas() {
    QuestionAreas a{picStemAlone_->surface(),
                    picStemLFig_->surface(),
                    picStemPFig_->surface(),
                    {},
                    picBLs_->surface()};
    for (int i = 1; i <= 4; ++i) a.options(i) = &picOp_[static_cast<std::size_t>(i - 1)]->surface();
    return a;
}

// Some texts depend on the mode, such as Back, which returns to the selection screen when a
// question is viewed. The mode must therefore be set before load calls this.
void frmQu::ApplyQuestionTips() {
    const TrainerState& s = state();
    const bool view = s.Mode == mode::ViewQuestion;
    const QString response =
        QStringLiteral("  Only one of the four options (a, b, c, d)  is correct.    ");
    const QString stem = QStringLiteral("  Stem of the question.      ");
    TipList tips = {
        {cmdResults_, QStringLiteral("  Show the results of this exercise.      ")},
        {cmdNextQu_, QStringLiteral("  Move on to the next question in this exercise.      ")},
        {cmdPrint_, QStringLiteral("  Print specified question.   Depending on your ") +
                        QStringLiteral("printer, some special characters (such as ") + QChar(0xB5) +
                        QStringLiteral(") may not print correctly.      ")},
        {cmdMoveBack_, view
                           ? QStringLiteral("  Return to Selection Screen.      ")
                           : QStringLiteral("  Move back by one question in this exercise.      ")},
        {cmdStudy_, QStringLiteral("  Where to find this topic in the textbooks.      ")},
        {cmdExit_, QStringLiteral("  Exit from this program and return to the desktop;  ") +
                       QStringLiteral(" or abandon this exercise and start a new one.      ")},
        {cmdResponse_[3],
         response + QStringLiteral("A few questions have just three options.      ")},
        {SCFrame_,
         QStringLiteral("  If your answer to a question is right first time, the score ") +
             QStringLiteral("column is orange.  Otherwise it is grey.      ")},
        {lblQstNmbr_, QStringLiteral("  The question number in this exercise.      ")},
        {lblItemN_, QStringLiteral("  This number uniquely identifies the question.      ")},
        {picStemAlone_, stem},
        {picStemPFig_, stem},
        {picStemLFig_, stem},
        {picOp_[0], QStringLiteral("  Option  a.      ")},
        {picOp_[1], QStringLiteral("  Option  b.      ")},
        {picOp_[2], QStringLiteral("  Option  c.      ")},
        {picOp_[3], QStringLiteral("  Option  d.   ") +
                        QStringLiteral("(Not all questions have Option d)      ")},
        {picBLs_,
         view ? QStringLiteral("  Grey or blue:  comments on the question.          Mauve:  ") +
                    QStringLiteral(" how this question fits into the syllabus;  ") +
                    QStringLiteral("dealing with names etc.      ")
              : QStringLiteral("  If your answer to a question is right first time,  comments ") +
                    QStringLiteral("about your progress appear here.      ")},
    };
    // Option d has its own entry above with an added sentence, so only a, b and c get the plain
    // text here.
    for (int i = 0; i < 3; ++i)
        tips.emplace_back(cmdResponse_[static_cast<std::size_t>(i)], response);
    SetTips(s.ShowDetails != 0, tips);
}

// --- Loading

void frmQu::load() {
    // The common colours and tips come first, then one branch for each mode. The interrupted,
    // viewing and first-round branches return early; repeat and review run on to the last line,
    // which settles whether the score column shows.
    TrainerState& s = state();
    SetColours(lblLnAbv_, s.LineAboveColour);
    SetColours(lblLnBlw_, s.LineBelowColour);
    const Colour heading = HeadingColour(s);
    // Replaces the red given to lblRepeat_ in build, so the number and the status text share the
    // heading colour of this run.
    SetColours(lblQstNmbr_, std::nullopt, heading);
    SetColours(lblRepeat_, std::nullopt, heading);
    if (s.NumericalOrder != 0) lblRepeat_->setText(kNumericalOrder);
    ApplyQuestionTips();
    if (s.InsideMode == 0) picBLs_->surface().setColour(colours::DarkBlue);

    // The question was already on screen when the round broke off. It is redrawn from slot 60 with
    // the option order kept there and is not shuffled again, so each letter still means the same
    // answer.
    if (s.Mode == mode::InterruptedFirstRound) {
        app().continueHistoryExercise();
        LoadRunState(s);
        SCFrame_->showSizes(ShowScoreColumn(s));
        SCFrame_->setAccessibleName(ScoreColumnText(s, false));
        setNumberLabel();
        setItemLabel(s.Stack(60));
        // The figure has to be loaded before the redraw, which is given figure_, and before
        // placeFigure, which uses its size.
        figure_ = loadFigure(s.FigureId(60));
        ShowQuestionFrame(s.LayoutCode(60));
        Options shown;
        for (int o = 1; o <= 4; ++o) shown(o) = s.ShownOptions(o, 60);
        QuestionAreas a = areas();
        drawn_ = RedrawCurrentQuestion(a, s.StemText(60), s.LayoutCode(60), figure_, shown,
                                       s.RightPos(60), s.CommentText(60));
        currentWhy_ = ExplanationFor(app(), EntryOfSlot(s, 60));
        // Comes after ShowQuestionFrame, because that clears the form's surface, where the
        // figure's frame is drawn.
        placeFigure(1);
        showStackDigits();
        picBLs_->show();
        cmdResponse_[0]->setFocus();
        return;
    }
    if (s.Mode == mode::ViewQuestion) {
        showSpecified();
        return;
    }

    // A first round opens a new exercise in the history and a repeat round goes on with the one
    // already there. A review does neither.
    if (s.Mode == mode::FirstRound)
        app().beginHistoryExercise();
    else if (s.Mode == mode::Repeat)
        app().continueHistoryExercise();
    LoadRunState(s);
    setNumberLabel();
    if (s.Mode == mode::FirstRound) {
        // The text is cleared before drawing because ShowQuestionFrame, reached through
        // showNewQuestion, puts the numerical-order or missed-questions text back where it
        // applies.
        lblRepeat_->setText(QString());
        // Without a first question nothing is drawn, and the rest of the loading is given up.
        if (!FirstQuestion(s, app().random())) return;
        SCFrame_->setAccessibleName(ScoreColumnText(s, false));
        showNewQuestion();
        showStackDigits();
        // With no further question in the file there is nothing to move on to, so Next is disabled
        // from the start. This follows the drawing so that its text replaces the one set there.
        if (LastQuestionInFile(s)) {
            lblRepeat_->setText(kLastInFile);
            cmdNextQu_->setEnabled(false);
            cmdResults_->hide();
        }
        cmdResponse_[0]->setFocus();
        return;
    }
    if (s.Mode == mode::Repeat) {
        lblRepeat_->setText(kRepeated);
        // The repeat list counts from 1, in step with the question number that NextQuestion uses
        // as its index.
        showRepeatedQuestion(s.RepeatList(1));
        cmdResponse_[0]->setFocus();
    } else if (s.Mode == mode::Review) {
        const int slot = ReviewSlot(s);
        setItemLabel(s.Stack(slot));
        lblRepeat_->setText(QStringLiteral("REVIEW"));
        picBLs_->show();
        ShowReview(slot);
        // Written after ShowReview, which hands the same foot surface to the drawing of the
        // question and its comment.
        ReviewFootLines(s, picBLs_->surface(), false);
        cmdNextQu_->setFocus();
    }
    // Relies on the order of the mode numbers: modes below Review show the column, Review and
    // those above it do not.
    SCFrame_->setVisible(s.Mode < mode::Review);
}

// --- Answering

void frmQu::Respond(int i) {
    TrainerState& s = state();
    // Counted before judging, so the first response is try 1. AcceptRightAnswer takes Tries == 1
    // to mean right first time.
    ++s.Tries;
    QuestionAreas a = areas();
    const ResponseOutcome out = ShowResponse(a, drawn_, i, s.Tries);
    KeepFirstPick(s, i, out.right);
    // Wrong tries are recorded as well as right ones, so a question answered at the third try adds
    // three responses to the history.
    app().recordResponse(out.right);
    ResponseButton* button = cmdResponse_[static_cast<std::size_t>(i)];
    // A wrong response leaves the question open. Its button turns red and the others stay ready
    // for another try.
    if (!out.right) {
        if (out.beep) app().sound().beep();
        button->setFace(colours::Red);
        tellVerdict(i, QStringLiteral("wrong"));
        return;
    }
    tellVerdict(i, QStringLiteral("right"));
    // setSituation clears the form's surface and with it the figure's frame, so placeFigure must
    // follow to draw it again. Both take style 3, which keeps the two frames alike.
    setSituation(colours::RightBack, 3);
    placeFigure(3);
    button->setFace(colours::RightBack);
    // The tick is only put in place here, while the outcome with its position is at hand.
    // AcceptRightAnswer shows it later.
    setDesignRect(picTick_, {kTickLeft, out.tickTop, kTickSize, kTickSize});
    picBLs_->show();
}

void frmQu::AcceptRightAnswer(int i) {
    TrainerState& s = state();
    // The signal comes from wrong buttons too, and this test stops them. Buttons count from 0 and
    // positions from 1, so button c, i = 2, passes only when RightPos(60) is 3. After a wrong
    // response only the stack digits are refreshed.
    if (s.RightPos(60) == i + 1) {
        for (ResponseButton* b : cmdResponse_) b->hide();
        picTick_->setPictureFile(app().programFile(QStringLiteral("Tick.bmp")));
        picTick_->show();
        // Judged while the state still describes the run before this answer; CompleteRightAnswer
        // below then changes it.
        const RightAnswer judged = JudgeRightAnswer(s);
        picTick_->setToolTip(judged.tickTip);
        // The tick speaks whether or not tips are shown.
        picTick_->setAccessibleName(s.Tries == 1 ? QStringLiteral("Right first time")
                                                 : QStringLiteral("Correct"));
        // ProgressComments writes on the foot area, and its result decides whether the smiley
        // shows beside the text.
        if (judged.comments) imgSmiley_->setVisible(ProgressComments(s, picBLs_->surface()));
        SCFrame_->raise(RaiseScoreColumn(s));
        // Before the run's counters take this answer in.
        SCFrame_->setAccessibleName(ScoreColumnText(s, true));
        // At the end of a run the only way on is Results. Next may stay in sight, unless hideNext
        // is set, but it is disabled, so the focus goes to Results.
        if (judged.endsRun) {
            cmdResults_->show();
            cmdResults_->setEnabled(true);
            cmdResults_->setFocus();
            app().PlaySoundFile(app().programFile(QStringLiteral("Boing.wav")));
            cmdNextQu_->setVisible(!judged.hideNext);
            cmdNextQu_->setEnabled(false);
        }
        const bool watched = s.InsideMode == -2;
        // CompleteRightAnswer alters the state, so the display of the scheduling needs a copy
        // taken beforehand. The whole state is copied only when that display is on.
        const std::optional<TrainerState> before =
            watched ? std::optional<TrainerState>(s) : std::nullopt;
        const std::optional<ScheduleOutcome> scheduled =
            CompleteRightAnswer(s, app().random(), watched);
        if (scheduled && before) ShowScheduleRepeat(app(), *before, *scheduled, picBLs_->surface());
        if (!judged.endsRun) {
            cmdNextQu_->show();
            cmdNextQu_->setEnabled(true);
            cmdNextQu_->setFocus();
        }
        cmdMoveBack_->setEnabled(true);
        cmdStudy_->setEnabled(true);
        // The explanation was fetched when the question was drawn, but it is offered only now, so
        // that it cannot give the answer away.
        why_->offer(currentWhy_, colours::RightBack);
        // A wrong response's red face stays as the mark of that try until
        // the question is answered.
        for (ResponseButton* b : cmdResponse_) b->setFace(colours::White);
    }
    showStackDigits();
}

// --- Moving on and back

void frmQu::NextQuestion() {
    TrainerState& s = state();
    SCFrame_->finish();
    HideQuestion();
    // Only this one message is removed. Other texts, such as the one for numerical order, stay
    // until something replaces them.
    if (lblRepeat_->text() == kReturnedMessage) lblRepeat_->clear();
    // The qualifier is needed: inside the class a plain NextQuestion would find this member
    // function and hide the free one.
    const NextQuestionOutcome out =
        pelbry::NextQuestion(s, app().bank(), app().random(), s.InsideMode == -2);
    if (out.repeatLabel) lblRepeat_->setText(*out.repeatLabel);
    setNumberLabel();
    ShowItemChoice(app(), out.choice);

    // The mode is read after the call, which works on the state, so a mode changed by that call is
    // the one drawn.
    if (s.Mode == mode::FirstRound) {
        if (out.chosen) showNewQuestion();
        cmdResponse_[0]->setFocus();
    } else if (s.Mode == mode::Repeat) {
        // Only numbers 1 to 30 are used as an index into the repeat list; 0 or 31 draws no
        // question.
        if (s.QstNmbr >= 1 && s.QstNmbr <= 30) showRepeatedQuestion(s.RepeatList(s.QstNmbr));
        cmdResponse_[0]->setFocus();
    } else if (s.Mode == mode::Review || s.Mode == mode::ReviewFinished) {
        setItemLabel(s.Stack(out.reviewSlot));
        ShowReview(out.reviewSlot);
        // ShowReview shows Results in place of Next on the last question. Next is shown here in
        // either case, and then disabled if the review is finished.
        cmdNextQu_->show();
        cmdMoveBack_->show();
        cmdMoveBack_->setEnabled(true);
        if (out.reviewFinished) {
            // The last question's sound has come with its drawing.
            cmdNextQu_->setEnabled(false);
            cmdResults_->show();
            cmdResults_->setFocus();
            ReviewFootLines(s, picBLs_->surface(), true);
        } else {
            ReviewFootLines(s, picBLs_->surface(), false);
            cmdNextQu_->setFocus();
        }
    }
    showStackDigits();
    if (LastQuestionInFile(s)) lblRepeat_->setText(kLastInFile);
    picBLs_->show();
}

void frmQu::GoBack() {
    TrainerState& s = state();
    Screens& screens = app().screens();
    // Going back means three things: leaving a viewed question, stepping back one question in a
    // review, or opening the previous question from a running round.
    if (s.Mode == mode::ViewQuestion) {
        // A question found by the search goes back to the list it came from.
        if (auto* find = screens.loadedAs<frmFind>(QString::fromLatin1(screen::Find))) {
            // The search screen is told before this one is unloaded, and nothing belonging to this
            // screen is touched after the unload.
            find->questionClosed();
            screens.unload(QString::fromLatin1(screen::Question));
            return;
        }
        s.Mode = mode::AtSelection;
        // Unloading before showing makes the selection screen load afresh with the mode just set.
        // The question screen goes last.
        screens.unload(QString::fromLatin1(screen::Selection));
        screens.show(QString::fromLatin1(screen::Selection));
        screens.unload(QString::fromLatin1(screen::Question));
        return;
    }
    if (s.Mode == mode::Review || s.Mode == mode::ReviewFinished) {
        HideQuestion();
        const int slot = ReviewBack(s);
        setNumberLabel();
        setItemLabel(s.Stack(slot));
        ShowReview(slot);
        picBLs_->show();
        ReviewFootLines(s, picBLs_->surface(), false);
        cmdNextQu_->show();
        cmdNextQu_->setEnabled(true);
        cmdMoveBack_->show();
        // ReviewBack has already moved the number. From question 2 it arrives at 1, where Back
        // stays visible but disabled and Next takes the focus, since a disabled button cannot hold
        // it.
        cmdMoveBack_->setEnabled(s.QstNmbr > 1);
        if (s.QstNmbr > 1)
            cmdMoveBack_->setFocus();
        else
            cmdNextQu_->setFocus();
        return;
    }
    // In a running round the question is neither hidden nor unloaded, so it stays as it was behind
    // the previous-question screen.
    SCFrame_->finish();
    screens.unload(QString::fromLatin1(screen::PrevQu));
    screens.show(QString::fromLatin1(screen::PrevQu));
}

void frmQu::Study() {
    SCFrame_->finish();
    // viewedGroupKey_ is set only by showSpecified and matters when a single question is viewed;
    // the state is passed for the other modes.
    ShowStudy(app(), StudyGroupKey(state(), viewedGroupKey_));
}

void frmQu::ExitProgram() {
    SCFrame_->finish();
    state().ExitOrigin = 3;
    app().screens().showModal(QString::fromLatin1(screen::Exit));
}

// Closing the window takes the same path as the Exit button, and the result is true whatever the
// user chooses there.
bool frmQu::closeByWindow() {
    ExitProgram();
    return true;
}

// The results screen is unloaded first so that it loads anew from the finished run, and this
// screen is unloaded last, once the other is showing.
void frmQu::Results() {
    SCFrame_->finish();
    HideQuestion();
    Screens& screens = app().screens();
    screens.unload(QString::fromLatin1(screen::Results));
    screens.show(QString::fromLatin1(screen::Results));
    screens.unload(QString::fromLatin1(screen::Question));
}

// Prints the viewed question as the screen has just drawn it. What failed is
// reported once printing is over, in one message for the attempt, so that
// no message box stands under the hourglass; the screen is left as it was.
void frmQu::PrintSpecified() {
    const TrainerState& s = state();
    const QuestionRecord* record = app().bank().question(s.ViewItemN);
    // Print is shown even when the viewed number has no record, so the test is repeated here and
    // the request is dropped quietly.
    if (s.Mode != mode::ViewQuestion || record == nullptr) return;
    const GroupRecord* group = app().bank().group(record->GroupKey);
    // drawn_ carries the layout used on screen over to the page. A question without a group record
    // prints with empty classification and study texts.
    const PrintedQuestion printed{*record,
                                  drawn_,
                                  s.TitleText,
                                  SyllabusLine(record->ItemN, s),
                                  group != nullptr ? group->Classification : QString(),
                                  group != nullptr ? group->StudyText : QString()};
    // Declared outside the lambda so that it outlives the page. The page's fault is read inside,
    // before the page is destroyed at the end of the busy stretch.
    QString message;
    Busy([&] {
        const std::unique_ptr<TextSurface> page = app().newPrintedPage();
        const std::vector<PrintStep> failed = PrintQuestion(*page, printed);
        message = PrintFailureMessage(failed, page->fault(), record->FigureId);
    });
    if (!message.isEmpty())
        app().messages().ok(QStringLiteral("Pelbry"), message, MessageBoxes::Icon::Warning);
}

// --- Drawing

void frmQu::HideQuestion() {
    // The status text, the score column and Print are left alone; the callers or the next drawing
    // deal with them.
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblQstNmbr_, lblItemN_, cmdResults_, cmdNextQu_, cmdMoveBack_, cmdStudy_, cmdExit_,
             picTick_, picFig_, picStemAlone_, picStemLFig_, picStemPFig_, picBLs_, imgSmiley_})
        w->hide();
    for (ResponseButton* b : cmdResponse_) b->hide();
    for (TextSurfaceWidget* area : picOp_) {
        area->surface().clear();
        area->hide();
    }
    // Restores the plain spoken names. markFirstPick(0) only takes the marks away and does not
    // reset the name of an option that was marked.
    for (int i = 0; i < 4; ++i) tellVerdict(i, {});
    markFirstPick(0);
    why_->withdraw();
    // placeFigure may have given option d another height for the last question, so the standard
    // one is put back.
    setDesignRect(picOp_[3], {kOptionLeft, kOptionTops[3], 7500, kOptionDHeight});
}

// A wrong first pick (1 to 4 = a to d) marked beside its option and said on
// it; 0 marks none.
void frmQu::markFirstPick(int firstPick) {
    // A pick of 3 marks index 2, option c. No index satisfies i + 1 == 0, so 0 hides all four
    // marks.
    for (int i = 0; i < 4; ++i) {
        const bool marked = i + 1 == firstPick;
        firstPick_[static_cast<std::size_t>(i)]->setVisible(marked);
        if (marked) picOp_[static_cast<std::size_t>(i)]->setAccessibleName(FirstPickName(i));
    }
}

// The colours of a judged option (red face, grey text) said in words.
void frmQu::tellVerdict(int i, const QString& verdict) {
    // An empty verdict gives back the plain answer name, which is how HideQuestion resets the
    // options for the next question.
    const auto k = static_cast<std::size_t>(i);
    cmdResponse_[k]->setVerdict(verdict);
    picOp_[k]->setAccessibleName(
        verdict.isEmpty() ? AnswerName(i) : AnswerName(i) + QStringLiteral(", ") + verdict);
}

// Respond calls this after the response has been drawn, so it changes the backgrounds of the text
// areas but clears only the form's own surface. The number box frame is redrawn at once; a
// figure's frame is left to a following placeFigure.
void frmQu::setSituation(Colour background, int frameStyle) {
    setBackground(background);
    SCFrame_->setBackground(background);
    for (TextSurfaceWidget* area : {picStemAlone_, picStemLFig_, picStemPFig_, picOp_[0], picOp_[1],
                                    picOp_[2], picOp_[3], picBLs_})
        area->surface().setBackground(background);
    surface().clear();
    DrawShadowFrame(surface(), state(), kNumberBox.x(), kNumberBox.y(), kNumberBox.width(),
                    kNumberBox.height(), frameStyle);
}

void frmQu::ShowQuestionFrame(int layoutCode) {
    const TrainerState& s = state();
    setSituation(colours::QuestionBack, 1);
    for (ResponseButton* b : {cmdExit_, cmdStudy_, cmdMoveBack_, cmdNextQu_})
        b->setFace(colours::White);
    lblQstNmbr_->show();
    lblItemN_->show();
    if (s.NumericalOrder != 0) lblRepeat_->setText(kNumericalOrder);
    // Set after the numerical-order text, so it wins when both apply.
    if (s.MissedRun && s.Mode == mode::FirstRound) lblRepeat_->setText(kMissedRun);
    cmdMoveBack_->setVisible(s.QstNmbr > 1);
    cmdStudy_->show();
    cmdExit_->show();
    for (int i = 0; i < 4; ++i) {
        ResponseButton* b = cmdResponse_[static_cast<std::size_t>(i)];
        b->setFace(colours::White);
        // Buttons a to c are shown for every question. Button d, i = 3, is left out when the
        // layout code says there are three options.
        b->setVisible(i < 3 || !IsThreeOption(layoutCode));
    }
    for (TextSurfaceWidget* area : picOp_) area->show();
    picBLs_->show();
}

void frmQu::showNewQuestion() {
    TrainerState& s = state();
    const QuestionRecord* record = app().bank().question(s.Stack(60));
    if (record == nullptr) return;
    // A copy, because SubstNames changes the texts and the bank's record must keep its original
    // wording.
    QuestionRecord q = *record;
    setItemLabel(q.ItemN);
    s.FigureId(60) = q.FigureId;
    figure_ = loadFigure(q.FigureId);
    // The layout is worked out from the loaded figure and the text as filed, before the names are
    // put in.
    const int16 code = ComputeLayoutCode(q, figure_, app().random());
    s.LayoutCode(60) = code;
    LoadGroupIntoSlot60(s, app().bank(), q.ItemN);
    SubstNames(q, s, app().random());
    // Slot 60 keeps the text after substitution, so a later redraw or review shows the same names
    // as the first drawing.
    s.StemText(60) = q.Stem;
    s.CommentText(60) = q.Comment;
    s.RightOption = q.RightOption;
    drawShuffled(q.Stem, code, q.Options, q.RightOption, q.Comment);
    // Fetched last, since EntryOfSlot reads slot 60 and drawShuffled has only now filled in the
    // shown options and the right position.
    currentWhy_ = ExplanationFor(app(), EntryOfSlot(s, 60));
}

void frmQu::showRepeatedQuestion(const ListEntry& entry) {
    TrainerState& s = state();
    setItemLabel(entry.ItemN);
    // Shown before in this order, the options count as in file order now.
    s.RightOption = entry.RightPos;
    s.CommentText(60) = entry.Comment;
    figure_ = loadFigure(entry.FigureId);
    drawShuffled(entry.Stem, entry.LayoutCode, entry.Options, entry.RightPos, entry.Comment);
    currentWhy_ = ExplanationFor(app(), entry);
}

void frmQu::drawShuffled(const QString& stem, int layoutCode, const Options& fileOrder,
                         int rightOption, const QString& comment) {
    TrainerState& s = state();
    ShowQuestionFrame(layoutCode);
    // Two numbers must be kept apart: rightOption counts in the order passed in, while the
    // resulting rightPos is the place on screen that AcceptRightAnswer checks.
    const OptionOrder order = ShuffleOptions(layoutCode, fileOrder, rightOption, app().random());
    for (int o = 1; o <= 4; ++o) s.ShownOptions(o, 60) = order.shown(o);
    s.RightPos(60) = order.rightPos;
    QuestionAreas a = areas();
    drawn_ = DrawNewQuestion(a, stem, layoutCode, figure_, order);
    // Needs the placement that DrawNewQuestion has just returned in drawn_, and a form surface
    // already cleared by ShowQuestionFrame.
    placeFigure(1);
    ShowComment(a.foot, comment);
}

// Number 0 means no figure. A figure that cannot be loaded also gives no size, but with a message
// in the status text, so the question is then laid out and shown without it. Callers run this
// before computing the layout code.
std::optional<PictureSize> frmQu::loadFigure(int figureId) {
    if (figureId == 0) {
        picFig_->clearPicture();
        return std::nullopt;
    }
    if (!picFig_->setFigure(figureId)) {
        lblRepeat_->setText(kFigureNotFound);
        return std::nullopt;
    }
    picFig_->setAccessibleName(FigureAlternative(figureId, figureTexts_));
    const QSize size = picFig_->designSize();
    return PictureSize{size.width(), size.height()};
}

// Puts the stem area and the figure where the drawing placed them, and
// frames the figure in the style of the situation.
void frmQu::placeFigure(int style) {
    const StemPlacement& p = drawn_.placement;
    // The area is a single value, so at most one of the three stem areas is visible.
    picStemAlone_->setVisible(p.area == StemArea::Alone);
    picStemLFig_->setVisible(p.area == StemArea::UnderFigure);
    picStemPFig_->setVisible(p.area == StemArea::BesideFigure);
    if (p.area == StemArea::BesideFigure)
        setDesignRect(picStemPFig_, {p.stemLeft, kPortraitStemTop, kPortraitStem.width(),
                                     kPortraitStem.height()});
    setDesignRect(picOp_[3], {kOptionLeft, kOptionTops[3], 7500, drawn_.optionDHeight});
    // Without a figure, or with one that failed to load, there is no size to place or frame, so
    // the picture is hidden and figure_ is not read.
    if (p.area == StemArea::Alone || !figure_) {
        picFig_->hide();
        return;
    }
    // The frame below uses the same rectangle as the picture and is drawn on the form's surface,
    // so this has to be repeated after each setSituation.
    setDesignRect(picFig_, {kFigureLeft, p.figureTop, figure_->width, figure_->height});
    picFig_->show();
    DrawShadowFrame(surface(), state(), kFigureLeft, p.figureTop, figure_->width, figure_->height,
                    style);
}

void frmQu::showOptionAreas(int layoutCode) {
    for (int i = 0; i < 4; ++i)
        picOp_[static_cast<std::size_t>(i)]->setVisible(i < 3 || !IsThreeOption(layoutCode));
}

void frmQu::ShowReview(int slot) {
    TrainerState& s = state();
    lblQstNmbr_->show();
    lblItemN_->show();
    // On the last question, say 30 of 30, Results takes the place of Next and the sound plays,
    // each time that question is drawn.
    if (s.QstNmbr == s.TotQuEx) {
        cmdResults_->show();
        app().PlaySoundFile(app().programFile(QStringLiteral("Boing.wav")));
    } else {
        cmdNextQu_->show();
    }
    cmdMoveBack_->setVisible(s.QstNmbr > 1);
    cmdStudy_->show();
    cmdExit_->show();

    setSituation(colours::ReviewBack, 2);
    for (ResponseButton* b : {cmdExit_, cmdStudy_, cmdMoveBack_, cmdNextQu_, cmdResults_})
        b->setFace(colours::White);
    // The options come in the order the user saw them, so the right position and the first pick
    // kept in the slot still point at the proper letters.
    Options shown;
    for (int o = 1; o <= 4; ++o) shown(o) = s.ShownOptions(o, slot);
    figure_ = loadFigure(s.FigureId(slot));
    QuestionAreas a = areas();
    drawn_ = DrawReviewQuestion(a, s.StemText(slot), s.LayoutCode(slot), figure_, shown,
                                s.RightPos(slot), s.CommentText(slot));
    placeFigure(2);
    showOptionAreas(s.LayoutCode(slot));
    SCFrame_->hide();
    const ListEntry shownThen = EntryOfSlot(s, slot);
    // Follows HideQuestion's reset of the spoken names when the user moves between questions, so
    // only the present question's first pick is named as wrong.
    markFirstPick(shownThen.FirstPick);
    why_->offer(ExplanationFor(app(), shownThen), colours::ReviewBack);
}

void frmQu::showSpecified() {
    TrainerState& s = state();
    const QuestionRecord* record = app().bank().question(s.ViewItemN);
    setSituation(colours::ViewBack, 4);
    SCFrame_->setEnabled(false);
    SetColours(lblQstNmbr_, std::nullopt, colours::White);
    lblQstNmbr_->setText(QString());
    lblQstNmbr_->show();
    setItemLabel(s.ViewItemN);
    lblItemN_->show();
    lblRepeat_->setText(QStringLiteral("View specified question"));
    // Back serves as Return here; GoBack sees the viewing mode and leaves the screen instead of
    // stepping back.
    cmdMoveBack_->setText(QStringLiteral("Return   "));
    cmdMoveBack_->setAccessibleName(QStringLiteral("Return"));
    for (ResponseButton* b : {cmdPrint_, cmdMoveBack_, cmdStudy_, cmdExit_}) b->show();
    // An unknown number still leaves the labels and the Return button on screen, so the user can
    // get out.
    if (record == nullptr) return;

    // Kept for Study, because a viewed question is not loaded into slot 60.
    viewedGroupKey_ = record->GroupKey;
    figure_ = loadFigure(record->FigureId);
    const int16 code = ComputeLayoutCode(*record, figure_, app().random());
    const GroupRecord* group = app().bank().group(record->GroupKey);
    // The record goes in as filed, with no shuffling and no names substituted, so the options keep
    // the order of the bank.
    const ViewedQuestion viewed{*record, code, figure_, SyllabusLine(record->ItemN, s),
                                group != nullptr ? group->Classification : QString()};
    QuestionAreas a = areas();
    drawn_ = ShowSpecifiedQuestion(a, viewed);
    placeFigure(4);
    showOptionAreas(code);
    picBLs_->show();
    cmdMoveBack_->setFocus();
}

void frmQu::showStackDigits() {
    // Called at the end of each step that changes or redraws the question, since the digits share
    // the foot area with the comments.
    if (state().InsideMode == -2) ShowStackDigits(state(), picBLs_->surface());
}

void frmQu::setItemLabel(int itemN) {
    // Number 0 leaves the label empty. The label is right-aligned, so the two trailing spaces hold
    // the digits off its edge.
    lblItemN_->setText(itemN != 0 ? QString::number(itemN) + QStringLiteral("  ") : QString());
}

void frmQu::setNumberLabel() {
    lblQstNmbr_->setText(QString::number(state().QstNmbr) + u' ');
}

}  // namespace pelbry
