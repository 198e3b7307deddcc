/*
 * Paints a retained drawing at the form's scale and tells screen readers when its text changes.
 * Each change to the drawing asks for a repaint and, unless one is already pending, for a single
 * announce() from the event loop, which compares the text with what was last told.
 */
#include "platform/TextSurfaceWidget.h"

#include <QAccessible>
#include <QPainter>
#include <QTimer>

#include "platform/Accessibility.h"

#include "platform/Colour.h"

namespace pelbry {

TextSurfaceWidget::TextSurfaceWidget(QWidget* parent) : QWidget(parent) {
    InstallTrainerAccessibility();
    drawing_.setOnChange([this] {
        update();
        // A question is drawn in many strokes; it is told once, when done.
        if (announcing_) return;
        announcing_ = true;
        QTimer::singleShot(0, this, &TextSurfaceWidget::announce);
    });
}

QString TextSurfaceWidget::spokenText() const {
    QStringList lines;
    for (const QString& line : drawing_.textLines())
        if (const QString t = line.simplified(); !t.isEmpty()) lines << t;
    return lines.join(u'\n');
}

void TextSurfaceWidget::announce() {
    // Cleared before anything is sent, so that a change made by a listener to spokenTextChanged()
    // schedules another announcement.
    announcing_ = false;
    QString now = spokenText();
    // Redrawing the same text repaints the area but tells nothing.
    if (now == spoken_) return;
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, spoken_, now);
        QAccessible::updateAccessibility(&event);
    }
    spoken_ = std::move(now);
    emit spokenTextChanged();
}

void TextSurfaceWidget::setPixelsPerTwip(double pixelsPerTwip) {
    scale_ = pixelsPerTwip;
    update();
}

void TextSurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(drawing_.background()));
    painter.setClipRect(rect());
    drawing_.paint(painter, scale_);
}

}  // namespace pelbry
