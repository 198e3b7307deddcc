/*
 * Records the fonts, size limits, margins and spacing of a widget tree once, in the constructor,
 * and writes scaled versions of them back on each apply. Every scaling starts from the recorded
 * values and not from the current ones, so rounding never builds up and a scale of 1 brings the
 * design back. Controls and layouts added after construction are not scaled. Widgets and layouts
 * are held through guarded pointers, so those deleted in the meantime are skipped.
 */
#include "DesignScale.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>
#include <cmath>

#include "ScaledIndicatorStyle.h"
#include "pages/widgets/Scalable.h"

namespace dovetone {

namespace {

int Scaled(int value, double scale) {
    return static_cast<int>(std::lround(value * scale));
}

// A size limit to scale: zero and "no limit" stay as they are.
int ScaledLimit(int value, double scale) {
    // QWIDGETSIZE_MAX is how Qt says "no maximum"; at a scale of 0.5 it would otherwise turn into
    // a real limit.
    if (value <= 0 || value >= QWIDGETSIZE_MAX) return value;
    return Scaled(value, scale);
}

QFont ScaledFont(QFont font, double scale) {
    // A QFont is sized either in points or in pixels, and the getter for the other unit returns
    // -1, so the font keeps the unit it came with. A pixel size is held at 1 or more because Qt
    // refuses zero.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Scaled(font.pixelSize(), scale)));
    return font;
}

}  // namespace

DesignScale::DesignScale(QWidget* root) : indicators_(std::make_unique<ScaledIndicatorStyle>()) {
    take(root, true);
}

DesignScale::~DesignScale() {
    // The controls may outlive this object; they go back to the plain style.
    for (const Control& c : controls_)
        if (c.widget && c.widget->style() == indicators_.get()) c.widget->setStyle(nullptr);
}

void DesignScale::take(QWidget* widget, bool isRoot) {
    // Only the root and controls with a font of their own get one set later. The others inherit
    // from their parent, and setting a font on them would cut that link.
    controls_.push_back({widget, widget->font(), isRoot || widget->testAttribute(Qt::WA_SetFont),
                         !isRoot, widget->minimumSize(), widget->maximumSize()});
    if (qobject_cast<QAbstractButton*>(widget) &&
        (widget->inherits("QCheckBox") || widget->inherits("QRadioButton")))
        widget->setStyle(indicators_.get());
    // A Scalable control sizes its own contents, so recording its children too would scale them
    // twice.
    if (!isRoot && dynamic_cast<Scalable*>(widget)) return;
    if (QLayout* layout = widget->layout()) take(layout);
    // Child windows such as dialogs are not part of this layout and are left out.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) take(child, false);
}

void DesignScale::take(QLayout* layout) {
    // A grid whose two spacings differ reports -1 from spacing(), so its directions are read
    // separately below.
    int horizontal = layout->spacing();
    int vertical = horizontal;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        horizontal = grid->horizontalSpacing();
        vertical = grid->verticalSpacing();
    }
    layouts_.push_back({layout, layout->contentsMargins(), horizontal, vertical});
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // Items holding a widget are passed over here, since the walk over child widgets reaches
        // them.
        if (QSpacerItem* spacer = item->spacerItem())
            spacers_.push_back({layout, spacer, spacer->sizeHint(), spacer->sizePolicy()});
        else if (QLayout* inner = item->layout())
            take(inner);
    }
}

void DesignScale::apply(double scale) {
    scale_ = scale;
    indicators_->setScale(scale);
    for (const Control& c : controls_) {
        if (!c.widget) continue;
        if (c.ownFont) c.widget->setFont(ScaledFont(c.font, scale));
        if (!c.sized) continue;
        c.widget->setMinimumSize(ScaledLimit(c.minimum.width(), scale),
                                 ScaledLimit(c.minimum.height(), scale));
        c.widget->setMaximumSize(ScaledLimit(c.maximum.width(), scale),
                                 ScaledLimit(c.maximum.height(), scale));
        if (auto* own = dynamic_cast<Scalable*>(c.widget.data())) own->setScale(scale);
    }
    for (const Spacing& s : layouts_) {
        if (!s.layout) continue;
        const QMargins& m = s.margins;
        s.layout->setContentsMargins(Scaled(m.left(), scale), Scaled(m.top(), scale),
                                     Scaled(m.right(), scale), Scaled(m.bottom(), scale));
        if (auto* grid = qobject_cast<QGridLayout*>(s.layout.data())) {
            // A negative spacing means that the style chooses it, and it is left that way.
            if (s.horizontal >= 0) grid->setHorizontalSpacing(Scaled(s.horizontal, scale));
            if (s.vertical >= 0) grid->setVerticalSpacing(Scaled(s.vertical, scale));
        } else if (s.horizontal >= 0) {
            s.layout->setSpacing(Scaled(s.horizontal, scale));
        }
    }
    for (const Spacer& s : spacers_) {
        if (!s.layout) continue;
        s.spacer->changeSize(Scaled(s.size.width(), scale), Scaled(s.size.height(), scale),
                             s.policy.horizontalPolicy(), s.policy.verticalPolicy());
        // A layout does not notice changeSize by itself; without this it would go on using the old
        // spacer size.
        s.layout->invalidate();
    }
}

}  // namespace dovetone
