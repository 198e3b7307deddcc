#pragma once

#include <QWidget>

class QLabel;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// " HF Filters ": a five-element low-pass ladder between two resistances.
class HfFiltersPage : public QWidget {
    Q_OBJECT
public:
    explicit HfFiltersPage(QWidget* parent = nullptr);

private:
    void Button5Click();

    NumericEdit* frequency_;
    NumericEdit* rIn_;
    NumericEdit* rOut_;
    NumericEdit* q_;
    QLabel* la_;
    QLabel* lb_;
    QLabel* ca_;
    QLabel* cb_;
    QLabel* cc_;
    ReasonLine* reason_;
};

}  // namespace dovetone
