#pragma once

#include <QProxyStyle>

namespace dovetone {

// The application's style with the check-box and option-button indicators,
// and the gap to their captions, grown with the window's scale, so that they
// keep their proportion to the scaled captions.
class ScaledIndicatorStyle final : public QProxyStyle {
public:
    ScaledIndicatorStyle();

    void setScale(double scale) { scale_ = scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double scale_ = 1.0;
};

}  // namespace dovetone
