#include "PageControl.h"

#include <QStackedWidget>
#include <QVBoxLayout>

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
