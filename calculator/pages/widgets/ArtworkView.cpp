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

QRectF ArtworkView::pictureRect() const {
    if (!renderer_.isValid()) return {};
    QSizeF size = renderer_.viewBoxF().size();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

QRectF ArtworkView::mapFromPicture(const QRectF& area) const {
    const QRectF viewBox = renderer_.viewBoxF();
    const QRectF shown = pictureRect();
    if (viewBox.isEmpty() || shown.isEmpty()) return {};
    const double scale = shown.width() / viewBox.width();
    return {shown.topLeft() + (area.topLeft() - viewBox.topLeft()) * scale, area.size() * scale};
}

std::optional<QRectF> ArtworkView::elementRect(const QString& id) const {
    if (!renderer_.isValid() || !renderer_.elementExists(id)) return std::nullopt;
    return mapFromPicture(renderer_.transformForElement(id).mapRect(renderer_.boundsOnElement(id)));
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
