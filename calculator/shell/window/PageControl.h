#pragma once

#include <QWidget>

class QStackedWidget;

namespace dovetone {

class TabStrip;

// The window's page control: tabs above, the chosen page below. Tabs wrap
// onto several rows (multi-line) or stay on one scrolling row.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    void addPage(QWidget* page, const QString& caption);
    int count() const;
    QWidget* page(int index) const;
    int indexOf(const QWidget* page) const;
    QString caption(int index) const;

    int currentIndex() const;
    QWidget* currentPage() const;
    void setCurrentIndex(int index);
    void setCurrentPage(QWidget* page);

    bool isMultiLine() const;
    void setMultiLine(bool multiLine);

    TabStrip* tabStrip() const { return tabs_; }

signals:
    void currentChanged(int index);

private:
    TabStrip* tabs_;
    QStackedWidget* stack_;
};

}  // namespace dovetone
