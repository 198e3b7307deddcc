#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

#include "pages/widgets/Scalable.h"

class QToolButton;

namespace dovetone {

// The tabs of the page control, drawn in the platform style and hot-tracked.
// Multi-line, the tabs wrap onto as many rows as they need, each row
// stretched to the full width, and the row holding the chosen tab sits next
// to the page. On a single row the tabs that do not fit are reached with two
// arrow buttons; the chosen tab is always brought into that row. When a
// click swaps the rows, a second press before the pointer moves (a double
// click) stays with the tab first chosen, never the one that moved under it.
class TabStrip : public QWidget, public Scalable {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    void addTab(const QString& caption);
    int count() const { return static_cast<int>(captions_.size()); }
    QString caption(int index) const { return captions_.value(index); }

    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);

    bool isMultiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);

    // Rows the tabs take at the strip's width, and the height that needs.
    int rowCount() const;
    int heightForRows(int rows) const;

    // Where a tab is drawn now; empty when it is scrolled out of a single row.
    QRect tabRect(int index) const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void setScale(double scale) override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A press at the place of the last press, which moved the rows.
    bool secondPressAfterSwap(const QMouseEvent* event) const;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Placed {
        int index;
        QRect rect;
    };
    int rowHeight() const;
    int naturalWidth(int index) const;
    // Rows of tab indices, first row at the top.
    std::vector<std::vector<int>> wrapRows(int width) const;
    void layOutTabs();
    void scrollBy(int step);
    void showCurrent();
    int scaled(int designPixels) const;
    int tabAt(const QPoint& point) const;

    QStringList captions_;
    std::vector<Placed> placed_;
    int current_ = -1;
    int hover_ = -1;
    int firstShown_ = 0;  // first tab of a single scrolled row
    bool multiLine_ = true;
    double scale_ = 1.0;
    // Where the last press swapped the rows, until the pointer moves on.
    QPoint swapAt_;
    bool swapped_ = false;
    QToolButton* left_ = nullptr;
    QToolButton* right_ = nullptr;
};

}  // namespace dovetone
