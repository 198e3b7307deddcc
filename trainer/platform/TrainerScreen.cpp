#include "platform/TrainerScreen.h"

namespace pelbry {

TrainerScreen::TrainerScreen(TrainerApp& app, QSize designTwips, Fit fit,
                             std::optional<QPoint> designPos)
    : DesignForm(designTwips), app_(app), fit_(fit), designPos_(designPos) {}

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
