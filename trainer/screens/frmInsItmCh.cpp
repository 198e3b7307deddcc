#include "screens/frmInsItmCh.h"

#include "choice/ItemChoiceDiagnostic.h"
#include "platform/Fonts.h"
#include "platform/ResponseButton.h"
#include "platform/ScreenNames.h"
#include "platform/Screens.h"
#include "platform/TextSurfaceWidget.h"
#include "platform/TrainerApp.h"
#include "text/Colours.h"

namespace pelbry {

namespace {

constexpr QSize kDesign{9600, 7200};

}  // namespace

frmInsItmCh::frmInsItmCh(TrainerApp& app) : TrainerScreen(app, kDesign, Fit::FillScreen) {
    setBackground(colours::ChoiceBack);
    pic_ = add(new TextSurfaceWidget(this), "pic", {120, 120, 7800, 6960});
    RetainedDrawing& text = pic_->surface();
    text.setBackground(colours::ChoiceBack);
    text.setFont(QStringLiteral("Courier New"), 10, true);
    text.setColour(colours::Black);
    cmdContinue_ = addCommand("cmdContinue", QStringLiteral("Continue"), {8040, 6600, 1400, 450},
                              TrainerFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    connect(cmdContinue_, &ResponseButton::responded, this, &QWidget::hide);
}

void ShowItemChoice(TrainerApp& app, const std::vector<ItemChoiceStep>& steps) {
    if (steps.empty()) return;
    auto* screen =
        dynamic_cast<frmInsItmCh*>(app.screens().show(QString::fromLatin1(screen::InsItmCh)));
    if (screen == nullptr) return;
    const DiagnosticEnd end = WriteItemChoiceDiagnostic(
        app.state(), steps, screen->textArea()->surface(), [&app](int units) { app.Pause(units); });
    if (end == DiagnosticEnd::Hide) screen->hide();
}

}  // namespace pelbry
