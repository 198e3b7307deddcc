#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;

namespace dovetone {

class ArtworkView;
class MapInputLayer;
class MapLayers;
class MapPicture;

// " Great Circles (1) " (`circles`): the world map in a scrolling view with
// its marker, the reference location and the pointer's readouts. The map's
// behaviour lives in MapController, shared with the other location pages.
class GreatCircles1Page : public QWidget {
    Q_OBJECT
public:
    explicit GreatCircles1Page(QWidget* parent = nullptr);

    // Sizes and positions on the map are in its design pixels, whatever
    // scale the window shows it at. Both layers (and the space the marker
    // moves in) take the layer size.
    void setLayerSize(const QSize& size);
    QPoint scrollPosition() const;
    void setScrollPosition(const QPoint& position);
    // Shows the marker and its label at their design rectangles' corners.
    void placeMarker(QPoint topLeft, const QString& label, QPoint labelTopLeft);

    QScrollArea* ScrollBox1;
    MapLayers* layers;
    MapPicture* Image16;
    ArtworkView* Image14;
    QLabel* Label103;
    MapInputLayer* Image13;
    QPushButton* SpeedButton1;
    QLabel* Label72;
    QLabel* Label74;
    QLabel* Label76;
    QLabel* debug;
    QLabel* Label105;
    // Beam headings from the reference to the pointer.
    QLabel* Heading;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPoint keptScroll_;
    std::optional<QPoint> pendingScroll_;
};

}  // namespace dovetone
