/*
 * Holds either a pixmap or an SVG renderer, never both, and paints whichever is there. Loading
 * clears the old picture first, so a failed load leaves the box empty instead of showing the
 * previous one. The form supplies the scale through setPixelsPerTwip(), and each change asks for a
 * repaint.
 */
#include "platform/PictureBox.h"

#include <QPainter>
#include <QSvgRenderer>

#include "data/FigureResourcePath.h"

namespace pelbry {

namespace {
constexpr int kTwipsPerPixel = 15;
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}
PictureBox::~PictureBox() = default;

bool PictureBox::setPictureFile(const QString& path) {
    clearPicture();
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        auto svg = std::make_unique<QSvgRenderer>(path);
        // An unreadable SVG is dropped here, since hasPicture() takes the mere presence of a
        // renderer as a picture.
        if (svg->isValid()) svg_ = std::move(svg);
    } else {
        pixmap_.load(path);
    }
    update();
    return hasPicture();
}

bool PictureBox::setFigure(int figureId) {
    const auto path = FigureResourcePath(figureId);
    if (!path) {
        clearPicture();
        return false;
    }
    return setPictureFile(*path);
}

void PictureBox::clearPicture() {
    pixmap_ = QPixmap();
    svg_.reset();
    update();
}

void PictureBox::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

bool PictureBox::hasPicture() const {
    return svg_ != nullptr || !pixmap_.isNull();
}

QSize PictureBox::designSize() const {
    if (svg_) return svg_->defaultSize() * kTwipsPerPixel;
    return pixmap_.size() * kTwipsPerPixel;
}

void PictureBox::setPixelsPerTwip(double pixelsPerTwip) {
    scale_ = pixelsPerTwip;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (!hasPicture()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF own = QSizeF(designSize()) * scale_;
    // Unstretched, a 100 x 50 pixel picture measures 1500 x 750 twips and at scale 0.15 covers 225
    // x 112.5 device pixels; whatever exceeds the widget is clipped.
    const QRectF target = stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), own);
    if (svg_)
        svg_->render(&painter, target);
    else
        painter.drawPixmap(target, pixmap_, QRectF(pixmap_.rect()));
}

}  // namespace pelbry
