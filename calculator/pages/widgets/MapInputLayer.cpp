#include "MapInputLayer.h"

#include <QMouseEvent>

namespace dovetone {

MapInputLayer::MapInputLayer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image13"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void MapInputLayer::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button(), event->position().toPoint());
}

void MapInputLayer::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint(), event->buttons(), event->modifiers());
}

void MapInputLayer::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button(), event->position().toPoint());
}

}  // namespace dovetone
