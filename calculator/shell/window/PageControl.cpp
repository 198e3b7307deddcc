#include "PageControl.h"

#include <QKeySequence>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "DesignScale.h"
#include "TabStrip.h"

namespace dovetone {

PageControl::PageControl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pages"));
    tabs_ = new TabStrip(this);
    tabs_->setObjectName(QStringLiteral("PagesTabs"));
    tabs_->setAccessibleName(QStringLiteral("Pages"));
    stack_ = new QStackedWidget(this);
    stack_->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    connect(tabs_, &TabStrip::currentChanged, this, [this](int index) {
        stack_->setCurrentIndex(index);
        emit currentChanged(index);
    });
    const auto stepOn = [this](const QList<QKeySequence>& keys, int step) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { stepPage(step); });
    };
    stepOn({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Shift+Tab arrives as Backtab on most systems.
    stepOn({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
            QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
           -1);
}

PageControl::~PageControl() = default;

void PageControl::setDesignSize(const QSize& size) {
    design_ = size;
    setMinimumSize(size);
    if (!scaler_) {
        // The pages' own design size: what the tabs, the top margin and the
        // frame leave of the design size. Taken once, at scale 1; the other
        // tab layout leaves the pages the same room.
        const int frame = stack_->frameWidth();
        pageDesign_ = QSize(size.width() - 2 * frame,
                            size.height() - 2 - tabs_->heightForWidth(size.width()) - 2 * frame);
        scaler_ = std::make_unique<DesignScale>(this);
    }
    rescale();
}

double PageControl::scale() const {
    if (design_.isEmpty()) return 1.0;
    return std::max(1.0, std::min(static_cast<double>(width()) / design_.width(),
                                  static_cast<double>(height()) / design_.height()));
}

void PageControl::rescale() {
    if (!scaler_) return;
    const double s = scale();
    // Small steps are left alone: a scale that flickers by a pixel would
    // lay out every page again for nothing.
    if (std::abs(s - scaler_->scale()) >= 0.005) scaler_->apply(s);
    centrePage();
}

void PageControl::centrePage() {
    // A window of other proportions than the design leaves room beside or
    // below the scaled page: the page keeps its proportions, in the middle,
    // rather than stretching its boxes apart.
    layout()->activate();
    const int frame = stack_->frameWidth();
    const QSize room = stack_->size() - QSize(2 * frame, 2 * frame);
    const QSize page = pageDesign_ * scaler_->scale();
    const int spareX = std::max(0, room.width() - page.width());
    const int spareY = std::max(0, room.height() - page.height());
    stack_->setContentsMargins(spareX / 2, spareY / 2, spareX - spareX / 2, spareY - spareY / 2);
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rescale();
}

void PageControl::stepPage(int step) {
    if (count() == 0) return;
    setCurrentIndex(((currentIndex() + step) % count() + count()) % count());
}

void PageControl::addPage(QWidget* page, const QString& caption) {
    stack_->addWidget(page);
    tabs_->addTab(caption);
    page->setAccessibleName(caption.trimmed());
}

int PageControl::count() const {
    return stack_->count();
}

QWidget* PageControl::page(int index) const {
    return stack_->widget(index);
}

int PageControl::indexOf(const QWidget* page) const {
    return stack_->indexOf(page);
}

QString PageControl::caption(int index) const {
    return tabs_->caption(index);
}

int PageControl::currentIndex() const {
    return stack_->currentIndex();
}

QWidget* PageControl::currentPage() const {
    return stack_->currentWidget();
}

void PageControl::setCurrentIndex(int index) {
    tabs_->setCurrentIndex(index);
}

void PageControl::setCurrentPage(QWidget* page) {
    setCurrentIndex(indexOf(page));
}

bool PageControl::isMultiLine() const {
    return tabs_->isMultiLine();
}

void PageControl::setMultiLine(bool multiLine) {
    tabs_->setMultiLine(multiLine);
}

}  // namespace dovetone
