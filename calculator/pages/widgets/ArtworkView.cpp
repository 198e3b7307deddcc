#include "ArtworkView.h"

#include <QMouseEvent>
#include <QPainter>

namespace dovetone {

ArtworkView::ArtworkView(const QString& name, QWidget* parent) : QWidget(parent) {
    setArtwork(name);
}

void ArtworkView::setArtwork(const QString& name) {
    name_ = name;
    renderer_.load(QStringLiteral(":/artwork/%1.svg").arg(name));
    renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
    update();
}

void ArtworkView::paintEvent(QPaintEvent*) {
    if (!renderer_.isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, rect());
}

void ArtworkView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

}  // namespace dovetone
