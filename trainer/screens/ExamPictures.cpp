/*
 * Paints each picture with QPainter and packs it into a QIcon at several sizes. ExamListImage
 * turns a key into a picture, ExamIcon calls Render once per size, and Render lays down the disc
 * in BadgeOf's colours before DrawSymbol puts the white shape on it. The shapes are given in a
 * unit square that Render scales to the pixmap, so they keep their proportions from size to size.
 * Nothing is cached: a call to ExamIcon renders the whole set again.
 */
#include "ExamPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace pelbry {

namespace {

struct Badge {
    QColor fill;
    QColor edge;
};

Badge BadgeOf(ExamPicture picture) {
    switch (picture) {
        case ExamPicture::Back:
        case ExamPicture::Forward:
            return {QColor(0x1e, 0x6f, 0xd9), QColor(0x12, 0x4a, 0x96)};
        case ExamPicture::Stop:
        case ExamPicture::Cross:
            return {QColor(0xd6, 0x2f, 0x2f), QColor(0x8f, 0x1b, 0x1b)};
        case ExamPicture::Ok:
        case ExamPicture::Tick:
            return {QColor(0x2e, 0x9e, 0x44), QColor(0x1b, 0x6a, 0x2c)};
        case ExamPicture::NoAnswer:
            return {QColor(0xf2, 0x9b, 0x1d), QColor(0xa8, 0x65, 0x08)};
        // Leaves the switch for the grey below, which also gives a value outside the enumeration a
        // badge.
        case ExamPicture::Lt:
            break;
    }
    return {QColor(0x6b, 0x72, 0x80), QColor(0x40, 0x45, 0x4f)};
}

// An arrow pointing right across the badge of size 1; mirrored for back.
QPainterPath Arrow(bool left) {
    QPainterPath p;
    p.moveTo(0.22, 0.42);
    p.lineTo(0.50, 0.42);
    p.lineTo(0.50, 0.26);
    p.lineTo(0.80, 0.50);
    p.lineTo(0.50, 0.74);
    p.lineTo(0.50, 0.58);
    p.lineTo(0.22, 0.58);
    p.closeSubpath();
    // Maps x to 1 - x and leaves y alone: the tip at 0.80 moves to 0.20 and the tail at 0.22 to
    // 0.78, so the arrow stays inside the unit square.
    if (left) p = QTransform(-1, 0, 0, 1, 1, 0).map(p);
    return p;
}

// The white symbol on the badge, in a unit square.
void DrawSymbol(QPainter& p, ExamPicture picture) {
    const QColor white(Qt::white);
    QPen stroke(white, 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (picture) {
        case ExamPicture::Back:
        case ExamPicture::Forward:
            p.setPen(QPen(white, 0.02, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(white);
            p.drawPath(Arrow(picture == ExamPicture::Back));
            return;
        case ExamPicture::Stop:
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            p.drawRoundedRect(QRectF(0.32, 0.32, 0.36, 0.36), 0.05, 0.05);
            return;
        case ExamPicture::Ok:
        case ExamPicture::Tick:
            p.setPen(stroke);
            p.drawPolyline(QPolygonF({{0.28, 0.52}, {0.44, 0.68}, {0.73, 0.34}}));
            return;
        case ExamPicture::Cross:
            p.setPen(stroke);
            p.drawLine(QPointF(0.33, 0.33), QPointF(0.67, 0.67));
            p.drawLine(QPointF(0.67, 0.33), QPointF(0.33, 0.67));
            return;
        case ExamPicture::Lt:
            p.setPen(stroke);
            p.drawPolyline(QPolygonF({{0.62, 0.28}, {0.36, 0.50}, {0.62, 0.72}}));
            return;
        case ExamPicture::NoAnswer: {
            // A question mark: an open hook over a dot.
            p.setPen(QPen(white, 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // drawPath fills even an open path, and the brush is still the badge's fill from
            // Render; without this the hook would not be a bare stroke.
            p.setBrush(Qt::NoBrush);
            QPainterPath hook;
            hook.moveTo(0.36, 0.38);
            hook.cubicTo(0.36, 0.20, 0.66, 0.20, 0.64, 0.38);
            hook.cubicTo(0.63, 0.48, 0.50, 0.48, 0.50, 0.60);
            p.drawPath(hook);
            p.setPen(Qt::NoPen);
            p.setBrush(white);
            p.drawEllipse(QPointF(0.50, 0.76), 0.065, 0.065);
            return;
        }
    }
}

QPixmap Render(ExamPicture picture, int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so it must be cleared before painting; the corners
    // outside the disc stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on lengths are fractions of the picture, pen widths too: the edge of 0.04 is 0.64
    // pixels at size 16 and 7.68 at 192.
    p.scale(size, size);
    const Badge badge = BadgeOf(picture);
    p.setPen(QPen(badge.edge, 0.04));
    p.setBrush(badge.fill);
    // The pen straddles the outline by 0.02 on each side, so the edge reaches 0.02 from the border
    // and is not clipped.
    p.drawEllipse(QRectF(0.04, 0.04, 0.92, 0.92));
    DrawSymbol(p, picture);
    return pixmap;
}

}  // namespace

QIcon ExamIcon(ExamPicture picture) {
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48, 64, 96, 128, 192}) icon.addPixmap(Render(picture, size));
    return icon;
}

QIcon ExamListImage(const QString& key) {
    if (key == QLatin1String("tick")) return ExamIcon(ExamPicture::Tick);
    if (key == QLatin1String("noanswer")) return ExamIcon(ExamPicture::NoAnswer);
    if (key == QLatin1String("cross")) return ExamIcon(ExamPicture::Cross);
    if (key == QLatin1String("lt")) return ExamIcon(ExamPicture::Lt);
    return {};
}

}  // namespace pelbry
