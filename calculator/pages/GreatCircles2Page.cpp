#include "GreatCircles2Page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "widgets/HemisphereChoice.h"
#include "widgets/NumericEdit.h"

namespace dovetone {

namespace {

NumericEdit* Box(const char* name, QWidget* parent) {
    auto* box = new NumericEdit(QString::fromLatin1(name), {}, parent);
    box->setFixedWidth(44);
    return box;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// One location's group: longitude and latitude rows of degrees, minutes and
// hemisphere, with the caption under the boxes.
QGridLayout* LocationGrid(QGroupBox* group, NumericEdit* lonDeg, NumericEdit* lonMin,
                          HemisphereChoice* lonChoice, NumericEdit* latDeg, NumericEdit* latMin,
                          HemisphereChoice* latChoice) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    grid->addWidget(new QLabel(QStringLiteral("Longitude"), group), 0, 0);
    grid->addWidget(lonDeg, 0, 1);
    grid->addWidget(lonMin, 0, 2);
    grid->addWidget(lonChoice, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Latitude"), group), 1, 0);
    grid->addWidget(latDeg, 1, 1);
    grid->addWidget(latMin, 1, 2);
    grid->addWidget(latChoice, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Degrees    Minutes"), group), 2, 1, 1, 2);
    return grid;
}

}  // namespace

GreatCircles2Page::GreatCircles2Page(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("circles2"));

    auto* first = new QGroupBox(QStringLiteral(" 1st location "), this);
    first->setObjectName(QStringLiteral("GroupBox1st"));
    Edit26 = Box("Edit26", first);
    Edit27 = Box("Edit27", first);
    RG1 = new HemisphereChoice(QStringLiteral("RG1"), QStringLiteral("W"), QStringLiteral("E"),
                               first);
    Edit28 = Box("Edit28", first);
    Edit29 = Box("Edit29", first);
    RG2 = new HemisphereChoice(QStringLiteral("RG2"), QStringLiteral("N"), QStringLiteral("S"),
                               first);
    Button15 = Button("Button15", QStringLiteral("Copy to map"), first);
    Button12 = Button("Button12", QStringLiteral("Defaults"), first);
    Button12->setEnabled(false);
    QGridLayout* firstGrid = LocationGrid(first, Edit26, Edit27, RG1, Edit28, Edit29, RG2);
    firstGrid->addWidget(Button15, 0, 4);
    firstGrid->addWidget(Button12, 1, 4);
    firstGrid->setColumnStretch(5, 1);

    auto* second = new QGroupBox(QStringLiteral(" 2nd location "), this);
    second->setObjectName(QStringLiteral("GroupBox2nd"));
    Edit30 = Box("Edit30", second);
    Edit31 = Box("Edit31", second);
    RG3 = new HemisphereChoice(QStringLiteral("RG3"), QStringLiteral("W"), QStringLiteral("E"),
                               second);
    Edit32 = Box("Edit32", second);
    Edit33 = Box("Edit33", second);
    RG4 = new HemisphereChoice(QStringLiteral("RG4"), QStringLiteral("N"), QStringLiteral("S"),
                               second);
    LocationGrid(second, Edit30, Edit31, RG3, Edit32, Edit33, RG4)->setColumnStretch(5, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("Save as default location"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    Button10 = Button("Button10", QStringLiteral("Calculate"), this);
    Button11 = Button("Button11", QStringLiteral("Clear All"), this);
    Label90 = new QLabel(this);
    Label90->setObjectName(QStringLiteral("Label90"));
    QFont bold = Label90->font();
    bold.setBold(true);
    Label90->setFont(bold);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox1);
    buttons->addStretch(1);
    buttons->addWidget(Button10);
    buttons->addWidget(Button11);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addLayout(buttons);
    layout->addWidget(Label90);
    layout->addStretch(1);
}

LocationBoxes GreatCircles2Page::firstLocation() const {
    return {Edit26->text(), Edit27->text(),  Edit28->text(),
            Edit29->text(), RG1->isSecond(), RG2->isSecond()};
}

void GreatCircles2Page::setFirstLocation(const LocationBoxes& boxes) {
    Edit26->setText(boxes.lonDegrees);
    Edit27->setText(boxes.lonMinutes);
    Edit28->setText(boxes.latDegrees);
    Edit29->setText(boxes.latMinutes);
    RG1->setSecond(boxes.east);
    RG2->setSecond(boxes.south);
}

LocationBoxes GreatCircles2Page::secondLocation() const {
    return {Edit30->text(), Edit31->text(),  Edit32->text(),
            Edit33->text(), RG3->isSecond(), RG4->isSecond()};
}

}  // namespace dovetone
