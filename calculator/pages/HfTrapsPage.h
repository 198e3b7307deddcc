#pragma once

#include <QWidget>

class QLabel;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// " HF Traps ": the L and C of a parallel trap for a frequency.
class HfTrapsPage : public QWidget {
    Q_OBJECT
public:
    explicit HfTrapsPage(QWidget* parent = nullptr);

private:
    void Button6Click();

    NumericEdit* frequency_;
    QLabel* l_;
    QLabel* c_;
    ReasonLine* reason_;
};

}  // namespace dovetone
