#pragma once

#include <QWidget>

class QLabel;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// "Timers": the monostable 555 timer, t = 1.1 R C, solved for the box left blank.
class TimersPage : public QWidget {
    Q_OBJECT
public:
    explicit TimersPage(QWidget* parent = nullptr);

private:
    void Button9Click();

    NumericEdit* Edit23;
    NumericEdit* Edit24;
    NumericEdit* Edit25;
    QLabel* Label83;
    ReasonLine* reason_;
};

}  // namespace dovetone
