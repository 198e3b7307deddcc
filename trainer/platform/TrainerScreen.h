#pragma once

#include <optional>

#include "platform/DesignForm.h"

namespace pelbry {

class ResponseButton;
class TrainerApp;

// Base of every trainer screen: a DesignForm that knows the application and
// how it is shown. The Screens registry creates a screen, calls load() once
// (the load handler: build everything from scratch) and shows, hides and
// unloads it; a screen unloaded and shown again is a new object, so its load
// runs afresh.
//
// A screen names its controls as the trainer does (setObjectName through
// DesignForm::add), uses ResponseButton for its buttons and SetTips for its
// tooltips, and reaches the state and shared routines through app().
class TrainerScreen : public DesignForm {
public:
    TrainerScreen(TrainerApp& app, QSize designTwips, Fit fit,
                  std::optional<QPoint> designPos = std::nullopt);

    // The load handler.
    virtual void load() {}
    // Shows the screen as it fits (full screen or window), on top, active.
    virtual void showScreen();
    // Shows it on top of the others and blocks input to them until hidden.
    void showModal();

    // The selection screen's own part of EnterSelection (emptying its number
    // box, the numerical-order option, hiding the inside controls); other
    // screens have none.
    virtual void enterSelection() {}

    // A command button as every trainer screen has them: white, with the
    // up-arrow pointer, following the response scheme; registered like add().
    ResponseButton* addCommand(const char* objectName, const QString& caption, const QRect& twips,
                               const QFont& font);

    TrainerApp& app() { return app_; }
    Fit fit() const { return fit_; }

private:
    TrainerApp& app_;
    Fit fit_;
    std::optional<QPoint> designPos_;
};

}  // namespace pelbry
