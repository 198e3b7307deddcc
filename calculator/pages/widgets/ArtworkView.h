#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <optional>

namespace dovetone {

// One of our pictures (":/artwork/<name>.svg"), drawn from its vector form at
// the widget's size and the screen's pixel ratio, so it is sharp at any
// display scaling. It keeps its proportions, centred in the widget.
class ArtworkView : public QWidget {
    Q_OBJECT
public:
    explicit ArtworkView(const QString& name, QWidget* parent = nullptr);

    // Shows another picture in the same place (the pages that switch circuits).
    void setArtwork(const QString& name);
    QString artwork() const { return name_; }
    bool isLoaded() const { return renderer_.isValid(); }

    // Where the picture is drawn in the widget, and where a part of it given
    // in the picture's own units lands: for labels laid over the picture.
    // Empty while no picture is loaded.
    QRectF pictureRect() const;
    QRectF mapFromPicture(const QRectF& area) const;
    // Where the picture's element `id` lands; nothing when it has none.
    std::optional<QRectF> elementRect(const QString& id) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString name_;
    QSvgRenderer renderer_;
};

}  // namespace dovetone
