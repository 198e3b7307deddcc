#pragma once

#include <QCache>
#include <QImage>
#include <QSvgRenderer>

class QPainter;

namespace dovetone {

// The world map drawn at a layer size of any zoom level, sharp at the
// screen's pixel ratio. The picture is rendered in square tiles on first
// need and kept, so redrawing a scrolled view only copies pixels; the
// largest level (4800 x 2400, more at 200 %) is never held whole.
class MapTiles {
public:
    explicit MapTiles(const QString& artwork = QStringLiteral(":/artwork/WorldMap.svg"));

    // Draws the part `exposed` of a map of size `layer` (logical pixels).
    void paint(QPainter& painter, const QRect& exposed, const QSize& layer, qreal pixelRatio);

    bool isLoaded();
    static constexpr int kTile = 512;  // logical pixels

private:
    struct Key {
        int layerWidth;
        int ratioPercent;
        int column;
        int row;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) {
            return qHashMulti(seed, k.layerWidth, k.ratioPercent, k.column, k.row);
        }
    };
    const QImage& tile(const Key& key, const QSize& layer, qreal pixelRatio);
    void load();

    QString artwork_;
    bool tried_ = false;
    QSvgRenderer renderer_;
    QCache<Key, QImage> tiles_;  // cost in kilobytes
};

}  // namespace dovetone
