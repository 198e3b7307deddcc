/*
 * Declares a widget that keeps pointers to its boxes and results, so that click handlers without
 * arguments can read and fill them.
 */
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// "Conversions": metric/imperial units, temperature, frequency/wavelength,
// sine-wave rms/peak-to-peak and pressure.
class ConversionsPage : public QWidget {
    Q_OBJECT
public:
    explicit ConversionsPage(QWidget* parent = nullptr);

private:
    // Also runs when another unit is chosen in ComboBox4.
    void Button18Click();
    void Button19Click();
    void Button20Click();
    void Button26Click();
    void Button27Click();

    NumericEdit* Edit42;
    QComboBox* ComboBox4;
    QLabel* Panel13;
    QLabel* Label123;
    ReasonLine* reason_;
    // From here on the boxes come in pairs, left and right of one "=".
    NumericEdit* Edit43;
    NumericEdit* Edit44;
    NumericEdit* Edit45;
    NumericEdit* Edit46;
    NumericEdit* Edit54;
    NumericEdit* Edit55;
    NumericEdit* Edit56;
    NumericEdit* Edit57;
};

}  // namespace dovetone
