/*
 * Keeps a list of child widgets with their rectangles and fonts in twips and turns these into
 * device pixels with one scale and one origin. A resize goes through relayout(), which recomputes
 * both and applies them to the listed widgets; paintEvent() uses the same two values for the
 * canvas, the retained drawing and the border, so drawing and controls stay aligned. Registering a
 * widget or changing its rectangle or font goes through applyTo() at once, without waiting for a
 * resize. showAs() only chooses the window's geometry and leaves the scaling to the resize
 * handling.
 */
#include "platform/DesignForm.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/Colour.h"
#include "platform/Scalable.h"
#include "platform/ScaledIndicatorStyle.h"

namespace pelbry {

namespace {

// The display the trainer's screens were drawn for, in twips (640 x 480):
// every control of the full screens lies within it, and windows are placed on it.
constexpr QSize kDisplayTwips{9600, 7200};
constexpr double kTwipsPerPoint = 20;

// Pixels per twip at which the whole design fits. For 9600 x 7200 twips on 1920 x 1080 pixels the
// ratios are 0.2 and 0.15, and the smaller wins. An empty design would divide by zero, so it gets
// 15 twips to the pixel.
double FitScale(QSize available, QSize design) {
    if (design.isEmpty()) return 1.0 / 15;
    return std::min(double(available.width()) / design.width(),
                    double(available.height()) / design.height());
}

int Px(double twips, double scale) {
    return static_cast<int>(std::lround(twips * scale));
}

}  // namespace

DesignForm::DesignForm(QSize designTwips, QWidget* parent)
    : QWidget(parent),
      design_(designTwips),
      indicatorStyle_(std::make_unique<ScaledIndicatorStyle>()) {
    drawing_.setOnChange([this] { update(); });
    resize(design_ / 15);
}

// The children go first: they still use the indicator style.
DesignForm::~DesignForm() {
    // Works on a copy, since deleting a child takes it out of children(). Each deletion also runs
    // the handler connected in place(), which needs placed_ to be still there.
    const QObjectList kids = children();
    for (QObject* child : kids)
        if (child->isWidgetType()) delete child;
}

void DesignForm::place(QWidget* child, const char* objectName, const QRect& twips,
                       std::optional<QFont> font, const QString& caption) {
    child->setObjectName(QString::fromLatin1(objectName));
    // A label or a button is read by its own text, which may change; other
    // controls fall back on their object name so that none goes unnamed.
    const QString accessible = caption.simplified();
    if (!accessible.isEmpty())
        child->setAccessibleName(accessible);
    else if (!qobject_cast<QLabel*>(child) && !qobject_cast<QAbstractButton*>(child))
        child->setAccessibleName(child->objectName());
    // setParent() hides a widget, so one that is already the form's child is left alone.
    if (child->parentWidget() != this) child->setParent(this);
    // Registering a widget again replaces its entry and returns early, so it keeps one entry and
    // one destroyed connection.
    if (Placed* p = find(child)) {
        p->twips = twips;
        p->font = std::move(font);
        applyTo(*p);
        return;
    }
    placed_.push_back({child, twips, std::move(font)});
    applyTo(placed_.back());
    // The widget is half destroyed when this runs, so its address is compared and nothing in it is
    // used.
    QObject::connect(child, &QObject::destroyed, this, [this](QObject* gone) {
        std::erase_if(placed_, [gone](const Placed& p) { return p.widget == gone; });
    });
}

// The pointer leads into placed_ and holds only until an entry is added or removed.
DesignForm::Placed* DesignForm::find(const QWidget* child) {
    for (Placed& p : placed_)
        if (p.widget == child) return &p;
    return nullptr;
}

void DesignForm::setDesignRect(QWidget* child, const QRect& twips) {
    if (Placed* p = find(child)) {
        p->twips = twips;
        applyTo(*p);
    }
}

std::optional<QRect> DesignForm::designRect(const QWidget* child) const {
    for (const Placed& p : placed_)
        if (p.widget == child) return p.twips;
    return std::nullopt;
}

void DesignForm::setDesignFont(QWidget* child, const QFont& font) {
    if (Placed* p = find(child)) {
        p->font = font;
        applyTo(*p);
    }
}

QPoint DesignForm::toPixels(QPoint twips) const {
    return origin_ + QPoint(Px(twips.x(), scale_), Px(twips.y(), scale_));
}

QRect DesignForm::toPixels(const QRect& twips) const {
    // Both edges are rounded, so controls that meet on the canvas meet on the
    // screen too, without gaps or overlaps.
    const QPoint topLeft = toPixels(twips.topLeft());
    // Built from x + width because QRect::bottomRight() lies one unit short. At 1/15, x 20 and
    // width 20 give edges 1 and 3; a neighbour at 40 also starts at 3, whereas rounding the width
    // alone would give 1 and leave a gap.
    const QPoint bottomRight =
        toPixels(QPoint(twips.x() + twips.width(), twips.y() + twips.height()));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

void DesignForm::applyTo(const Placed& p) const {
    p.widget->setGeometry(toPixels(p.twips));
    if (p.font) {
        QFont f = *p.font;
        // pointSizeF() is negative for a font sized in pixels; such a font counts as 8.25 points.
        const double points = p.font->pointSizeF() > 0 ? p.font->pointSizeF() : 8.25;
        const double pixels = points * kTwipsPerPoint * scale_;
        const int dpi = std::max(1, p.widget->logicalDpiY());
        // Converts back to points for the widget's own resolution. 12 points at scale 0.15 make 36
        // pixels, which at 96 dpi is 27 points.
        f.setPointSizeF(std::max(1.0, pixels * 72.0 / dpi));
        p.widget->setFont(f);
    }
    if (auto* s = dynamic_cast<Scalable*>(p.widget)) s->setPixelsPerTwip(scale_);
    if (qobject_cast<QCheckBox*>(p.widget) || qobject_cast<QRadioButton*>(p.widget)) {
        if (p.widget->style() != indicatorStyle_.get()) p.widget->setStyle(indicatorStyle_.get());
        // The shared style changes its scale without the widget noticing, so both its size hint
        // and its picture are refreshed here.
        p.widget->updateGeometry();
        p.widget->update();
    }
}

void DesignForm::relayout() {
    scale_ = FitScale(size(), design_);
    // The style's scale is 1 at 15 twips to the pixel; a form scale of 0.15 gives 2.25.
    indicatorStyle_->setScale(scale_ * 15);
    const QSize canvas(Px(design_.width(), scale_), Px(design_.height(), scale_));
    // Half of what the canvas leaves over goes on each side: a canvas 1440 pixels wide in a window
    // of 1920 starts at x = 240.
    origin_ = QPoint((width() - canvas.width()) / 2, (height() - canvas.height()) / 2);
    for (const Placed& p : placed_) applyTo(p);
    update();
}

void DesignForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void DesignForm::setBackground(Colour colour) {
    background_ = colour;
    drawing_.setBackground(colour);
    update();
}

void DesignForm::setMarginColour(Colour colour) {
    margin_ = colour;
    update();
}

void DesignForm::setBorder(Colour colour, int twips) {
    border_ = colour;
    borderTwips_ = twips;
    update();
}

void DesignForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(margin_.value_or(background_)));
    const QRect canvas(origin_, QSize(Px(design_.width(), scale_), Px(design_.height(), scale_)));
    if (margin_) painter.fillRect(canvas, ToQColor(background_));
    // From here on, the drawing and the border count from the canvas's corner, not the widget's.
    painter.translate(origin_);
    drawing_.paint(painter, scale_);
    if (border_) {
        const int w = std::max(1, Px(borderTwips_, scale_));
        const QRect canvas(QPoint(0, 0),
                           QSize(Px(design_.width(), scale_), Px(design_.height(), scale_)));
        QPen pen(ToQColor(*border_));
        pen.setWidth(w);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen paints half its width on either side of the line, so the rectangle is inset by
        // that half to keep the border inside the canvas.
        painter.drawRect(QRectF(canvas).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0));
    }
}

void DesignForm::showAs(Fit fit, std::optional<QPoint> designPos) {
    setWindowFlag(Qt::FramelessWindowHint, true);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect display = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    if (fit == Fit::FillScreen) {
        setGeometry(display);
        show();
        return;
    }
    // Scaled by the full display canvas, not by this form's own size, so a small window keeps its
    // proportion to the full screens. On 1920 x 1080 this is 0.15 with the canvas starting at x =
    // 240, so a designPos x of 1000 lands at pixel 390.
    const double s = FitScale(display.size(), kDisplayTwips);
    const QSize size(Px(design_.width(), s), Px(design_.height(), s));
    const QPoint canvasOrigin =
        display.topLeft() + QPoint((display.width() - Px(kDisplayTwips.width(), s)) / 2,
                                   (display.height() - Px(kDisplayTwips.height(), s)) / 2);
    QPoint pos = designPos ? canvasOrigin + QPoint(Px(designPos->x(), s), Px(designPos->y(), s))
                           : display.topLeft() + QPoint((display.width() - size.width()) / 2,
                                                        (display.height() - size.height()) / 2);
    // A window placed near the canvas's edge (the browser reaches 30 twips
    // past it) would lose its border off a display of the canvas's shape;
    // it moves in by what it overhangs.
    pos.setX(std::max(display.left(), std::min(pos.x(), display.right() + 1 - size.width())));
    // QRect::bottom() is the last row inside, hence the + 1. The outer max wins for a window
    // taller than the display, which then starts at the top edge.
    pos.setY(std::max(display.top(), std::min(pos.y(), display.bottom() + 1 - size.height())));
    setGeometry(QRect(pos, size));
    show();
}

}  // namespace pelbry
