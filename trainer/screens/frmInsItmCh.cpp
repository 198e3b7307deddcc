/*
 * Shows how item choice went, step by step, in a text area beside a Continue button that hides the
 * screen. ShowItemChoice() opens the screen, has the steps written on it and hides it again if the
 * writer's result says so.
 */
#include "screens/frmInsItmCh.h"

#include "choice/ItemChoiceDiagnostic.h"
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

frmInsItmCh::frmInsItmCh(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::ChoiceBack);
    pic_ = AddDiagnosticArea(*this, {120, 120, 7800, 6960}, colours::ChoiceBack, colours::Black);
    cmdContinue_ = AddContinueButton(*this, {8040, 6600, 1400, 450});
    connect(cmdContinue_, &ResponseButton::responded, this, &QWidget::hide);
}

void ShowItemChoice(TrainerApp& app, const std::vector<ItemChoiceStep>& steps) {
    // Without steps the screen is not opened at all.
    if (steps.empty()) return;
    auto* screen =
        dynamic_cast<frmInsItmCh*>(app.screens().show(QString::fromLatin1(screen::InsItmCh)));
    if (screen == nullptr) return;
    // The writer gets the pause as a callback, so it sets the pace itself.
    const DiagnosticEnd end = WriteItemChoiceDiagnostic(
        app.state(), steps, screen->textArea()->surface(), [&app](int units) { app.Pause(units); });
    if (end == DiagnosticEnd::Hide) screen->hide();
}

}  // namespace pelbry
