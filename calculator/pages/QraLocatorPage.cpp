#include "QraLocatorPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "widgets/HemisphereChoice.h"
#include "widgets/LocatorEdit.h"
#include "widgets/NumericEdit.h"

namespace dovetone {

namespace {

NumericEdit* Box(const char* name, QWidget* parent) {
    auto* box = new NumericEdit(QString::fromLatin1(name), {}, parent);
    box->setFixedWidth(44);
    return box;
}

QLabel* Result(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

QraLocatorPage::QraLocatorPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("qras"));

    auto* location = new QGroupBox(QStringLiteral("Enter location"), this);
    location->setObjectName(QStringLiteral("GroupBoxLocation"));
    Edit34 = Box("Edit34", location);
    Edit35 = Box("Edit35", location);
    RadioGroup1 = new HemisphereChoice(QStringLiteral("RadioGroup1"), QStringLiteral("W"),
                                       QStringLiteral("E"), location);
    Edit36 = Box("Edit36", location);
    Edit37 = Box("Edit37", location);
    RadioGroup2 = new HemisphereChoice(QStringLiteral("RadioGroup2"), QStringLiteral("N"),
                                       QStringLiteral("S"), location);
    Label104 = Result("Label104", location);
    Button13 = Button("Button13", QStringLiteral("Calculate"), location);
    auto* lg = new QGridLayout(location);
    lg->setContentsMargins(6, 4, 6, 4);
    lg->setVerticalSpacing(3);
    lg->addWidget(new QLabel(QStringLiteral("Longitude"), location), 0, 0);
    lg->addWidget(Edit34, 0, 1);
    lg->addWidget(Edit35, 0, 2);
    lg->addWidget(RadioGroup1, 0, 3);
    lg->addWidget(new QLabel(QStringLiteral("Latitude"), location), 1, 0);
    lg->addWidget(Edit36, 1, 1);
    lg->addWidget(Edit37, 1, 2);
    lg->addWidget(RadioGroup2, 1, 3);
    lg->addWidget(new QLabel(QStringLiteral("Degrees    Minutes"), location), 2, 1, 1, 2);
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
    SpeedButton2 = Button("SpeedButton2", QStringLiteral("?"), entry);
    SpeedButton2->setAccessibleName(QStringLiteral("Help"));
    SpeedButton2->setFixedSize(22, 22);
    Label98 = Result("Label98", entry);
    Label99 = Result("Label99", entry);
    Button14 = Button("Button14", QStringLiteral("Calculate"), entry);
    auto* toMap = new QGroupBox(QStringLiteral("Great Circles (1)"), entry);
    toMap->setObjectName(QStringLiteral("GroupBoxToMap"));
    CheckBox2 = new QCheckBox(QStringLiteral("Copy to map"), toMap);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    (new QVBoxLayout(toMap))->addWidget(CheckBox2);
    auto* eg = new QGridLayout(entry);
    eg->setContentsMargins(6, 4, 6, 4);
    eg->setVerticalSpacing(3);
    auto* qra = new QHBoxLayout;
    qra->addWidget(new QLabel(QStringLiteral("QRA"), entry));
    qra->addWidget(locator);
    qra->addWidget(SpeedButton2);
    qra->addStretch(1);
    eg->addLayout(qra, 0, 0, 1, 2);
    eg->addWidget(new QLabel(QStringLiteral("Longitude:"), entry), 1, 0);
    eg->addWidget(Label98, 1, 1);
    eg->addWidget(new QLabel(QStringLiteral("Latitude:"), entry), 2, 0);
    eg->addWidget(Label99, 2, 1);
    eg->addWidget(Button14, 0, 2);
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
    layout->addStretch(1);
    layout->addWidget(hint);
}

LocationBoxes QraLocatorPage::enteredLocation() const {
    return {Edit34->text(), Edit35->text(),          Edit36->text(),
            Edit37->text(), RadioGroup1->isSecond(), RadioGroup2->isSecond()};
}

void QraLocatorPage::setEnteredLocation(const LocationBoxes& boxes) {
    Edit34->setText(boxes.lonDegrees);
    Edit35->setText(boxes.lonMinutes);
    Edit36->setText(boxes.latDegrees);
    Edit37->setText(boxes.latMinutes);
    RadioGroup1->setSecond(boxes.east);
    RadioGroup2->setSecond(boxes.south);
}

}  // namespace dovetone
