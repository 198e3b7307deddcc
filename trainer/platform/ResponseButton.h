#pragma once

#include <QPointer>
#include <QPushButton>
#include <optional>

#include "state/TrainerState.h"
#include "text/Colours.h"
#include "text/TextSurface.h"

namespace pelbry {

class TextSurfaceWidget;

// A command button that follows the trainer's response scheme, read from
// MouseOnly at the moment of each event (the settings screen may change it):
// - MouseOnly true: the button acts when the mouse button is released over
//   it, its face lights up light yellow while pressed, and clicks (the space
//   bar, Enter, a click signal) are ignored;
// - MouseOnly false: the button acts on the click, so the keyboard works.
// Screens connect to responded(), never to clicked().
class ResponseButton : public QPushButton {
    Q_OBJECT
public:
    ResponseButton(const QString& caption, const TrainerState& state, QWidget* parent = nullptr);

    // A button that acts on the click whatever the scheme (a few buttons
    // always take the keyboard); it never lights up.
    void setActsOnClickAlways(bool always) { clickAlways_ = always; }
    bool actsOnClickAlways() const { return clickAlways_; }

    // A button whose action comes in two steps (a response and what follows
    // it): with MouseOnly the first step is taken when the mouse button goes
    // down and the second when it comes up, wherever the pointer then is;
    // otherwise the click takes both in turn. Such a button never lights up.
    void setTwoSteps(bool twoSteps) { twoSteps_ = twoSteps; }

    // The button's action taken from the keyboard, in either scheme, as the
    // click takes it: a key bound to the button (Enter, a letter, Alt and
    // its underlined letter). Nothing when the button is hidden or disabled;
    // returns whether it acted.
    bool actNow();
    // The letter shown underlined in the caption, for Alt and that letter.
    void setMnemonic(QChar letter);
    QChar mnemonic() const { return mnemonic_; }

    // The face colour when not pressed; the style's own when not set.
    void setFace(std::optional<Colour> colour);
    bool lit() const { return lit_; }

    static constexpr Colour PressedFace = colours::Highlight;

    // For screen readers: the button reads out the text of the area it
    // answers after its own name ("Answer a: 20 V"), and a verdict the screen
    // gives where the face colour alone tells it ("wrong").
    void setReads(const TextSurfaceWidget* area);
    void setVerdict(const QString& verdict);
    QString spokenName() const;
    // The button's whole action at once, as a click in the keyboard scheme
    // does, whatever the scheme: the assistive "press" action.
    void activate();

signals:
    // The mouse went down on it in the mouse-only scheme (the face lights up,
    // the action follows on release), or the first step of a two-step button
    // is due (on that press, or at the click); for what a screen does at once.
    void pressedDown();
    // The button's action (of a two-step button, the second step) is due.
    void responded();

protected:
    // The caption is drawn wrapped over the face: the trainer's captions are
    // spaced to fall onto two lines in a narrow button.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mouseOnly() const { return state_.MouseOnly != 0 && !clickAlways_; }
    void light(bool on);
    void nameChanged();

    const TrainerState& state_;
    std::optional<Colour> face_;
    bool lit_ = false;
    bool clickAlways_ = false;
    bool twoSteps_ = false;
    bool stepBegun_ = false;  // the first step was taken on mouse-down
    QChar mnemonic_;
    QPointer<const TextSurfaceWidget> reads_;
    QMetaObject::Connection readsChanged_;
    QString verdict_;
};

}  // namespace pelbry
