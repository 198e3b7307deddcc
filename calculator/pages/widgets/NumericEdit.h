#pragma once

#include <QLineEdit>

namespace dovetone {

// A box for a number, as every page has them: keys other than digits, "-",
// "." (and the locale's own separator) and backspace are dropped as they are
// typed. With the empty-box rule, clearing the box makes it show "0".
class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class WhenEmpty { StayEmpty, ShowZero };

    explicit NumericEdit(const QString& objectName, const QString& startText = {},
                         QWidget* parent = nullptr, WhenEmpty whenEmpty = WhenEmpty::StayEmpty);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl+C with nothing selected is left to the window, which copies the
    // page's results.
    bool event(QEvent* event) override;

};

}  // namespace dovetone
