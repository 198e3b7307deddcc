#pragma once

#include <QWidget>

#include "formulas/GreatCirclesPages.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dovetone {

class HemisphereChoice;
class LocationGroup;
class LocatorEdit;
class NumericEdit;
class ReasonLine;

// "QRA" (`qras`): a location to its six-character locator and a locator back
// to the centre of its square, optionally put on the map. Its buttons are
// handled by MapController.
class QraLocatorPage : public QWidget {
    Q_OBJECT
public:
    explicit QraLocatorPage(QWidget* parent = nullptr);

    LocationBoxes enteredLocation() const;
    void setEnteredLocation(const LocationBoxes& boxes);

    NumericEdit* Edit34;
    NumericEdit* Edit35;
    HemisphereChoice* RadioGroup1;
    NumericEdit* Edit36;
    NumericEdit* Edit37;
    HemisphereChoice* RadioGroup2;
    QLabel* Label104;
    QPushButton* Button13;
    LocatorEdit* locator;
    QPushButton* SpeedButton2;
    QLabel* Label98;
    QLabel* Label99;
    QPushButton* Button14;
    QCheckBox* CheckBox2;
    // Beam headings from the map's reference to the converted location.
    QLabel* Heading;
    ReasonLine* Reason;

private:
    LocationGroup* location_;
};

}  // namespace dovetone
