#pragma once

#include <QWidget>
#include <memory>

class QStackedWidget;

namespace dovetone {

class DesignScale;
class TabStrip;

// The window's page control: tabs above, the chosen page below. Tabs wrap
// onto several rows (multi-line) or stay on one scrolling row. Once given
// its design size, it is never smaller, and at any larger size the tabs and
// pages grow with it, text and pictures included. Ctrl+Tab and Ctrl+PgDn
// go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the one before.
class PageControl : public QWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
    ~PageControl() override;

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

    // The size the pages were laid out for; call once every page is added.
    void setDesignSize(const QSize& size);
    QSize designSize() const { return design_; }
    // Screen pixels to the design pixel now: the smaller of the two ratios
    // of the size to the design size, so that every page fits.
    double scale() const;

    // Moves to the next or the previous page, round from the last to the first.
    void stepPage(int step);

signals:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rescale();
    void centrePage();

    TabStrip* tabs_;
    QStackedWidget* stack_;
    QSize design_;
    QSize pageDesign_;
    std::unique_ptr<DesignScale> scaler_;
};

}  // namespace dovetone
