#pragma once

#include <QPoint>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;

namespace dovetone {

class ArtworkView;
class MapInputLayer;
class MapPicture;

// " Great Circles (1) " (`circles`): the world map in a scrolling view with
// its marker, the reference location and the pointer's readouts. The map's
// behaviour lives in MapController, shared with the other location pages.
class GreatCircles1Page : public QWidget {
    Q_OBJECT
public:
    explicit GreatCircles1Page(QWidget* parent = nullptr);

    // Both layers (and the space the marker moves in) take this size.
    void setLayerSize(const QSize& size);
    QPoint scrollPosition() const;
    void setScrollPosition(const QPoint& position);

    QScrollArea* ScrollBox1;
    QWidget* layers;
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
};

}  // namespace dovetone
