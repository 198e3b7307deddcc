#pragma once

#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QSizePolicy>
#include <memory>
#include <vector>

class QLayout;
class QSpacerItem;
class QWidget;

namespace dovetone {

class ScaledIndicatorStyle;

// Scales a tree of laid-out controls from the size it was designed at: the
// fonts, the fixed and minimum sizes, and the layouts' margins and spacing,
// all by one factor, so that text, pictures and boxes grow together and stay
// crisp. What the tree looks like at scale 1 is taken when this is made.
// A control that is Scalable gets the scale and does its own inside.
class DesignScale {
public:
    explicit DesignScale(QWidget* root);
    ~DesignScale();

    double scale() const { return scale_; }
    void apply(double scale);

private:
    struct Control {
        QPointer<QWidget> widget;
        QFont font;
        bool ownFont;
        bool sized;  // the root's size is left to its owner
        QSize minimum;
        QSize maximum;
    };
    struct Spacing {
        QPointer<QLayout> layout;
        QMargins margins;
        int horizontal;
        int vertical;
    };
    struct Spacer {
        QPointer<QLayout> layout;  // owns the spacer; guards it
        QSpacerItem* spacer;
        QSize size;
        QSizePolicy policy;
    };
    void take(QWidget* widget, bool isRoot);
    void take(QLayout* layout);

    std::vector<Control> controls_;
    std::vector<Spacing> layouts_;
    std::vector<Spacer> spacers_;
    double scale_ = 1.0;
    // Given to the check boxes and option buttons, whose indicators grow too.
    std::unique_ptr<ScaledIndicatorStyle> indicators_;
};

}  // namespace dovetone
