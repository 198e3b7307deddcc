#pragma once

#include <functional>
#include <optional>
#include <vector>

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

    // Closing the window from outside (its close button, Alt+F4, the desktop
    // closing it) takes the screen's own way out, so that nothing is thrown
    // away unasked: false when the screen has none and simply closes.
    virtual bool closeByWindow() { return false; }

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

    // Keys that work in both response schemes, for those who cannot use the
    // mouse: the key (with Alt, for a mnemonic) takes the button's action
    // when the button is shown and enabled, or runs the given action, which
    // says whether it acted. A key bound twice tries its bindings in turn.
    void bindKey(int key, ResponseButton* button, Qt::KeyboardModifiers modifiers = {});
    void bindKey(int key, std::function<bool()> action, Qt::KeyboardModifiers modifiers = {});
    // Enter on the main keyboard and on the keypad alike.
    void bindEnter(ResponseButton* button);
    // Alt and the letter, shown underlined in the caption.
    void setMnemonic(ResponseButton* button, QChar letter);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TrainerApp& app_;
    Fit fit_;
    std::optional<QPoint> designPos_;
    struct KeyBinding {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> action;
    };
    std::vector<KeyBinding> keys_;
};

}  // namespace pelbry
