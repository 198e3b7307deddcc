#include "platform/TrainerScreen.h"

#include "platform/ResponseButton.h"
#include "platform/TrainerApp.h"
#include "text/Colours.h"

namespace pelbry {

TrainerScreen::TrainerScreen(TrainerApp& app, QSize designTwips, Fit fit,
                             std::optional<QPoint> designPos)
    : DesignForm(designTwips), app_(app), fit_(fit), designPos_(designPos) {}

ResponseButton* TrainerScreen::addCommand(const char* objectName, const QString& caption,
                                          const QRect& twips, const QFont& font) {
    auto* button =
        add(new ResponseButton(caption, app_.state(), this), objectName, twips, font, caption);
    button->setFace(colours::White);
    button->setCursor(Qt::UpArrowCursor);
    return button;
}

void TrainerScreen::showScreen() {
    showAs(fit_, designPos_);
    raise();
    activateWindow();
}

void TrainerScreen::showModal() {
    if (isVisible() && windowModality() != Qt::ApplicationModal) hide();
    setWindowModality(Qt::ApplicationModal);
    showScreen();
}

}  // namespace pelbry
