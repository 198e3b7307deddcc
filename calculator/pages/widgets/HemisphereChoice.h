#pragma once

#include <QGroupBox>

class QRadioButton;

namespace dovetone {

// A pair of choices in a small frame: "W"/"E" or "N"/"S". The first is
// chosen at start.
class HemisphereChoice : public QGroupBox {
    Q_OBJECT
public:
    HemisphereChoice(const QString& objectName, const QString& first, const QString& second,
                     QWidget* parent = nullptr);

    // True when the second choice ("E" or "S") is taken.
    bool isSecond() const;
    void setSecond(bool second);

    QRadioButton* firstButton() const { return first_; }
    QRadioButton* secondButton() const { return second_; }

private:
    QRadioButton* first_;
    QRadioButton* second_;
};

}  // namespace dovetone
