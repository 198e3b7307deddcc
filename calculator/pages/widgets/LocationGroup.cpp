#include "LocationGroup.h"

#include <QGridLayout>
#include <QLabel>

#include "HemisphereChoice.h"
#include "NumericEdit.h"

namespace dovetone {

namespace {

NumericEdit* Box(const QString& name, const QString& accessible, QWidget* parent) {
    auto* box = new NumericEdit(name, {}, parent);
    box->setAccessibleName(accessible);
    box->setFixedWidth(44);
    return box;
}

}  // namespace

LocationGroup::LocationGroup(const QString& caption, const QString& groupName,
                             const QStringList& names, QWidget* parent)
    : QGroupBox(caption, parent) {
    setObjectName(groupName);
    lonDegrees = Box(names.value(0), QStringLiteral("Longitude degrees"), this);
    lonMinutes = Box(names.value(1), QStringLiteral("Longitude minutes"), this);
    lonChoice =
        new HemisphereChoice(names.value(2), QStringLiteral("W"), QStringLiteral("E"), this);
    latDegrees = Box(names.value(3), QStringLiteral("Latitude degrees"), this);
    latMinutes = Box(names.value(4), QStringLiteral("Latitude minutes"), this);
    latChoice =
        new HemisphereChoice(names.value(5), QStringLiteral("N"), QStringLiteral("S"), this);

    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(6, 4, 6, 4);
    grid_->setVerticalSpacing(3);
    grid_->addWidget(new QLabel(QStringLiteral("Longitude"), this), 0, 0);
    grid_->addWidget(lonDegrees, 0, 1);
    grid_->addWidget(lonMinutes, 0, 2);
    grid_->addWidget(lonChoice, 0, 3);
    grid_->addWidget(new QLabel(QStringLiteral("Latitude"), this), 1, 0);
    grid_->addWidget(latDegrees, 1, 1);
    grid_->addWidget(latMinutes, 1, 2);
    grid_->addWidget(latChoice, 1, 3);
    grid_->addWidget(new QLabel(QStringLiteral("Degrees    Minutes"), this), 2, 1, 1, 2);
}

LocationBoxes LocationGroup::location() const {
    return {lonDegrees->text(), lonMinutes->text(),    latDegrees->text(),
            latMinutes->text(), lonChoice->isSecond(), latChoice->isSecond()};
}

void LocationGroup::setLocation(const LocationBoxes& boxes) {
    lonDegrees->setText(boxes.lonDegrees);
    lonMinutes->setText(boxes.lonMinutes);
    latDegrees->setText(boxes.latDegrees);
    latMinutes->setText(boxes.latMinutes);
    lonChoice->setSecond(boxes.east);
    latChoice->setSecond(boxes.south);
}

void LocationGroup::clear() {
    setLocation({});
}

QLabel* MakeBoldValue(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace dovetone
