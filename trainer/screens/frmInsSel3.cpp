#include "screens/frmInsSel3.h"

#include "choice/SelectionDiagnostic.h"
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

frmInsSel3::frmInsSel3(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::Red);
    pic_ = AddDiagnosticArea(*this, {300, 150, 9000, 6600}, colours::ScreenGrey, colours::Red);
    cmdContinue_ = AddContinueButton(*this, {7800, 6810, 1500, 330});
    connect(cmdContinue_, &ResponseButton::responded, this, &frmInsSel3::Continue);
}

void frmInsSel3::load() {
    WriteSelectionDiagnostic(app().state(), pic_->surface());
}

// The question screen opened over this one during the pause; Continue brings
// it forward. With no exercise loaded there is nothing to go on to, and the
// selection screen stays.
void frmInsSel3::Continue() {
    Screens& screens = app().screens();
    const QString question = QString::fromLatin1(screen::Question);
    if (screens.loaded(question) != nullptr) {
        screens.show(question);
        screens.hide(QString::fromLatin1(screen::Selection));
    }
    hide();
}

}  // namespace pelbry
