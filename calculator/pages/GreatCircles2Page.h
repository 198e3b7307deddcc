#pragma once

#include <QWidget>

#include "formulas/GreatCirclesPages.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace dovetone {

class HemisphereChoice;
class LocationGroup;
class NumericEdit;
class ReasonLine;

// " Great Circles (2) " (`circles2`): the distance between two typed
// locations; the first can be kept as the default location and put on the
// map. Its buttons are handled by MapController.
class GreatCircles2Page : public QWidget {
    Q_OBJECT
public:
    explicit GreatCircles2Page(QWidget* parent = nullptr);

    LocationBoxes firstLocation() const;
    void setFirstLocation(const LocationBoxes& boxes);
    LocationBoxes secondLocation() const;
    // Both locations emptied, their choices back on "W" and "N".
    void clearAll();

    NumericEdit* Edit26;
    NumericEdit* Edit27;
    HemisphereChoice* RG1;
    NumericEdit* Edit28;
    NumericEdit* Edit29;
    HemisphereChoice* RG2;
    QPushButton* Button15;
    QPushButton* Button12;
    NumericEdit* Edit30;
    NumericEdit* Edit31;
    HemisphereChoice* RG3;
    NumericEdit* Edit32;
    NumericEdit* Edit33;
    HemisphereChoice* RG4;
    QCheckBox* CheckBox1;
    QPushButton* Button10;
    QPushButton* Button11;
    QLabel* Label90;
    // Beam headings from the 1st location to the 2nd.
    QLabel* Heading;
    ReasonLine* Reason;

private:
    LocationGroup* first_;
    LocationGroup* second_;
};

}  // namespace dovetone
