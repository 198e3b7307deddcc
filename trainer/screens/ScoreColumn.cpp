#include "screens/ScoreColumn.h"

#include <QPainter>
#include <algorithm>

#include "platform/Colour.h"
#include "text/Colours.h"

namespace pelbry {

namespace {

constexpr Colour kOutline = 0xFF8080;
constexpr Colour kOrange = 0x0080FF;
constexpr Colour kDarkRed = 0x0000C0;

constexpr int kFoot = ScoreColumnFoot;
constexpr int kTickTops[] = {645, 1270, 1895, 2520, 3145, 3770, 4395, 5020, 5645};

// A bar or stripe: x and width in twips, its place from the column's state.
struct Strip {
    int x;
    int width;
    Colour colour;
};
constexpr Strip kOrangeBody{100, 120, kOrange};
constexpr Strip kOrangeStripes[] = {
    {135, 10, colours::White}, {125, 10, colours::Yellow}, {190, 20, kDarkRed}};
constexpr Strip kGreyBody{100, 120, colours::Grey};
constexpr Strip kGreyStripes[] = {{125, 20, colours::White}, {200, 20, kDarkRed}};

}  // namespace

ScoreColumn::ScoreColumn(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

void ScoreColumn::setBackground(Colour colour) {
    background_ = colour;
    update();
}

void ScoreColumn::raise(const ColumnRise& rise) {
    finish();
    if (rise.emptied) bars_ = {};
    frames_ = rise.frames;
    next_ = 0;
    update();
    sinceStart_.start();
    if (!frames_.empty()) timer_.start();
}

void ScoreColumn::finish() {
    timer_.stop();
    if (next_ < frames_.size()) apply(frames_.back());
    frames_.clear();
    next_ = 0;
}

// A slow display shows fewer frames rather than a slower rise: each tick
// shows the frame that is due by the time since the rise began.
void ScoreColumn::step() {
    const auto due = static_cast<std::size_t>(sinceStart_.elapsed() / kFrameMs) + 1;
    next_ = std::min(std::max(due, next_ + 1), frames_.size());
    if (next_ > 0) apply(frames_[next_ - 1]);
    if (next_ >= frames_.size()) finish();
}

void ScoreColumn::apply(const ColumnFrame& frame) {
    if (frame.rightFirst) {
        bars_.orangeBody = frame.body;
        bars_.orangeStripes = frame.stripes;
    } else {
        bars_.greyBody = frame.body;
        bars_.greyStripes = frame.stripes;
    }
    update();
}

void ScoreColumn::showSizes(const ColumnSizes& sizes) {
    finish();
    bars_ = sizes;
    update();
}

void ScoreColumn::setPixelsPerTwip(double pixelsPerTwip) {
    scale_ = pixelsPerTwip;
    update();
}

void ScoreColumn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(background_));
    p.scale(scale_, scale_);
    auto fill = [&p](const Strip& s, const BarPlace& place) {
        if (place.height > 0)
            p.fillRect(QRect(s.x, place.top, s.width, place.height), ToQColor(s.colour));
    };
    // The grey bar in front: while it rises it grows over the foot of the
    // orange one, which the next orange rise then draws above it.
    fill(kOrangeBody, bars_.orangeBody);
    for (const Strip& s : kOrangeStripes) fill(s, bars_.orangeStripes);
    fill(kGreyBody, bars_.greyBody);
    for (const Strip& s : kGreyStripes) fill(s, bars_.greyStripes);

    // Lines one design pixel wide at every scale.
    QPen pen(ToQColor(kOutline));
    pen.setCosmetic(true);
    pen.setWidthF(std::max(1.0, scale_ * 15));
    p.setPen(pen);
    p.drawRect(QRect(90, 20, 155, 6270));
    pen.setColor(ToQColor(colours::DarkBlue));
    p.setPen(pen);
    p.drawLine(90, 20, 265, 20);
    for (int top : kTickTops) p.drawLine(235, top, top == 3145 ? 275 : 255, top);
    p.drawLine(90, kFoot, 275, kFoot);
}

}  // namespace pelbry
