/*
 * Builds the page that converts between a longitude and latitude and a QRA locator, but does none
 * of the converting. Its buttons, boxes and result labels are members that MapController reads,
 * fills and connects, so no signal is connected here. The location boxes belong to a
 * LocationGroup, and two methods pass a whole location in or out of it.
 */
#include "QraLocatorPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "widgets/LocationGroup.h"
#include "widgets/LocatorEdit.h"
#include "widgets/NumericEdit.h"
#include "widgets/PageParts.h"
#include "widgets/ReasonLine.h"

namespace dovetone {

QraLocatorPage::QraLocatorPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("qras"));

    location_ = new LocationGroup(
        QStringLiteral("Enter location"), QStringLiteral("GroupBoxLocation"),
        {QStringLiteral("Edit34"), QStringLiteral("Edit35"), QStringLiteral("RadioGroup1"),
         QStringLiteral("Edit36"), QStringLiteral("Edit37"), QStringLiteral("RadioGroup2")},
        this);
    // A short local name for the group, used below as parent and as layout item.
    auto* location = location_;
    // These members are second names for widgets the group already made. They point at the same
    // objects, so a text set through Edit34 is what location() finds in the group.
    Edit34 = location_->lonDegrees;
    Edit35 = location_->lonMinutes;
    RadioGroup1 = location_->lonChoice;
    Edit36 = location_->latDegrees;
    Edit37 = location_->latMinutes;
    RadioGroup2 = location_->latChoice;
    Label104 = MakeBoldValue(QStringLiteral("Label104"), location);
    Button13 = MakeButton(QStringLiteral("Button13"), QStringLiteral("Calculate"), location);
    // The locator result and its button are put into the group's own grid, in column 4, which also
    // takes the spare width.
    QGridLayout* lg = location_->grid();
    auto* qraRow = new QHBoxLayout;
    qraRow->addWidget(new QLabel(QStringLiteral("QRA: "), location));
    qraRow->addWidget(Label104);
    qraRow->addStretch(1);
    lg->addLayout(qraRow, 0, 4);
    lg->addWidget(Button13, 1, 4);
    lg->setColumnStretch(4, 1);

    auto* entry = new QGroupBox(QStringLiteral("Enter QRA Locator"), this);
    entry->setObjectName(QStringLiteral("GroupBoxLocator"));
    locator = new LocatorEdit(QStringLiteral("locator"), entry);
    locator->setFixedWidth(64);
    SpeedButton2 = MakeButton(QStringLiteral("SpeedButton2"), QStringLiteral("?"), entry);
    // The button shows only a question mark, so a screen reader needs a proper name for it.
    SpeedButton2->setAccessibleName(QStringLiteral("Help"));
    SpeedButton2->setFixedSize(22, 22);
    Label98 = MakeBoldValue(QStringLiteral("Label98"), entry);
    Label99 = MakeBoldValue(QStringLiteral("Label99"), entry);
    Button14 = MakeButton(QStringLiteral("Button14"), QStringLiteral("Calculate"), entry);
    auto* toMap = new QGroupBox(QStringLiteral("Great Circles (1)"), entry);
    toMap->setObjectName(QStringLiteral("GroupBoxToMap"));
    CheckBox2 = new QCheckBox(QStringLiteral("Copy to map"), toMap);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    (new QVBoxLayout(toMap))->addWidget(CheckBox2);
    auto* eg = new QGridLayout(entry);
    eg->setContentsMargins(6, 4, 6, 4);
    eg->setVerticalSpacing(3);
    auto* qra = new QHBoxLayout;
    // A spacing of its own, so that it grows with the window like the text.
    qra->setSpacing(6);
    qra->addWidget(new QLabel(QStringLiteral("QRA"), entry));
    qra->addWidget(locator);
    qra->addWidget(SpeedButton2);
    qra->addStretch(1);
    // Spans columns 0 and 1, so the locator row does not force the caption column below it to
    // grow.
    eg->addLayout(qra, 0, 0, 1, 2);
    eg->addWidget(new QLabel(QStringLiteral("Longitude:"), entry), 1, 0);
    eg->addWidget(Label98, 1, 1);
    eg->addWidget(new QLabel(QStringLiteral("Latitude:"), entry), 2, 0);
    eg->addWidget(Label99, 2, 1);
    Heading = MakeBoldValue(QStringLiteral("Heading"), entry);
    eg->addWidget(new QLabel(QStringLiteral("Beam heading:"), entry), 3, 0);
    eg->addWidget(Heading, 3, 1);
    eg->addWidget(Button14, 0, 2);
    // Starts at row 1 and covers two rows, which puts the map option beside the longitude and
    // latitude lines and under Button14.
    eg->addWidget(toMap, 1, 2, 2, 1);
    eg->setColumnStretch(1, 1);

    auto* hint = new QLabel(
        QStringLiteral(
            "(Hint:  Click on the map on the \"Great Circles (1)\" page to quickly enter a "
            "location.)"),
        this);
    hint->setObjectName(QStringLiteral("HintLabel"));
    hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(location);
    layout->addWidget(entry);
    // The stretch takes the spare height, so the reason line and the hint stay at the bottom of
    // the page.
    layout->addStretch(1);
    Reason = new ReasonLine(this);
    layout->addWidget(Reason);
    layout->addWidget(hint);
}

// Reads the boxes as they stand, whether the user or a conversion filled them last.
LocationBoxes QraLocatorPage::enteredLocation() const {
    return location_->location();
}

// Replaces the whole location at once. MapController writes it and reads it back within one
// conversion, so any detail finer than the boxes can show is lost between the two calls.
void QraLocatorPage::setEnteredLocation(const LocationBoxes& boxes) {
    location_->setLocation(boxes);
}

}  // namespace dovetone
