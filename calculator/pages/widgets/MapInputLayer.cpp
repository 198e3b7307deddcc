#include "MapInputLayer.h"

#include <QMouseEvent>
#include <cmath>

namespace dovetone {

MapInputLayer::MapInputLayer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image13"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

QPoint MapInputLayer::toDesign(const QPointF& at) const {
    // The design pixel the pointer is over, as the map counts it at scale 1.
    return {static_cast<int>(std::floor(at.x() / scale_)),
            static_cast<int>(std::floor(at.y() / scale_))};
}

void MapInputLayer::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), toDesign(event->position()));
}

void MapInputLayer::mouseMoveEvent(QMouseEvent* event) {
    emit moved(toDesign(event->position()), event->buttons(), event->modifiers());
}

void MapInputLayer::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), toDesign(event->position()));
}

}  // namespace dovetone
