#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QWidget>

#include "Scalable.h"

class QLabel;

namespace dovetone {

class ArtworkView;
class MapInputLayer;
class MapPicture;

// The map's layers inside its scrolling view: the picture `Image16`, the
// marker `Image14` with its label `Label103`, and the input layer `Image13`
// on top. Positions and sizes are given in design pixels, the map's own
// pixels at the window's first size (a zoom level's layer size); the layers
// are shown at the window's scale.
class MapLayers : public QWidget, public Scalable {
    Q_OBJECT
public:
    explicit MapLayers(QWidget* parent = nullptr);

    void setDesignSize(const QSize& size);
    QSize designSize() const { return design_; }
    void setScale(double scale) override;
    double scale() const { return scale_; }

    // The marker by its design rectangle's top left corner: the located
    // point is 8 pixels right of and below it, and the pin's tip is drawn
    // there. The label stays beside the pin's head.
    void placeMarker(QPoint topLeft);
    QPoint markerPosition() const { return marker_; }
    void placeLabel(QPoint topLeft);
    // The label's width in design pixels, as the placing rules count it.
    int labelWidth() const;

    MapPicture* picture() const { return picture_; }
    ArtworkView* marker() const { return pin_; }
    QLabel* label() const { return label_; }
    MapInputLayer* input() const { return input_; }

    // Where the pin picture's tip is drawn (its outline included), in its
    // own 18 x 17 units.
    static constexpr QPointF kPinTip{9.0, 16.8};
    static constexpr QSize kPinSize{18, 17};
    static constexpr QPoint kMarkedPoint{8, 8};  // from the marker's top left

signals:
    // Around a change of scale, so that the view can keep its place.
    void aboutToRescale();
    void rescaled();

private:
    void layOut();
    QPointF pinOffset() const;

    QSize design_{1200, 600};
    double scale_ = 1.0;
    QPoint marker_;
    QPoint label_at_;
    MapPicture* picture_;
    ArtworkView* pin_;
    QLabel* label_;
    MapInputLayer* input_;
};

}  // namespace dovetone
