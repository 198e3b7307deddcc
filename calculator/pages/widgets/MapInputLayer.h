#pragma once

#include <QWidget>

namespace dovetone {

// The transparent layer `Image13` over the map, its marker and label: it
// takes every press, move and release, in design pixels of the map (the
// layer's pixels divided by the scale it is shown at).
class MapInputLayer : public QWidget {
    Q_OBJECT
public:
    explicit MapInputLayer(QWidget* parent = nullptr);

    void setScale(double scale) { scale_ = scale; }

signals:
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void released(Qt::MouseButton button, QPoint at);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint toDesign(const QPointF& at) const;

    double scale_ = 1.0;
};

}  // namespace dovetone
