/*
 * Lays out a page that turns an antenna height into a distance text. The constructor wires the
 * button and both unit choices to one handler, so a click on either kind of control takes the same
 * path: box text, unit and locale go into CalculateRadioHorizon, and its text or its refusal comes
 * back to the page. Nothing is kept between clicks except what the widgets hold.
 */
#include "RadioHorizonPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pages/formulas/RadioHorizon.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

RadioHorizonPage::RadioHorizonPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Horizon"));

    auto* picture = new ArtworkView(QStringLiteral("RadioHorizon"));
    picture->setObjectName(QStringLiteral("Image7"));
    picture->setAccessibleName(QStringLiteral("Antenna height and distance to the radio horizon"));
    QWidget* panel = MakePicturePanel(picture, this);
    panel->setFixedSize(326, 216);

    auto* heightBox = MakeGroup(QStringLiteral("Height of antenna (asl)"), this);
    height_ = new NumericEdit(QStringLiteral("Edit9"), QStringLiteral("1"), heightBox,
                              NumericEdit::WhenEmpty::ShowZero);
    height_->setAccessibleName(heightBox->title());
    // The two radio buttons exclude each other because they share heightBox as parent. The unit is
    // read from this one alone: unchecked means feet.
    metres_ = new QRadioButton(QStringLiteral("Metres"), heightBox);
    metres_->setObjectName(QStringLiteral("RadioButton1"));
    auto* feet = new QRadioButton(QStringLiteral("Feet"), heightBox);
    feet->setObjectName(QStringLiteral("RadioButton2"));
    feet->setChecked(true);
    auto* heightRow = new QHBoxLayout(heightBox);
    heightRow->addWidget(height_);
    heightRow->addWidget(metres_);
    heightRow->addWidget(feet);

    auto* calculate = MakeButton(QStringLiteral("Button3"), QStringLiteral("Calculate"), this);
    distance_ = MakeLabel({}, this, QStringLiteral("Label21"));

    auto* result = new QHBoxLayout;
    result->addWidget(MakeLabel(QStringLiteral("Distance to horizon ="), this));
    result->addWidget(distance_, 1);

    auto* controls = new QHBoxLayout;
    controls->addWidget(heightBox);
    controls->addWidget(calculate, 0, Qt::AlignBottom);
    controls->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 0, Qt::AlignHCenter);
    layout->addLayout(controls);
    layout->addLayout(result);
    reason_ = new ReasonLine(this);
    layout->addWidget(reason_);

    connect(calculate, &QPushButton::clicked, this, &RadioHorizonPage::Button3Click);
    // clicked fires on a user's click, even on the unit already chosen, but not on the setChecked
    // call above, so no distance is worked out while the page is built.
    connect(metres_, &QRadioButton::clicked, this, &RadioHorizonPage::Button3Click);
    connect(feet, &QRadioButton::clicked, this, &RadioHorizonPage::Button3Click);
}

void RadioHorizonPage::Button3Click() {
    const auto result = CalculateRadioHorizon(height_->text(), metres_->isChecked(), locale());
    // The result holds a text only past this test; a refusal carries its reason instead.
    if (!result) {
        reason_->refuse({distance_}, result.reason());
        return;
    }
    reason_->accept();
    distance_->setText(*result);
}

}  // namespace dovetone
