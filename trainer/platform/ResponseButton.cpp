#include "platform/ResponseButton.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/Colour.h"
#include "platform/ScaledIndicatorStyle.h"

namespace pelbry {

ResponseButton::ResponseButton(const QString& caption, const TrainerState& state, QWidget* parent)
    : QPushButton(caption, parent), state_(state) {
    setAccessibleName(caption.simplified());
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (!mouseOnly()) act();
    });
}

void ResponseButton::act() {
    if (twoSteps_) emit pressedDown();
    emit responded();
}

bool ResponseButton::actNow() {
    if (!isVisible() || !isEnabled()) return false;
    act();
    return true;
}

void ResponseButton::setMnemonic(QChar letter) {
    mnemonic_ = letter;
    update();
}

void ResponseButton::setFace(std::optional<Colour> colour) {
    face_ = colour;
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
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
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
    if (wasLit) light(false);
    const bool over = rect().contains(event->position().toPoint());
    QPushButton::mouseReleaseEvent(event);
    if (mouseOnly() && event->button() == Qt::LeftButton && over && isEnabled()) emit responded();
}

}  // namespace pelbry
