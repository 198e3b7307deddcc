#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace dovetone {

class NumericEdit;
class ReasonLine;

// "Antenna ERP": the radiated power of a station from transmitter power,
// feeder and antenna.
class AntennaErpPage : public QWidget {
    Q_OBJECT
public:
    explicit AntennaErpPage(QWidget* parent = nullptr);

private:
    void antchange(int antenna);
    void Button28Click();

    NumericEdit* power_;
    NumericEdit* frequency_;
    QComboBox* feeder_;
    NumericEdit* length_;
    QComboBox* antenna_;
    NumericEdit* gain_;
    QLabel* cableLoss_;
    QLabel* powerOut_;
    QLabel* eirp_;
    ReasonLine* reason_;
};

}  // namespace dovetone
