#pragma once

#include <QWidget>

class QLabel;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// "Zener Diodes": the series resistor and the Zener diode of a shunt
// regulator, with their power ratings.
class ZenerDiodesPage : public QWidget {
    Q_OBJECT
public:
    explicit ZenerDiodesPage(QWidget* parent = nullptr);

private:
    void Button2Click();

    NumericEdit* Edit5;
    NumericEdit* Edit6;
    NumericEdit* Edit7;
    NumericEdit* Edit8;
    QLabel* Label18;
    QLabel* Label19;
    ReasonLine* reason_;
};

}  // namespace dovetone
