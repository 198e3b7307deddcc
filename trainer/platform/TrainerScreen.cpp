/*
 * Gives the trainer's screens their common showing, closing and keyboard handling. Bindings are
 * collected in keys_ in the order they are made, and keyPressEvent() tries the matching ones until
 * one reports that it acted. Closing a window first offers the screen its own way out, unless the
 * program has already ended.
 */
#include "platform/TrainerScreen.h"

#include <QCloseEvent>
#include <QKeyEvent>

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

void TrainerScreen::closeEvent(QCloseEvent* event) {
    if (!app_.hasEnded() && closeByWindow()) {
        // The screen has dealt with the request itself, so the window must not close as well.
        event->ignore();
        return;
    }
    DesignForm::closeEvent(event);
}

void TrainerScreen::bindKey(int key, ResponseButton* button, Qt::KeyboardModifiers modifiers) {
    bindKey(
        key, [button] { return button->actNow(); }, modifiers);
}

void TrainerScreen::bindKey(int key, std::function<bool()> action,
                            Qt::KeyboardModifiers modifiers) {
    keys_.push_back({key, modifiers, std::move(action)});
}

void TrainerScreen::bindEnter(ResponseButton* button) {
    bindKey(Qt::Key_Return, button);
    bindKey(Qt::Key_Enter, button);
}

void TrainerScreen::setMnemonic(ResponseButton* button, QChar letter) {
    button->setMnemonic(letter);
    // The letter must be A to Z, in either case, since Qt's key codes run in that order: x becomes
    // X, 23 after A, which gives Key_X.
    bindKey(Qt::Key_A + (letter.toUpper().unicode() - u'A'), button, Qt::AltModifier);
}

// Keys reach the screen when the control that has the focus leaves them:
// buttons leave letters, Enter and Escape, so the bindings work wherever
// the focus is.
void TrainerScreen::keyPressEvent(QKeyEvent* event) {
    // Shift and the keypad flag are left out of the comparison; otherwise Enter on the keypad
    // would not match a binding made without modifiers.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    bool known = false;
    for (const KeyBinding& k : keys_) {
        if (k.key != event->key() || k.modifiers != modifiers) continue;
        known = true;
        if (k.action()) break;
    }
    // A bound key is used up even when none of its actions acted, for instance because the button
    // is disabled.
    if (known) {
        event->accept();
        return;
    }
    DesignForm::keyPressEvent(event);
}

void TrainerScreen::showModal() {
    // Qt applies a new modality to a visible window only once it is hidden and shown again.
    if (isVisible() && windowModality() != Qt::ApplicationModal) hide();
    setWindowModality(Qt::ApplicationModal);
    showScreen();
}

}  // namespace pelbry
