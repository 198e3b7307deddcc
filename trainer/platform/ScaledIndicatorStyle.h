#pragma once

#include <QProxyStyle>

namespace pelbry {

// The application's style with the check-box and option-button indicators
// (and the gap to their captions) sized to a form's scale, so they keep
// their proportion to the scaled captions. DesignForm gives it to the check
// boxes and option buttons it lays out.
class ScaledIndicatorStyle final : public QProxyStyle {
public:
    ScaledIndicatorStyle();

    // Device pixels per pixel of the design (1 at 640 x 480).
    void setScale(double scale) { scale_ = scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    double scale_ = 1.0;
};

}  // namespace pelbry
