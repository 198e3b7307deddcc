#pragma once

#include <QWidget>

#include "pages/formulas/Outcome.h"

class QLabel;
class QRadioButton;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// "Decibels": power and voltage ratios in dB, and dBW or dBm to watts and back.
class DecibelsPage : public QWidget {
    Q_OBJECT
public:
    explicit DecibelsPage(QWidget* parent = nullptr);

private:
    void Button23Click();
    void Button25Click();
    void Button22Click();
    void Button24Click();
    void ShowRatio(const Outcome<QString>& db, QLabel* panel);

    NumericEdit* Edit49;
    NumericEdit* Edit50;
    QLabel* Panel19;
    NumericEdit* Edit48;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    NumericEdit* Edit51;
    NumericEdit* Edit52;
    NumericEdit* Edit53;
    QLabel* Panel16;
    ReasonLine* reason_;
};

}  // namespace dovetone
