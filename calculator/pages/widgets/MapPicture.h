#pragma once

#include <QWidget>

#include "MapTiles.h"

namespace dovetone {

// The map picture layer `Image16`, stretched to its own size.
class MapPicture : public QWidget {
    Q_OBJECT
public:
    explicit MapPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MapTiles tiles_;
};

}  // namespace dovetone
