/*
 * Draws either the loaded picture or a tick of its own, chosen at each repaint by whether the
 * pixmap is null.
 */
#include "screens/TickMark.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/Colour.h"

namespace pelbry {

namespace {
constexpr Colour kTickGreen = 0x008000;
}

TickMark::TickMark(QWidget* parent) : QWidget(parent) {}

bool TickMark::setPictureFile(const QString& path) {
    // A failed load leaves a null pixmap, which also discards any picture loaded before.
    pixmap_ = QPixmap(path);
    update();
    return hasPicture();
}

void TickMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (hasPicture()) {
        p.drawPixmap(rect(), pixmap_);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    // The points are fractions of the control: at 20 by 20 the tick runs (3, 11), (8, 16), (17, 4)
    // with a pen 2.8 wide.
    const double w = width(), h = height();
    QPainterPath tick;
    tick.moveTo(0.15 * w, 0.55 * h);
    tick.lineTo(0.4 * w, 0.8 * h);
    tick.lineTo(0.85 * w, 0.2 * h);
    QPen pen(ToQColor(kTickGreen));
    pen.setWidthF(std::max(2.0, 0.14 * w));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPath(tick);
}

}  // namespace pelbry
