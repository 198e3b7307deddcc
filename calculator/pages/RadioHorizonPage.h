#pragma once

#include <QWidget>

class QLabel;
class QRadioButton;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// "Radio Horizon": the distance to the radio horizon for an antenna height.
class RadioHorizonPage : public QWidget {
    Q_OBJECT
public:
    explicit RadioHorizonPage(QWidget* parent = nullptr);

private:
    void Button3Click();

    NumericEdit* height_;
    QRadioButton* metres_;
    QLabel* distance_;
    ReasonLine* reason_;
};

}  // namespace dovetone
