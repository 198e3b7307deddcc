/*
 * Puts up a full-display screen with one text area, has the stack diagnostic written into it, and
 * hides it again once the writer returns. ShowScheduleRepeat is the way in: it gets the screen by
 * name and hands its surface, the caller's bottom lines and a pause callback to the writer, so the
 * caller waits until the whole account has been written.
 */
#include "screens/frmInside.h"

#include <QLabel>

#include "choice/StackScreenDiagnostic.h"
#include "platform/Fonts.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerApp.h"
#include "screens/DiagnosticArea.h"
#include "text/Colours.h"

namespace pelbry {

namespace {

constexpr QSize kDesign{9600, 7200};

}  // namespace

frmInside::frmInside(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setWindowTitle(QStringLiteral("Inside"));
    setBackground(colours::StackBack);
    pic_ = AddDiagnosticArea(*this, {120, 120, 9360, 6960}, colours::StackBack, colours::Yellow);
    // Neither is used: the screen goes by itself when its account is done.
    cmdContinue_ = AddContinueButton(*this, {8040, 6600, 1400, 450});
    cmdContinue_->hide();
    lblBottomLine_ = add(new QLabel(this), "lblBottomLine", {120, 6840, 9360, 240},
                         TrainerFont(QStringLiteral("Courier New"), 10, true));
    lblBottomLine_->hide();
}

void ShowScheduleRepeat(TrainerApp& app, const TrainerState& before, const ScheduleOutcome& outcome,
                        TextSurface& bottomLines) {
    auto* screen =
        dynamic_cast<frmInside*>(app.screens().show(QString::fromLatin1(screen::Inside)));
    // The cast also gives null for a screen of another type; then nothing is written, not even on
    // the bottom lines.
    if (screen == nullptr) return;
    WriteStackScreenDiagnostic(before, outcome, screen->textArea()->surface(), bottomLines,
                               [&app](int units) { app.Pause(units); });
    screen->hide();
}

}  // namespace pelbry
