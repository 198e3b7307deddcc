/*
 * Multiplies the six indicator size and label spacing metrics by the scale last given to setScale
 * and passes other metrics on as the base style reports them.
 */
#include "ScaledIndicatorStyle.h"

#include <cmath>

namespace dovetone {

// Without a base style of its own the proxy follows the application's style.
ScaledIndicatorStyle::ScaledIndicatorStyle() : QProxyStyle(static_cast<QStyle*>(nullptr)) {}

int ScaledIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                      const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            // Rounded to the nearest pixel: a base of 13 at scale 1.5 is 19.5 and becomes 20.
            return static_cast<int>(std::lround(base * scale_));
        default:
            return base;
    }
}

}  // namespace dovetone
