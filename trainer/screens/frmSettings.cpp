/*
 * Runs the settings screen, where choices go straight into the shared TrainerState, so nothing
 * waits to be saved on Return. Building connects the clicked signal of every box to a handler; the
 * handler updates the state, ticks the boxes to match and, where it matters, tells the selection
 * screen if that is loaded. Loading feeds the stored response and speed values through the same
 * setters, so boxes and state agree from the start. Return shows the selection screen, lets it
 * catch up with the settings, and unloads this screen last.
 */
#include "screens/frmSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Busy.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "screens/HeadingFurniture.h"
#include "screens/frmSel2.h"
#include "state/HeadingColour.h"
#include "history/HistoryStore.h"
#include "state/ResetProgress.h"
#include "text/Colours.h"
#include "text/DrawShadowFrame.h"

namespace pelbry {

namespace {

// In twips: 9600 by 7200 is 640 by 480 pixels at 15 twips to the pixel, the resolution that the
// advice text below names.
constexpr QSize kDesign{9600, 7200};
constexpr Colour kFace = 0xE0E0E0;
constexpr int kLeft = 2000;

void Highlight(QCheckBox* box, bool on) {
    SetColours(box, on ? colours::Highlight : colours::White);
}

// Sets a box from code, as the trainer's handlers do, without running the
// widget's own click signal: the caller does what the click would do.
void Tick(QCheckBox* box, bool on) {
    // The block lasts until the function returns and covers toggled as well as clicked, so a
    // handler can call Tick on the very box that was clicked without being run again.
    const QSignalBlocker hold(box);
    box->setChecked(on);
    Highlight(box, on);
}

QString ScreenResolutionAdvice() {
    // The multiplication sign is made from its code point, so the source needs no character
    // outside ASCII.
    const QString times = QString(QChar(0x00D7));
    return QStringLiteral("This program was written with a screen resolution ") +
           QStringLiteral("of 640 ") + times + QStringLiteral(" 480.") + QStringLiteral("\r\n") +
           QStringLiteral("If the blue border is the same distance from the edge all round ") +
           QStringLiteral("the screen,  that's fine.   ") + QStringLiteral("\r\n") +
           QStringLiteral("If not,  the program will work all right;   but to make it fill ") +
           QStringLiteral("the whole screen,  go to Settings in Windows and change the ") +
           QStringLiteral("screen resolution to 640 ") + times + QStringLiteral(" 480.");
}

}  // namespace

frmSettings::frmSettings(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(kFace);
    setBorder(colours::DarkBlue, 60);
    build();
}

TrainerState& frmSettings::state() {
    return app().state();
}

// Looked up at each use and not kept, because returnToSelection can unload that screen and show
// another. The callers test for null before using it.
frmSel2* frmSettings::selection() {
    return app().screens().loadedAs<frmSel2>(QString::fromLatin1(screen::Selection));
}

void frmSettings::build() {
    AddHeadingFurniture(*this, state(), app().programFolder(),
                        {{240, 260, 1210, 45}, {240, 1270, 1210, 45}, {390, 1600, 900, 1500}});
    lblTitle_ =
        add(new QLabel(QStringLiteral("                  Settings"), this), "lblTitle",
            {240, 410, 1210, 755}, TrainerFont(QStringLiteral("Times New Roman"), 15.75, true),
            QStringLiteral("Settings"));
    lblTitle_->setWordWrap(true);
    // A bar over the right edge of the title: the label runs from 240 to 240 + 1210 = 1450, and
    // the bar from 1375 to 1375 + 75 = 1450. It is made after the label, so it lies on top and
    // gets the clicks there. Without focus it stays out of the Tab order.
    cmdWren_ = add(new QPushButton(this), "cmdWren", {1375, 400, 75, 770});
    cmdWren_->setFlat(true);
    cmdWren_->setFocusPolicy(Qt::NoFocus);
    cmdWren_->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: none; }")
                                .arg(ToQColor(colours::DarkBlue).name()));
    connect(cmdWren_, &QPushButton::clicked, this, &frmSettings::unlockInside);

    const QFont font = TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    txtScnRes_ = add(new QPlainTextEdit(this), "txtScnRes", {kLeft, 400, 7200, 1050},
                     TrainerFont(QStringLiteral("MS Sans Serif"), 8.25));
    txtScnRes_->setFrameShape(QFrame::NoFrame);
    txtScnRes_->setReadOnly(true);
    txtScnRes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColours(txtScnRes_, kFace);

    // Makes one setting box. It starts white, the colour Highlight gives an unticked box, so it
    // looks right even if no Tick reaches it during load.
    auto box = [&](const QString& caption, const char* name, const QRect& twips) {
        auto* b = add(new QCheckBox(caption, this), name, twips, font, caption);
        SetColours(b, colours::White);
        return b;
    };
    chkReset_ = box(QStringLiteral("Reset the program to its original conditions"), "chkReset",
                    {kLeft, 1700, 5200, 330});
    chkView_ = box(QStringLiteral("View and print a specified question"), "chkView",
                   {kLeft, 2200, 5200, 330});
    chkShowTTText_ = box(QStringLiteral("Show details of what each part of the screen does"),
                         "chkShowTTText", {kLeft, 2700, 5200, 330});
    // Only a visual frame: the two boxes after it are children of the screen, and setMouseOnly
    // keeps them opposite. It is made first so that they lie above it. It spans 3250 to 4250, and
    // they take 3400 to 3730 and 3800 to 4130.
    add(new QGroupBox(this), "fraRespond", {kLeft, 3250, 5600, 1000});
    chkRespond2_ = box(QStringLiteral("Respond to mouse and to <Tab><Tab>. . .<Spacebar>"),
                       "chkRespond2", {kLeft + 200, 3400, 5200, 330});
    chkRespond1_ =
        box(QStringLiteral("Respond only to mouse"), "chkRespond1", {kLeft + 200, 3800, 5200, 330});
    add(new QGroupBox(this), "fraScoreColumn", {kLeft, 4450, 5600, 1000});
    chkSCNormal_ = box(QStringLiteral("Score column:  normal speed"), "chkSCNormal",
                       {kLeft + 200, 4600, 5200, 330});
    chkSCHighSpeed_ = box(QStringLiteral("Score column:  high speed"), "chkSCHighSpeed",
                          {kLeft + 200, 5000, 5200, 330});
    // These two keep the tips the form was built with, whatever ShowDetails says.
    chkSCNormal_->setToolTip(
        QStringLiteral("  Thermometer style column on lefthand side of question.    "));
    chkSCHighSpeed_->setToolTip(QStringLiteral(
        "  At high speed the score column rises 5 times faster than at normal speed.    "));

    lblWren_ =
        add(new QLabel(QStringLiteral("This setting allows you to see into the selection "
                                      "process and to view the questions in numerical order."),
                       this),
            "lblWren", {kLeft, 5700, 5600, 520}, font);
    lblWren_->setWordWrap(true);
    lblWren_->hide();

    const QString returnCaption = QStringLiteral("Return");
    cmdReturn_ = addCommand("cmdReturn", returnCaption, {7600, 6300, 1600, 450}, font);
    connect(cmdReturn_, &ResponseButton::responded, this, &frmSettings::returnToSelection);

    // These use clicked, which Qt emits for the user's action but not for setChecked, so load and
    // the setters can change boxes without starting a handler.
    connect(chkShowTTText_, &QCheckBox::clicked, this, &frmSettings::setShowDetails);
    connect(chkRespond1_, &QCheckBox::clicked, this, [this](bool on) { setMouseOnly(on); });
    // The second box of each pair passes the opposite value. Clicking this one while it is ticked
    // sends on = false, so setMouseOnly(true) runs and the other box takes over; the pair cannot
    // end up with both off.
    connect(chkRespond2_, &QCheckBox::clicked, this, [this](bool on) { setMouseOnly(!on); });
    connect(chkSCNormal_, &QCheckBox::clicked, this, [this](bool on) { setFastColumn(!on); });
    connect(chkSCHighSpeed_, &QCheckBox::clicked, this, [this](bool on) { setFastColumn(on); });
    connect(chkView_, &QCheckBox::clicked, this, &frmSettings::setView);
    // The handler ignores the checked value. A success disables the box and a failure unticks it,
    // so a click always means a request to reset.
    connect(chkReset_, &QCheckBox::clicked, this, &frmSettings::reset);
}

void frmSettings::load() {
    TrainerState& s = state();
    const Colour heading = HeadingColour(s);
    SetColours(lblTitle_, colours::White, heading);
    surface().clear();
    DrawShadowFrame(surface(), s, 240, 410, 1210, 755, 1);
    if (s.ShowDetails != 0) setShowDetails(true);
    // Needed for the case where details are off, since setShowDetails, which also applies the
    // tips, is then not called.
    applyTips();
    txtScnRes_->setPlainText(ScreenResolutionAdvice());
    // The inside mode does not outlast a new load of this screen: the flag is cleared and the
    // selection screen, if loaded, hides the matching controls.
    s.InsideMode = 0;
    if (frmSel2* sel = selection()) sel->hideInsideControls();
    // Passing the stored value through the setter ticks one box of the pair and unticks the other.
    // The same goes for the column speed.
    setMouseOnly(s.MouseOnly != 0);
    setFastColumn(s.ScoreColumnFast != 0);
    s.Mode = 0;
}

// Whether tips are on is read from the box and not from ShowDetails, so the box must be set before
// this is called, as setShowDetails does.
void frmSettings::applyTips() {
    SetTips(
        chkShowTTText_->isChecked(),
        {
            {chkReset_,
             QStringLiteral("  CAREFUL !   Once they have been reset,  the cumulative scores, ") +
                 QStringLiteral("colours, etc cannot be retrieved.      ")},
            {chkView_, QStringLiteral("  View a specified question and its Study screen.  ") +
                           QStringLiteral("Then print, if required.      ")},
            {chkShowTTText_,
             QStringLiteral("  When you are familiar with the program,  you may ") +
                 QStringLiteral("prefer not to have boxes of details (such as this) ") +
                 QStringLiteral("cluttering the screen.     ")},
            {chkRespond1_,
             QStringLiteral("  Button changes colour when mousekey is pressed.      ")},
            {chkRespond2_,
             QStringLiteral("  Colour of button does not change.    [You cannot select 'How ") +
                 QStringLiteral("many questions?' with <Tab><Tab>...<Spacebar>.]      ")},
            {chkSCNormal_,
             QStringLiteral("  Thermometer style column on left-hand side of question.      ")},
            {chkSCHighSpeed_,
             QStringLiteral("  At high speed the score column rises 5 times faster than ") +
                 QStringLiteral("at normal speed.      ")},
            {cmdReturn_, QStringLiteral("  Exit Settings and return to the main program.      ")},
        });
}

void frmSettings::setShowDetails(bool on) {
    Tick(chkShowTTText_, on);
    state().ShowDetails = on ? True : False;
    applyTips();
}

// The two boxes of a pair are always opposite: one of them is on.
void frmSettings::setMouseOnly(bool on) {
    state().MouseOnly = on ? True : False;
    Tick(chkRespond1_, on);
    Tick(chkRespond2_, !on);
}

void frmSettings::setFastColumn(bool on) {
    state().ScoreColumnFast = on ? True : False;
    Tick(chkSCHighSpeed_, on);
    Tick(chkSCNormal_, !on);
}

// Keeps three things in step: the box, the two state fields and the view controls on the selection
// screen. Turning it off also puts Mode back to 0.
void frmSettings::setView(bool on) {
    TrainerState& s = state();
    Tick(chkView_, on);
    s.ViewQuestionMode = on ? True : False;
    s.Mode = on ? mode::ViewQuestion : 0;
    if (frmSel2* sel = selection()) sel->showViewControls(on);
}

// The progress is reset first, and the screens are touched only once that has succeeded. The
// history comes last as a separate question, so declining it leaves the reset in force.
void frmSettings::reset() {
    TrainerState& s = state();
    if (auto error = ResetProgress(s, app().progressPath())) {
        // Nothing was reset: say why, and leave the box to try again.
        Tick(chkReset_, false);
        app().messages().ok(
            QStringLiteral("Reset"),
            QStringLiteral("The program could not be reset.\r\n") + error->message(),
            MessageBoxes::Icon::Warning);
        return;
    }
    if (frmSel2* sel = selection()) sel->showReset();
    Tick(chkReset_, true);
    // Disabled while still ticked, so the box shows that the reset was done and cannot start a
    // second one on this screen.
    chkReset_->setEnabled(false);
    setShowDetails(true);  // the reset turned the details back on
    clearHistoryOnRequest();
}

// The history is the user's own record beyond the progress file: kept
// unless the user says otherwise, No being the default.
void frmSettings::clearHistoryOnRequest() {
    if (!app().messages().yesNo(QStringLiteral("Reset"),
                                QStringLiteral("Clear the history of your answers and mock "
                                               "exams as well?"),
                                true))
        return;
    // A failure here is only reported; the progress reset that came before it stands.
    if (!app().history().clear())
        app().messages().ok(QStringLiteral("Reset"),
                            QStringLiteral("The history could not be cleared.\r\n") +
                                app().history().problem(),
                            MessageBoxes::Icon::Warning);
}

void frmSettings::unlockInside() {
    state().InsideMode = -1;
    // View mode is ended before the inside controls appear, so that Mode returns to 0 and the view
    // controls are hidden first. setView is skipped when the box is already off.
    if (chkView_->isChecked()) setView(false);
    lblWren_->show();
    if (frmSel2* sel = selection()) sel->showInsideControls(true);
}

void frmSettings::returnToSelection() {
    Busy([this] {
        Screens& screens = app().screens();
        const QString name = QString::fromLatin1(screen::Selection);
        // After view mode the selection screen is dropped, so that the show below has to load it
        // anew instead of bringing back the old one.
        if (state().ViewQuestionMode != 0) screens.unload(name);
        screens.show(name);
        // Fetched only after show, since a pointer taken earlier could belong to the screen just
        // unloaded.
        if (frmSel2* sel = selection()) sel->afterSettings();
        // Must stay the last step: the lines above still work through this screen's own members.
        screens.unload(QString::fromLatin1(screen::Settings));
    });
}

}  // namespace pelbry
