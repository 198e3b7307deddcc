#include "MapTiles.h"

#include <QFile>
#include <QPainter>
#include <cmath>

namespace dovetone {

namespace {

// Enough for a screenful of tiles at every level and 200 % several times over.
constexpr int kCacheKilobytes = 64 * 1024;

}  // namespace

MapTiles::MapTiles(const QString& artwork) : artwork_(artwork) {
    tiles_.setMaxCost(kCacheKilobytes);
}

void MapTiles::load() {
    // Parsing the map costs time; a start that never shows the map skips it.
    if (tried_) return;
    tried_ = true;
    QFile file(artwork_);
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray svg = file.readAll();
    // A stroke scaled up with the map is outlined over its whole length for
    // every tile (a third of a second a tile at the largest level); a stroke of
    // constant width is drawn clipped, some fifteen times faster. The picture
    // may say so itself; otherwise every stroke is made so here.
    if (!svg.contains("vector-effect"))
        svg.replace("stroke-width=", "vector-effect=\"non-scaling-stroke\" stroke-width=");
    renderer_.load(svg);
}

bool MapTiles::isLoaded() {
    load();
    return renderer_.isValid();
}

const QImage& MapTiles::tile(const Key& key, const QSize& layer, qreal pixelRatio) {
    if (const QImage* cached = tiles_.object(key)) return *cached;
    const int side = static_cast<int>(std::ceil(kTile * pixelRatio));
    auto* image = new QImage(side, side, QImage::Format_RGB32);
    image->setDevicePixelRatio(pixelRatio);
    image->fill(Qt::white);
    {
        QPainter p(image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-key.column * kTile, -key.row * kTile);
        renderer_.render(&p, QRectF(QPointF(0, 0), QSizeF(layer)));
    }
    const int cost = static_cast<int>(image->sizeInBytes() / 1024);
    tiles_.insert(key, image, cost);
    return *tiles_.object(key);
}

void MapTiles::paint(QPainter& painter, const QRect& exposed, const QSize& layer,
                     qreal pixelRatio) {
    load();
    if (!renderer_.isValid()) return;
    const QRect area = exposed.intersected(QRect(QPoint(0, 0), layer));
    if (area.isEmpty()) return;
    const int ratioPercent = qRound(pixelRatio * 100);
    for (int row = area.top() / kTile; row <= area.bottom() / kTile; ++row) {
        for (int column = area.left() / kTile; column <= area.right() / kTile; ++column) {
            const Key key{layer.width(), ratioPercent, column, row};
            painter.drawImage(QPoint(column * kTile, row * kTile), tile(key, layer, pixelRatio));
        }
    }
}

}  // namespace dovetone
