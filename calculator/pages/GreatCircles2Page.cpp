/*
 * Lays out two groups for typed locations, a row with a check box and buttons, and the labels for
 * results. The page calculates nothing and connects no signals: it hands whole locations in and
 * out through its methods and exposes its controls for other code to use. The public box and
 * choice members point to the same controls that the two LocationGroup objects hold, so both
 * routes see the same contents.
 */
#include "GreatCircles2Page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "widgets/LocationGroup.h"
#include "widgets/NumericEdit.h"
#include "widgets/PageParts.h"
#include "widgets/ReasonLine.h"

namespace dovetone {

GreatCircles2Page::GreatCircles2Page(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("circles2"));

    first_ = new LocationGroup(
        QStringLiteral(" 1st location "), QStringLiteral("GroupBox1st"),
        {QStringLiteral("Edit26"), QStringLiteral("Edit27"), QStringLiteral("RG1"),
         QStringLiteral("Edit28"), QStringLiteral("Edit29"), QStringLiteral("RG2")},
        this);
    // Second pointers to the group's own controls, valid only as long as the group lives.
    Edit26 = first_->lonDegrees;
    Edit27 = first_->lonMinutes;
    RG1 = first_->lonChoice;
    Edit28 = first_->latDegrees;
    Edit29 = first_->latMinutes;
    RG2 = first_->latChoice;
    Button15 = MakeButton(QStringLiteral("Button15"), QStringLiteral("Copy to map"), first_);
    Button12 = MakeButton(QStringLiteral("Button12"), QStringLiteral("Defaults"), first_);
    // Starts disabled; enabling it is left to code outside this class.
    Button12->setEnabled(false);
    // The two buttons share the group's own grid, in column 4 beside the boxes, and column 5 takes
    // the spare width.
    first_->grid()->addWidget(Button15, 0, 4);
    first_->grid()->addWidget(Button12, 1, 4);
    first_->grid()->setColumnStretch(5, 1);

    second_ = new LocationGroup(
        QStringLiteral(" 2nd location "), QStringLiteral("GroupBox2nd"),
        {QStringLiteral("Edit30"), QStringLiteral("Edit31"), QStringLiteral("RG3"),
         QStringLiteral("Edit32"), QStringLiteral("Edit33"), QStringLiteral("RG4")},
        this);
    Edit30 = second_->lonDegrees;
    Edit31 = second_->lonMinutes;
    RG3 = second_->lonChoice;
    Edit32 = second_->latDegrees;
    Edit33 = second_->latMinutes;
    RG4 = second_->latChoice;
    // Same stretch column as in the first group, though there are no buttons here.
    second_->grid()->setColumnStretch(5, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("Save as default location"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    Button10 = MakeButton(QStringLiteral("Button10"), QStringLiteral("Calculate"), this);
    Button11 = MakeButton(QStringLiteral("Button11"), QStringLiteral("Clear All"), this);
    Label90 = MakeBoldValue(QStringLiteral("Label90"), this);
    Heading = MakeBoldValue(QStringLiteral("Heading"), this);
    Reason = new ReasonLine(this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox1);
    buttons->addStretch(1);
    buttons->addWidget(Button10);
    buttons->addWidget(Button11);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(first_);
    layout->addWidget(second_);
    layout->addLayout(buttons);
    layout->addWidget(Label90);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Beam heading:"), this));
    heading->addWidget(Heading, 1);
    layout->addLayout(heading);
    // The stretch pushes the reason line to the bottom of the page, away from the results.
    layout->addStretch(1);
    layout->addWidget(Reason);
}

LocationBoxes GreatCircles2Page::firstLocation() const {
    return first_->location();
}

// Overwrites the first group only; there is no counterpart for the second.
void GreatCircles2Page::setFirstLocation(const LocationBoxes& boxes) {
    first_->setLocation(boxes);
}

LocationBoxes GreatCircles2Page::secondLocation() const {
    return second_->location();
}

// Touches only the two groups. The distance, heading, reason and check box keep what they show, so
// a caller that wants them reset must do it separately.
void GreatCircles2Page::clearAll() {
    first_->clear();
    second_->clear();
}

}  // namespace dovetone
