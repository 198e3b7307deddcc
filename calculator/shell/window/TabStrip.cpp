/*
 * Lays out, draws and hit-tests the tabs. layOutTabs turns the captions, font, scale, width and
 * chosen tab into placed_, the rectangles that painting, tabRect and tabAt all read, so a change
 * to any of these must be followed by a new layout. A left press goes through tabAt to
 * setCurrentIndex, which lays out again and then emits currentChanged. On several rows the choice
 * itself can move the rows, so the press also records whether another tab came under the pointer.
 */
#include "TabStrip.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QToolButton>
#include <algorithm>

#include "TabStripAccessible.h"

namespace dovetone {

namespace {

constexpr int kTabPadding = 7;   // blank each side of a caption
constexpr int kArrowWidth = 17;  // each scroll button of a single row

}  // namespace

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
    // A static local is initialised once, so the factory is installed a single time however many
    // strips are made.
    static const bool readable = [] {
        QAccessible::installFactory(TabStripAccessibleFactory);
        return true;
    }();
    (void)readable;
    // Without tracking, move events come only while a button is held, and hover_ would not follow
    // the pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    left_ = new QToolButton(this);
    right_ = new QToolButton(this);
    left_->setArrowType(Qt::LeftArrow);
    right_->setArrowType(Qt::RightArrow);
    for (QToolButton* arrow : {left_, right_}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->hide();
    }
    connect(left_, &QToolButton::clicked, this, [this] { scrollBy(-1); });
    connect(right_, &QToolButton::clicked, this, [this] { scrollBy(1); });
}

void TabStrip::addTab(const QString& caption) {
    captions_ << caption;
    // The first tab becomes the chosen one without a currentChanged signal.
    if (current_ < 0) current_ = 0;
    layOutTabs();
    updateGeometry();
}

void TabStrip::setCurrentIndex(int index) {
    // An index out of range, such as the -1 of a page that was not found, is ignored, and choosing
    // the current tab again emits nothing.
    if (index < 0 || index >= count() || index == current_) return;
    // The mark belongs to the previous choice; mousePressEvent sets it afresh after this call
    // returns.
    swapped_ = false;
    current_ = index;
    showCurrent();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent selected(this, QAccessible::Selection);
        selected.setChild(current_);
        QAccessible::updateAccessibility(&selected);
    }
    // Emitted last, so that a slot asking for tabRect gets the new layout.
    emit currentChanged(current_);
}

void TabStrip::showCurrent() {
    layOutTabs();
    if (multiLine_ || current_ < 0) return;
    // Bring the chosen tab into the single row.
    if (current_ < firstShown_) {
        firstShown_ = current_;
        layOutTabs();
    }
    // Scrolls right one tab at a time until the chosen one has a rectangle. This ends at the
    // latest when it is the first shown, because layOutTabs places that tab whatever its width.
    while (tabRect(current_).isEmpty() && firstShown_ < current_) {
        ++firstShown_;
        layOutTabs();
    }
}

void TabStrip::setScale(double scale) {
    scale_ = scale;
    // Padding and arrow widths depend on the scale, so the chosen tab may no longer fit where it
    // was.
    showCurrent();
    updateGeometry();
    update();
}

int TabStrip::scaled(int designPixels) const {
    return qRound(designPixels * scale_);
}

void TabStrip::setMultiLine(bool multiLine) {
    if (multiLine_ == multiLine) return;
    multiLine_ = multiLine;
    firstShown_ = 0;
    showCurrent();
    updateGeometry();
    update();
}

int TabStrip::rowHeight() const {
    // The 6 pixels are not scaled; a row grows through the font alone.
    return fontMetrics().height() + 6;
}

int TabStrip::naturalWidth(int index) const {
    // At scale 1.5 the padding of 7 becomes 10.5, rounded to 11, so a caption gets 22 pixels in
    // all.
    return fontMetrics().horizontalAdvance(captions_.at(index)) + 2 * scaled(kTabPadding);
}

std::vector<std::vector<int>> TabStrip::wrapRows(int width) const {
    std::vector<std::vector<int>> rows(1);
    int used = 0;
    for (int i = 0; i < count(); ++i) {
        const int w = naturalWidth(i);
        // Widths of 60, 50 and 40 in 120 pixels give two rows, since 110 fits and 150 does not. A
        // tab wider than the strip still goes into an empty row, so no row is left without tabs.
        if (!rows.back().empty() && used + w > width) {
            rows.emplace_back();
            used = 0;
        }
        rows.back().push_back(i);
        used += w;
    }
    return rows;
}

int TabStrip::rowCount() const {
    return multiLine_ ? static_cast<int>(wrapRows(std::max(width(), 1)).size()) : 1;
}

int TabStrip::heightForRows(int rows) const {
    return rows * rowHeight() + 2;
}

bool TabStrip::hasHeightForWidth() const {
    return true;
}

int TabStrip::heightForWidth(int width) const {
    return heightForRows(multiLine_ ? static_cast<int>(wrapRows(std::max(width, 1)).size()) : 1);
}

QSize TabStrip::sizeHint() const {
    return {500, heightForWidth(std::max(width(), 500))};
}

QSize TabStrip::minimumSizeHint() const {
    return sizeHint();
}

void TabStrip::layOutTabs() {
    placed_.clear();
    const int h = rowHeight();
    const int top = 2;  // room for the chosen tab to stand out
    if (multiLine_) {
        auto rows = wrapRows(std::max(width(), 1));
        // The row holding the chosen tab moves next to the page.
        auto chosen = std::find_if(rows.begin(), rows.end(), [this](const std::vector<int>& row) {
            return std::find(row.begin(), row.end(), current_) != row.end();
        });
        // Rows A B C D with B chosen become A C D B: the rows below move up by one and those above
        // stay.
        if (chosen != rows.end()) std::rotate(chosen, chosen + 1, rows.end());
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto& row = rows[r];
            int natural = 0;
            for (int i : row) natural += naturalWidth(i);
            // A single tab wider than the strip would make this negative.
            const int extra = std::max(0, width() - natural);
            int x = 0;
            for (size_t k = 0; k < row.size(); ++k) {
                // Spread the spare width over the row, the last tab taking the remainder.
                int w = naturalWidth(row[k]) + extra / static_cast<int>(row.size());
                // Three tabs of 30 in 100 pixels leave 10 spare: two get 33 and the last 34, so
                // the division leaves no gap at the right edge.
                if (k + 1 == row.size()) w = width() - x;
                placed_.push_back({row[k], QRect(x, top + static_cast<int>(r) * h, w, h)});
                x += w;
            }
        }
        left_->hide();
        right_->hide();
        return;
    }
    int total = 0;
    for (int i = 0; i < count(); ++i) total += naturalWidth(i);
    const bool scrolls = total > width();
    const int arrow = scaled(kArrowWidth);
    // The arrows take their room only when the tabs overflow the full width.
    const int room = scrolls ? width() - 2 * arrow : width();
    if (!scrolls) firstShown_ = 0;
    int x = 0;
    for (int i = firstShown_; i < count(); ++i) {
        const int w = naturalWidth(i);
        // The test on x lets the first shown tab in even when it is wider than the room; otherwise
        // the row could be empty and showCurrent would have nothing to find.
        if (x + w > room && x > 0) break;
        placed_.push_back({i, QRect(x, top, w, h)});
        x += w;
    }
    left_->setVisible(scrolls);
    right_->setVisible(scrolls);
    if (scrolls) {
        left_->setGeometry(width() - 2 * arrow, top + 1, arrow, h - 2);
        right_->setGeometry(width() - arrow, top + 1, arrow, h - 2);
        left_->setEnabled(firstShown_ > 0);
        right_->setEnabled(placed_.empty() || placed_.back().index < count() - 1);
    }
}

void TabStrip::scrollBy(int step) {
    // Lays out directly and not through showCurrent, which would bring the chosen tab back and
    // undo the scroll. The chosen tab may thus be out of sight until the next resize or choice.
    firstShown_ = std::clamp(firstShown_ + step, 0, std::max(0, count() - 1));
    layOutTabs();
    update();
}

QRect TabStrip::tabRect(int index) const {
    for (const Placed& p : placed_)
        if (p.index == index) return p.rect;
    return {};
}

int TabStrip::tabAt(const QPoint& point) const {
    for (const Placed& p : placed_)
        if (p.rect.contains(point)) return p.index;
    return -1;
}

void TabStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The chosen tab last, so that it overlaps its neighbours.
    std::vector<Placed> order = placed_;
    // Tabs for which the test is true come first, which leaves the chosen one at the end.
    std::stable_partition(order.begin(), order.end(),
                          [this](const Placed& p) { return p.index != current_; });
    for (const Placed& p : order) {
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.rect = p.rect;
        option.text = captions_.at(p.index);
        // initFrom describes the whole strip, so a pointer anywhere over it would light up every
        // tab; the hover state is given back below to the tab under the pointer.
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        if (p.index == current_) option.state |= QStyle::State_Selected;
        if (p.index == hover_) option.state |= QStyle::State_MouseOver;
        option.position = QStyleOptionTab::Middle;
        // The style draws the tab; the caption is drawn here, centred, since
        // styles pad captions more than these tightly packed rows allow.
        style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
        QRect text = p.rect;
        // The other captions sit one pixel lower, so that the chosen one looks raised.
        if (p.index != current_) text.translate(0, 1);
        style()->drawItemText(&painter, text, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), option.text, QPalette::WindowText);
    }
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    // Checked before tabAt, which would already find the tab that moved under the pointer.
    if (secondPressAfterSwap(event)) return;
    const int index = tabAt(at);
    if (index < 0) return;
    setCurrentIndex(index);
    // The rows may have swapped: what is under the pointer now is lit.
    hover_ = tabAt(at);
    // If a press on tab 2 sends its row to the bottom and tab 9 now lies there, hover_ is 9 and
    // the mark is set. A point left with no tab, -1, sets it too.
    swapped_ = hover_ != index;
    swapAt_ = at;
    update();
}

bool TabStrip::secondPressAfterSwap(const QMouseEvent* event) const {
    // The pointer has not moved since: the press was aimed at the tab that
    // moved away, not at the one that came under it.
    return swapped_ && (event->position().toPoint() - swapAt_).manhattanLength() <=
                           QApplication::startDragDistance();
}

void TabStrip::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press chose a tab and may have swapped the rows; the second
    // press of the double click belongs to that choice.
    event->accept();
}

void TabStrip::mouseMoveEvent(QMouseEvent* event) {
    // Tiny movements between two presses keep the mark; a horizontal and vertical distance that
    // together exceed the drag distance clears it.
    if ((event->position().toPoint() - swapAt_).manhattanLength() >
        QApplication::startDragDistance())
        swapped_ = false;
    const int index = tabAt(event->position().toPoint());
    if (index != hover_) {
        hover_ = index;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TabStrip::leaveEvent(QEvent* event) {
    swapped_ = false;
    hover_ = -1;
    update();
    QWidget::leaveEvent(event);
}

void TabStrip::resizeEvent(QResizeEvent* event) {
    // A new width can wrap the rows differently or push the chosen tab out of a single row.
    showCurrent();
    QWidget::resizeEvent(event);
}

bool TabStrip::event(QEvent* event) {
    // Both can change the font metrics behind the tab widths and row height, which makes placed_
    // and the size hint out of date.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        showCurrent();
        updateGeometry();
    }
    return QWidget::event(event);
}

}  // namespace dovetone
