#include "MapLayers.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

#include "ArtworkView.h"
#include "MapInputLayer.h"
#include "MapPicture.h"

namespace dovetone {

MapLayers::MapLayers(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MapLayers"));
    picture_ = new MapPicture(this);
    pin_ = new ArtworkView(QStringLiteral("MarkerPin"), this);
    pin_->setObjectName(QStringLiteral("Image14"));
    pin_->hide();
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label103"));
    label_->setAutoFillBackground(true);
    QPalette aqua = label_->palette();
    aqua.setColor(QPalette::Window, QColor(0, 255, 255));
    aqua.setColor(QPalette::WindowText, Qt::black);
    label_->setPalette(aqua);
    label_->hide();
    input_ = new MapInputLayer(this);
    input_->raise();
    layOut();
}

void MapLayers::setDesignSize(const QSize& size) {
    design_ = size;
    layOut();
}

void MapLayers::setScale(double scale) {
    if (scale <= 0 || scale == scale_) return;
    emit aboutToRescale();
    scale_ = scale;
    layOut();
    emit rescaled();
}

QPointF MapLayers::pinOffset() const {
    // The pin stands on its tip: moved so that the tip, not the head, sits
    // on the marked point.
    return QPointF(kMarkedPoint) - kPinTip;
}

void MapLayers::placeMarker(QPoint topLeft) {
    marker_ = topLeft;
    const QPointF at = (QPointF(marker_) + pinOffset()) * scale_;
    pin_->setGeometry(QRect(QPoint(static_cast<int>(std::lround(at.x())),
                                   static_cast<int>(std::lround(at.y()))),
                            QSize(static_cast<int>(std::lround(kPinSize.width() * scale_)),
                                  static_cast<int>(std::lround(kPinSize.height() * scale_)))));
}

void MapLayers::placeLabel(QPoint topLeft) {
    label_at_ = topLeft;
    label_->adjustSize();
    // The label moves with the pin's head, kept inside the map.
    const QPointF at = (QPointF(label_at_) + pinOffset()) * scale_;
    const int x = std::clamp(static_cast<int>(std::lround(at.x())), 0,
                             std::max(0, width() - label_->width()));
    const int y = std::clamp(static_cast<int>(std::lround(at.y())), 0,
                             std::max(0, height() - label_->height()));
    label_->move(x, y);
}

int MapLayers::labelWidth() const {
    return static_cast<int>(std::ceil(label_->sizeHint().width() / scale_));
}

void MapLayers::layOut() {
    const QSize shown(static_cast<int>(std::lround(design_.width() * scale_)),
                      static_cast<int>(std::lround(design_.height() * scale_)));
    setFixedSize(shown);
    picture_->setGeometry(QRect(QPoint(0, 0), shown));
    input_->setGeometry(QRect(QPoint(0, 0), shown));
    input_->setScale(scale_);
    placeMarker(marker_);
    if (label_->isVisible() || !label_->text().isEmpty()) placeLabel(label_at_);
}

}  // namespace dovetone
