/*
 * Adapts the application's style for scaled forms: indicator sizes and caption gaps follow scale_,
 * the focus frame is replaced, and everything else passes to the base style. DrawFocusFrame() is a
 * free function, so controls that paint themselves, such as ResponseButton, get the same frame.
 */
#include "platform/ScaledIndicatorStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

namespace pelbry {

namespace {
// The indicator and gap of the screens' design, in pixels at 640 x 480.
constexpr int kIndicator = 13;
constexpr int kSpacing = 4;
}  // namespace

// No base style is given, so the proxy follows the application's style
// without owning it.
ScaledIndicatorStyle::ScaledIndicatorStyle() : QProxyStyle(static_cast<QStyle*>(nullptr)) {}

int ScaledIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                      const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // The design size is the lower limit: scale 1.5 gives 19.5, rounded to 20, while scale
            // 0.5 still gives 13.
            return std::max(kIndicator, static_cast<int>(std::lround(kIndicator * scale_)));
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return std::max(kSpacing, static_cast<int>(std::lround(kSpacing * scale_)));
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void ScaledIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        DrawFocusFrame(*painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void DrawFocusFrame(QPainter& painter, const QRect& area) {
    // Saving and restoring leaves the caller's pen and brush as they were.
    painter.save();
    QPen pen(Qt::black, 2, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A 2-wide pen reaches 1 to each side of its path, so the inset of 1 keeps the frame inside
    // the area.
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter.restore();
}

}  // namespace pelbry
