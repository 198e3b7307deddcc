#pragma once

#include <QProxyStyle>

class QPainter;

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
    // The focus frame is drawn plain and dark, not as the style's pale tint.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    double scale_ = 1.0;
};

// The focus frame of every trainer control: a dark dotted line round the
// area, which shows on every face colour the screens use.
void DrawFocusFrame(QPainter& painter, const QRect& area);

}  // namespace pelbry
