/*
 * Lays out the exit dialog and wires its buttons: one saves and quits, one goes to the selection
 * screen, one unloads the dialog. The constructor does all that does not depend on the moment;
 * load sets the tips, which follow ShowDetails and ExitOrigin. A caller therefore has to set
 * ExitOrigin before showing the dialog.
 */
#include "frmExit3.h"

#include <QLabel>

#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Tips.h"
#include "platform/TrainerApp.h"
#include "text/Colours.h"

namespace pelbry {

namespace {

constexpr QSize kDesign{6225, 3210};

// The cancel button's tip names the screen the dialog returns to.
QString CancelTip(int exitOrigin) {
    // The origin changes only the wording: Cancel unloads the dialog whatever the number is.
    switch (exitOrigin) {
        case 1:
            return QStringLiteral("  Return to previous question.      ");
        case 2:
            return QStringLiteral("  Return to earlier question.      ");
        case 3:
            return QStringLiteral("  Return to current question.      ");
        case 4:
            return QStringLiteral("  Return to Results.      ");
        case 5:
            return QStringLiteral("  Return to selection screen.      ");
        // Any other origin gets a text that names no particular screen.
        default:
            return QStringLiteral("  Return to the program.      ");
    }
}

}  // namespace

frmExit3::frmExit3(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::Window) {
    setBackground(colours::ScreenGrey);
    setBorder(colours::Green, 45);
    setWindowTitle(QStringLiteral("Exit"));
    const TrainerState& state = app.state();

    heading_ = add(new QLabel(QStringLiteral("Exit"), this), "lblExit", {360, 240, 2400, 600},
                   TrainerFont(QStringLiteral("Times New Roman"), 20.25, true));
    SetColours(heading_, std::nullopt, colours::Green);

    const QFont buttonFont = TrainerFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    // The lefts passed in leave 255 twips between buttons, as 360 + 1665 = 2025 and the next
    // starts at 2280; the last ends at 5865, 360 short of the design width.
    auto button = [&](const char* name, const QString& caption, int left) {
        return add(new ResponseButton(caption, state, this), name, {left, 1200, 1665, 1380},
                   buttonFont, caption);
    };
    cmdOK_ = button("cmdOK", QStringLiteral(" Exit to           desktop                "), 360);
    cmdStart2_ = button("cmdStart2", QStringLiteral(" Start a new   exercise        "), 2280);
    cmdCancel_ =
        button("cmdCancel", QStringLiteral(" Cancel                               "), 4200);

    connect(cmdOK_, &ResponseButton::responded, this,
            [this] { this->app().SaveProgressAndQuit(); });
    connect(cmdStart2_, &ResponseButton::responded, this, [this] { this->app().EnterSelection(); });
    connect(cmdCancel_, &ResponseButton::responded, this,
            [this] { this->app().screens().unload(QString::fromLatin1(screen::Exit)); });

    setMnemonic(cmdOK_, u'X');
    setMnemonic(cmdStart2_, u'N');
    setMnemonic(cmdCancel_, u'C');
    bindKey(Qt::Key_Escape, cmdCancel_);
    // Enter takes the button that has the focus, in either response scheme.
    for (const int enter : {Qt::Key_Return, Qt::Key_Enter})
        bindKey(enter, [this] {
            // Bound to both the main and the keypad key. The cast gives null when nothing, or
            // something other than a ResponseButton, has the focus, and the handler then returns
            // false.
            auto* focused = qobject_cast<ResponseButton*>(focusWidget());
            return focused != nullptr && focused->actNow();
        });
    // As Enter acts on the focused button, pressing it before the focus moves exits the program.
    cmdOK_->setFocus();
}

// Closing the dialog is its Cancel.
bool frmExit3::closeByWindow() {
    // The same step as the Cancel button's: nothing is saved and the exercise is not abandoned.
    app().screens().unload(QString::fromLatin1(screen::Exit));
    return true;
}

void frmExit3::load() {
    const TrainerState& state = app().state();
    // Any nonzero ShowDetails counts as true here.
    SetTips(state.ShowDetails != 0,
            {{cmdOK_, QStringLiteral("  Exit from this program and return to the desktop.      ")},
             {cmdStart2_, QStringLiteral("  Abandon current exercise and start a new one.      ")},
             {cmdCancel_, CancelTip(state.ExitOrigin)}});
}

}  // namespace pelbry
