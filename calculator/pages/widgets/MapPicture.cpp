#include "MapPicture.h"

#include <QPaintEvent>
#include <QPainter>

namespace dovetone {

MapPicture::MapPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image16"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void MapPicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!tiles_.isLoaded()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    tiles_.paint(painter, event->rect(), size(), devicePixelRatioF());
}

}  // namespace dovetone
