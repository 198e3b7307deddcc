/*
 * Shows how an exercise went and leads on to what comes next. The constructor builds the widgets,
 * and load() fills them: LoadResults writes the text and reports which buttons to enable and
 * whether the smiley or the blinking panel appears. Continue, repeat and review change the trainer
 * state first and then hand over to a question screen loaded afresh from it. A handler that leaves
 * for another screen stops the blink timer before it does so.
 */
#include "screens/frmResults.h"

#include <QLabel>
#include <QTimer>

#include "choice/ResultsText.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "screens/HeadingFurniture.h"
#include "state/HeadingColour.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"

namespace pelbry {

namespace {

// The rectangles below are x, y, width and height within this 9600 by 7200 design area.
constexpr QSize kDesign{9600, 7200};
constexpr QRect kTitle{480, 240, 1950, 430};
constexpr QRect kResults{240, 1500, 9120, 4560};
constexpr QRect kWellDone{4200, 1750, 3960, 3480};
constexpr int kSmileySide = 640;
// The step leaves a gap of 180 between buttons. Five of them from 540 end at 540 + 4 * 1740 + 1560
// = 9060, inside the width of 9600; a sixth would not fit.
constexpr int kButtonTop = 6190, kButtonWidth = 1560, kButtonHeight = 520, kButtonStep = 1740;
constexpr int kBlinkMs = 400;

const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");

}  // namespace

frmResults::frmResults(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::ScreenGrey);
    build();
}

void frmResults::build() {
    const TrainerState& s = app().state();
    AddHeadingFurniture(*this, s, app().programFolder(),
                        {{0, 90, 9600, 45}, {0, 830, 9600, 45}, {8760, 160, 390, 650}})
        .picture->setStretch(true);

    lblResults_ = add(new QLabel(QStringLiteral("    Results"), this), "lblResults", kTitle,
                      TrainerFont(kTimes, 15.75, true), QStringLiteral("Results"));

    // The column headings stand over the text's columns 50 and 61, wherever
    // the results font puts them.
    picResults_ = new TextSurfaceWidget(this);
    RetainedDrawing& text = picResults_->surface();
    // The font has to be set before columnWidth() is read below, since the headings are placed by
    // the width measured in it. That is also why the surface exists before its own add() call.
    text.setFont(kTimes, 12, true);
    // Column 50 starts after 49 whole columns. With a column width of 120 the headings would start
    // at 240 + 5880 - 60 = 6060. Both labels use this left edge, and the spaces in their captions
    // separate the two columns.
    const int headingLeft = kResults.left() + static_cast<int>(49 * text.columnWidth()) - 60;
    const QFont headingFont = TrainerFont(kTimes, 12, true);
    label2_ = add(new QLabel(QStringLiteral("Questions      Answered"), this), "Label2",
                  {headingLeft, 960, 3000, 270}, headingFont);
    label3_ = add(new QLabel(QStringLiteral("asked           correctly"), this), "Label3",
                  {headingLeft, 1220, 3000, 270}, headingFont);
    for (QLabel* heading : {label2_, label3_}) SetColours(heading, std::nullopt, colours::White);

    add(picResults_, "picResults", kResults, std::nullopt, QStringLiteral("Results"));
    text.setBackground(colours::ScreenGrey);
    // In the corner the rule and the heading leave free, above the comments.
    imgSmiley_ = add(
        new PictureBox(this), "imgSmiley",
        {kResults.right() + 1 - kSmileySide - 20, kResults.top() + 10, kSmileySide, kSmileySide});
    imgSmiley_->setStretch(true);
    imgSmiley_->setPictureFile(app().programFile(QStringLiteral("Smiley.png")));
    imgSmiley_->hide();

    picWelldone_ = add(new TextSurfaceWidget(this), "picWelldone", kWellDone, std::nullopt,
                       QStringLiteral("Well done"));
    picWelldone_->surface().setBackground(colours::Grey);
    picWelldone_->hide();
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kBlinkMs);
    connect(timer1_, &QTimer::timeout, this, &frmResults::blink);

    const QFont buttonFont = TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    int place = 0;
    // Each call takes the next place to the right, so the order of the calls is the order on the
    // screen: the third, cmdReview_, starts at 540 + 2 * 1740 = 4020. Buttons start disabled;
    // Start and Exit are enabled just below, and the other three wait for offer().
    auto button = [&](const char* name, const QString& caption) {
        auto* b = addCommand(name, caption,
                             {540 + place++ * kButtonStep, kButtonTop, kButtonWidth, kButtonHeight},
                             buttonFont);
        b->setEnabled(false);
        return b;
    };
    cmdContinue_ = button("cmdContinue", QStringLiteral("  Continue         "));
    cmdRepeat_ = button("cmdRepeat", QStringLiteral(" Repeat             "));
    cmdReview_ = button("cmdReview", QStringLiteral(" Review            "));
    cmdStart_ = button("cmdStart", QStringLiteral("Start new      exercise       "));
    cmdExit_ = button("cmdExit", QStringLiteral("  Exit                  "));
    cmdStart_->setEnabled(true);
    cmdExit_->setEnabled(true);

    // The blinking stops as the mouse goes down on these, before they act.
    for (ResponseButton* b : {cmdReview_, cmdStart_, cmdExit_})
        connect(b, &ResponseButton::pressedDown, this, &frmResults::stopBlinking);
    // ... and the selection screen is loaded afresh for a new exercise.
    connect(cmdStart_, &ResponseButton::pressedDown, this,
            [this] { app().screens().unload(QString::fromLatin1(screen::Selection)); });
    connect(cmdContinue_, &ResponseButton::responded, this, &frmResults::continueExercise);
    connect(cmdRepeat_, &ResponseButton::responded, this, &frmResults::repeat);
    connect(cmdReview_, &ResponseButton::responded, this, &frmResults::review);
    connect(cmdStart_, &ResponseButton::responded, this, &frmResults::startNewExercise);
    connect(cmdExit_, &ResponseButton::responded, this, &frmResults::openExit);
    bindKey(Qt::Key_Escape, cmdExit_);

    auto* donation = add(
        new QLabel(QStringLiteral("If you find this program useful,  please make a "
                                  "donation to charity  -  see Foreword page 4."),
                   this),
        "lblDonation", {240, 6870, 9120, 220}, TrainerFont(QStringLiteral("MS Sans Serif"), 8.25));
    donation->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    SetColours(donation, std::nullopt, colours::Grey);
}

void frmResults::load() {
    TrainerState& s = app().state();
    surface().clear();
    DrawShadowFrame(surface(), s, kTitle.x(), kTitle.y(), kTitle.width(), kTitle.height(), 1);
    applyTips();

    std::optional<SavedCurrentSlot>& saved = app().savedCurrentSlot();
    // Noted before LoadResults is given the state, so the test below is about how the screen was
    // entered, even if the mode moves on meanwhile. The saved slot must also survive until
    // LoadResults has had it.
    const bool afterRepeat = s.Mode == mode::RepeatFinished;
    const ResultsLoad done = LoadResults(s, picResults_->surface(), saved);
    if (afterRepeat) saved.reset();  // slot 60 has it back

    // The heading colour may have advanced while the text was written.
    SetColours(lblResults_, colours::White, HeadingColour(s));
    offer(done.buttons);
    imgSmiley_->setVisible(done.smiley);
    // The panel is drawn before it is shown, so it does not appear empty. It lies within the area
    // of the results text, so raise() is needed to bring it to the front.
    if (done.wellDone) {
        drawWellDone();
        picWelldone_->show();
        picWelldone_->raise();
        timer1_->start();
    }
}

// Sets each of the three buttons on or off outright, so the last call wins. The selection screen
// relies on this when it calls offer() after showing these results.
void frmResults::offer(const ResultsButtons& buttons) {
    cmdContinue_->setEnabled(buttons.continueRun);
    cmdRepeat_->setEnabled(buttons.repeat);
    cmdReview_->setEnabled(buttons.review);
}

// Reads ShowDetails as it stands at this call. Since load() is the caller, a changed setting takes
// effect here when the screen is next loaded.
void frmResults::applyTips() {
    const TrainerState& s = app().state();
    SetTips(
        s.ShowDetails != 0,
        {{cmdExit_, QStringLiteral("  Exit from this program and return to the desktop.       ")},
         {cmdContinue_,
          QStringLiteral("  Continue with the unfinished exercise left over from your ") +
              QStringLiteral("previous session.      ")},
         {cmdRepeat_,
          QStringLiteral("  Have another go at the question(s) you got wrong last time ") +
              QStringLiteral("round.      ")},
         {cmdReview_,
          QStringLiteral("  Browse through all the questions in your last exercise.      ")},
         {cmdStart_,
          QStringLiteral("  Move to Selection Screen;  choose section(s) of the syllabus ") +
              QStringLiteral("and the number of questions.      ")},
         {picResults_, QString()}});
    // The hint at the colour change stays whatever ShowDetails says.
    const QString colourTip =
        QStringLiteral("  If you get 90% or more questions in an exercise right first ") +
        QStringLiteral("time,  then the colour of the headings changes.      ");
    SetTips(true, {{lblResults_, colourTip}, {label2_, colourTip}, {label3_, colourTip}});
}

// Font and colour are set again at the start because the previous call ended with small, plain,
// blue text. The cursor then goes back up to 450, so the small lines are printed over the large
// words and not below them.
void frmResults::drawWellDone() {
    RetainedDrawing& panel = picWelldone_->surface();
    panel.clear();
    panel.setFont(kCourier, 72, true);
    panel.setColour(colours::Yellow);
    panel.printLine(QStringLiteral("Well"));
    panel.printLine(QStringLiteral("done"));
    panel.setCurrentY(450);
    panel.setFontSize(10);
    panel.setBold(false);
    panel.setColour(colours::DarkBlue);
    panel.printLine(QStringLiteral("    30 correct out of 30"));
    panel.printLine();
    panel.printLine(QStringLiteral("  This doesn't happen often"));
    panel.setCurrentY(2400);
    panel.printLine(QStringLiteral("      Congratulations!"));
}

// Two beats make a full cycle of 800 ms: the first hides the panel that load() showed, the second
// brings it back.
void frmResults::blink() {
    app().PlaySoundFile(app().programFile(QStringLiteral("Boing.wav")));
    drawWellDone();
    picWelldone_->setVisible(!picWelldone_->isVisible());
}

// Leaves the panel shown or hidden, as the last beat had it. Stopping a timer that is not running
// does nothing, so a press and the handler after it may both call this.
void frmResults::stopBlinking() {
    timer1_->stop();
}

// The state must be ready before this is called, because the question screen is loaded from it.
// Unloading this screen comes last, after its members have been used; keep it so.
void frmResults::handOverToQuestion() {
    stopBlinking();
    Screens& screens = app().screens();
    screens.unload(QString::fromLatin1(screen::Question));
    screens.show(QString::fromLatin1(screen::Question));
    screens.unload(QString::fromLatin1(screen::Results));
}

void frmResults::continueExercise() {
    ContinueExercise(app().state());
    handOverToQuestion();
}

// With all five buttons off, no further press can act while the pass is being prepared.
void frmResults::repeat() {
    for (ResponseButton* b : {cmdContinue_, cmdRepeat_, cmdReview_, cmdStart_, cmdExit_})
        b->setEnabled(false);
    // The slot is kept in the application object because this screen is unloaded next; load()
    // passes it to LoadResults when the repeat has finished.
    app().savedCurrentSlot() = StartRepeatPass(app().state());
    handOverToQuestion();
}

void frmResults::review() {
    StartReview(app().state());
    handOverToQuestion();
}

// Does not unload the selection screen itself: the pressedDown connection in build() has done that
// by now.
void frmResults::startNewExercise() {
    stopBlinking();
    app().EnterSelection();
}

// Sends the window's close the same way as the Exit button, and returns true whatever happens on
// the exit screen.
bool frmResults::closeByWindow() {
    openExit();
    return true;
}

// ExitOrigin is set before the exit screen opens, so that screen can tell where it was called
// from: 4 here, 5 from the selection screen.
void frmResults::openExit() {
    stopBlinking();
    app().state().ExitOrigin = 4;
    app().screens().showModal(QString::fromLatin1(screen::Exit));
}

}  // namespace pelbry
