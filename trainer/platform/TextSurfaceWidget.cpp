#include "platform/TextSurfaceWidget.h"

#include <QPainter>

#include "platform/Colour.h"

namespace pelbry {

TextSurfaceWidget::TextSurfaceWidget(QWidget* parent) : QWidget(parent) {
    drawing_.setOnChange([this] { update(); });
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
