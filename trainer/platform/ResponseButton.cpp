/*
 * Turns mouse and keyboard input into pressedDown() and responded() under one of two schemes,
 * chosen afresh at each event by mouseOnly(). In the click scheme the clicked() signal leads to
 * activate(); in the mouse-only scheme clicked() is ignored and the press and release handlers
 * emit the signals themselves. The remaining code draws the face and caption and tells screen
 * readers when the spoken name changes.
 */
#include "platform/ResponseButton.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/Accessibility.h"
#include "platform/Colour.h"
#include "platform/ScaledIndicatorStyle.h"
#include "platform/TextSurfaceWidget.h"

namespace pelbry {

ResponseButton::ResponseButton(const QString& caption, const TrainerState& state, QWidget* parent)
    : QPushButton(caption, parent), state_(state) {
    InstallTrainerAccessibility();
    setAccessibleName(caption.simplified());
    setAutoDefault(false);
    // The base class also emits clicked() on a mouse release, so without this test a mouse-only
    // button would respond twice.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!mouseOnly()) activate();
    });
}

void ResponseButton::activate() {
    if (twoSteps_) emit pressedDown();
    emit responded();
}

// Goes straight to activate(), past the mouseOnly() test, so a bound key works in both schemes.
bool ResponseButton::actNow() {
    if (!isVisible() || !isEnabled()) return false;
    activate();
    return true;
}

void ResponseButton::setMnemonic(QChar letter) {
    mnemonic_ = letter;
    update();
}

void ResponseButton::setReads(const TextSurfaceWidget* area) {
    // The old area's connection goes first, or its text changes would still be announced for this
    // button.
    disconnect(readsChanged_);
    reads_ = area;
    if (area != nullptr)
        readsChanged_ =
            connect(area, &TextSurfaceWidget::spokenTextChanged, this, [this] { nameChanged(); });
    nameChanged();
}

void ResponseButton::setVerdict(const QString& verdict) {
    if (verdict == verdict_) return;
    verdict_ = verdict;
    nameChanged();
}

// With a text area and a verdict set, the parts join as "Answer a: 20 V, wrong".
QString ResponseButton::spokenName() const {
    QString name = accessibleName().isEmpty() ? text().simplified() : accessibleName();
    if (reads_) name += QStringLiteral(": ") + reads_->spokenText().simplified();
    if (!verdict_.isEmpty()) name += QStringLiteral(", ") + verdict_;
    return name;
}

void ResponseButton::nameChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ResponseButton::setFace(std::optional<Colour> colour) {
    face_ = colour;
    // While the button is lit the new colour is only stored; light(false) applies it on release.
    if (!lit_) light(false);
}

void ResponseButton::light(bool on) {
    lit_ = on;
    const std::optional<Colour> colour = on ? std::optional<Colour>(PressedFace) : face_;
    if (colour) {
        const QColor c = ToQColor(*colour);
        setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }")
                .arg(c.name()));
    } else {
        setStyleSheet({});
    }
}

void ResponseButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the face alone; the caption is drawn below, because it needs word wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // A twelfth of the height but at least 2 pixels: 48 high gives 4, 20 high gives 2.
    const int margin = std::max(2, height() / 12);
    QRect area = rect().adjusted(margin, margin, -margin, -margin);
    if (isDown()) area.translate(1, 1);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QString caption = text().simplified();
    int flags = Qt::AlignCenter | Qt::TextWordWrap;
    if (!mnemonic_.isNull()) {
        // The caption itself stays as given (tests and screen readers read
        // it); only the drawing marks the letter.
        caption.replace(u'&', QStringLiteral("&&"));
        // Literal ampersands are doubled before this search, so only the one inserted here
        // underlines a letter: "Next" with x becomes "Ne&xt".
        const qsizetype at = caption.indexOf(mnemonic_, 0, Qt::CaseInsensitive);
        if (at >= 0) caption.insert(at, u'&');
        flags |= Qt::TextShowMnemonic;
    }
    painter.drawText(area, flags, caption);
    if (hasFocus())
        DrawFocusFrame(painter, rect().adjusted(margin / 2, margin / 2, -margin / 2, -margin / 2));
}

void ResponseButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    if (!mouseOnly() || event->button() != Qt::LeftButton) return;
    if (twoSteps_)
        stepBegun_ = true;
    else
        light(true);
    emit pressedDown();
}

void ResponseButton::mouseReleaseEvent(QMouseEvent* event) {
    if (twoSteps_) {
        // In the click scheme this call takes both steps through clicked(); stepBegun_ is then
        // false, so the second is not repeated below.
        QPushButton::mouseReleaseEvent(event);
        // The second step follows the first wherever the button is released,
        // so that a response is never left half handled.
        if (stepBegun_ && event->button() == Qt::LeftButton) {
            stepBegun_ = false;
            emit responded();
        }
        return;
    }
    const bool wasLit = lit_;
    // The face is restored even when the pointer has left the button, where no response follows.
    if (wasLit) light(false);
    const bool over = rect().contains(event->position().toPoint());
    QPushButton::mouseReleaseEvent(event);
    if (mouseOnly() && event->button() == Qt::LeftButton && over && isEnabled()) emit responded();
}

}  // namespace pelbry
