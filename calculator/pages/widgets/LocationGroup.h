#pragma once

#include <QGroupBox>

#include "pages/formulas/GreatCirclesPages.h"

class QGridLayout;
class QLabel;

namespace dovetone {

class HemisphereChoice;
class NumericEdit;

// A location typed as degrees and minutes of longitude ("W"/"E") and of
// latitude ("N"/"S"), with the caption "Degrees    Minutes" under the boxes;
// the group of Great Circles (2) and of the QRA page alike. Controls take the
// names given, in the order longitude degrees, minutes, choice, latitude
// degrees, minutes, choice. Column 4 on is free for the page's own controls.
class LocationGroup : public QGroupBox {
    Q_OBJECT
public:
    LocationGroup(const QString& caption, const QString& groupName, const QStringList& names,
                  QWidget* parent = nullptr);

    LocationBoxes location() const;
    void setLocation(const LocationBoxes& boxes);
    void clear();

    QGridLayout* grid() const { return grid_; }

    NumericEdit* lonDegrees;
    NumericEdit* lonMinutes;
    HemisphereChoice* lonChoice;
    NumericEdit* latDegrees;
    NumericEdit* latMinutes;
    HemisphereChoice* latChoice;

private:
    QGridLayout* grid_;
};

// A value label in bold, as the location pages show their results.
QLabel* MakeBoldValue(const QString& objectName, QWidget* parent);

}  // namespace dovetone
