#pragma once

#include <QSpinBox>

namespace dovetone {

// The attenuation spin box (1 to 25 dB). Unlike a plain spin box it lets the
// user type a number outside the range, so the page can answer "30" with 25;
// "." and "-" are refused as they are typed. Leaving the box brings its text
// back into the range.
class AttenuationSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit AttenuationSpin(const QString& objectName, QWidget* parent = nullptr);

    // Shows `value` whatever the box held, out of range or not.
    void showValue(int value);

signals:
    // Every change of the text, typed or spun, in range or not.
    void boxTextChanged(const QString& text);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace dovetone
