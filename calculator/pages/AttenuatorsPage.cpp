#include "AttenuatorsPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Form2.h"
#include "pages/formulas/Attenuators.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/AttenuationSpin.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"

namespace dovetone {

namespace {

AttenuatorType TypeOf(const QComboBox* list) {
    return list->currentIndex() == 1 ? AttenuatorType::T : AttenuatorType::Pi;
}

}  // namespace

AttenuatorsPage::AttenuatorsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1"));

    picture_ = new ArtworkView(QStringLiteral("AttenuatorPi"));
    picture_->setObjectName(QStringLiteral("Image1"));
    picture_->setAccessibleName(QStringLiteral("Pi attenuator circuit"));
    QWidget* panel = MakePicturePanel(picture_, this, QStringLiteral("Panel2"));
    panel->setFixedSize(292, 186);

    auto* typeBox = MakeGroup(QStringLiteral("Select attenuator type"), this);
    type_ = new QComboBox(typeBox);
    type_->setObjectName(QStringLiteral("ComboBox3"));
    type_->addItems({QStringLiteral("Pi-Network"), QStringLiteral("T-Network")});
    type_->setAccessibleName(typeBox->title());
    (new QVBoxLayout(typeBox))->addWidget(type_);

    auto* amountBox = MakeGroup(QStringLiteral("Attenuation required"), this);
    attenuation_ = new AttenuationSpin(QStringLiteral("SpinEdit1"), amountBox);
    attenuation_->setAccessibleName(amountBox->title());
    auto* amountRow = new QHBoxLayout(amountBox);
    amountRow->addWidget(attenuation_);
    amountRow->addWidget(MakeLabel(unit::kDecibel + QStringLiteral("  (Max = 25)"), amountBox));
    amountRow->addStretch();

    auto* help = MakeHelpButton(QStringLiteral("SpeedButton3"), this);
    auto* calculate = MakeButton(QStringLiteral("Button16"), QStringLiteral("Calculate"), this);
    r1_ = MakeLabel({}, this, QStringLiteral("Label91"));
    r2_ = MakeLabel({}, this, QStringLiteral("Label106"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(calculate);

    auto* controls = new QVBoxLayout;
    controls->addWidget(typeBox);
    controls->addWidget(amountBox);
    controls->addLayout(buttons);
    controls->addSpacing(6);
    controls->addWidget(r1_);
    controls->addWidget(r2_);
    controls->addStretch();

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(panel);
    pictureColumn->addWidget(MakeLabel(QStringLiteral("Values are for 50 ") + unit::kOhm +
                                           QStringLiteral(" unbalanced input to receiver."),
                                       this),
                             0, Qt::AlignHCenter);
    pictureColumn->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(pictureColumn);
    layout->addLayout(controls, 1);

    help_ = new Form2(this);

    connect(type_, &QComboBox::currentIndexChanged, this, &AttenuatorsPage::ComboBox3Change);
    connect(calculate, &QPushButton::clicked, this, &AttenuatorsPage::Button16Click);
    connect(attenuation_, &AttenuationSpin::boxTextChanged, this, &AttenuatorsPage::Button16Click);
    connect(help, &QPushButton::clicked, this, &AttenuatorsPage::SpeedButton3Click);
}

void AttenuatorsPage::ComboBox3Change() {
    const bool t = TypeOf(type_) == AttenuatorType::T;
    picture_->setArtwork(t ? QStringLiteral("AttenuatorT") : QStringLiteral("AttenuatorPi"));
    picture_->setAccessibleName(t ? QStringLiteral("T attenuator circuit")
                                  : QStringLiteral("Pi attenuator circuit"));
    Button16Click();
}

void AttenuatorsPage::Button16Click() {
    const AttenuatorResult result = LookUpAttenuator(TypeOf(type_), attenuation_->cleanText());
    if (!result.spinText.isEmpty()) {
        // Setting the box runs this lookup again with the corrected text.
        attenuation_->showValue(kMaxAttenuation);
        return;
    }
    r1_->setText(result.Label91);
    r2_->setText(result.Label106);
}

void AttenuatorsPage::SpeedButton3Click() {
    help_->showBeside(this);
}

}  // namespace dovetone
