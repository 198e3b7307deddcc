#include "AntennaErpPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/formulas/AntennaErp.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

namespace {

template <std::size_t N, typename Row>
QComboBox* MakeList(const QString& objectName, const std::array<Row, N>& rows, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    for (const Row& row : rows) list->addItem(QString::fromUtf8(row.name));
    list->setCurrentIndex(0);
    return list;
}

void AddListRow(QGridLayout* grid, int row, const QString& caption, QComboBox* list) {
    auto* label = MakeLabel(caption, grid->parentWidget());
    label->setBuddy(list);
    list->setAccessibleName(caption);
    grid->addWidget(label, row, 0);
    grid->addWidget(list, row, 1, 1, 2);
}

}  // namespace

AntennaErpPage::AntennaErpPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet5"));

    auto* values = MakeGroup(QStringLiteral("Enter all the values"), this);
    auto* grid = new QGridLayout(values);
    power_ = new NumericEdit(QStringLiteral("Edit58"), {}, values);
    frequency_ = new NumericEdit(QStringLiteral("Edit59"), {}, values);
    feeder_ = MakeList(QStringLiteral("ComboBox5"), kFeederLossTable, values);
    length_ = new NumericEdit(QStringLiteral("Edit61"), {}, values);
    antenna_ = MakeList(QStringLiteral("ComboBox6"), kAntennaGainTable, values);
    gain_ = new NumericEdit(QStringLiteral("Edit60"), QStringLiteral("2.1"), values);
    SetButtonFaceBackground(gain_, true);
    AddBoxRow(grid, 0, QStringLiteral("Power from Tx:"), power_, unit::kWatt);
    AddBoxRow(grid, 1, QStringLiteral("Frequency"), frequency_, unit::kMegaHertz);
    AddListRow(grid, 2, QStringLiteral("Coax type"), feeder_);
    AddBoxRow(grid, 3, QStringLiteral("Coax length"), length_, unit::kMetre);
    AddListRow(grid, 4, QStringLiteral("Antenna type"), antenna_);
    AddBoxRow(grid, 5, QStringLiteral("Gain:"), gain_, QStringLiteral("dBi"));
    grid->setColumnStretch(1, 1);

    auto* calculate = MakeButton(QStringLiteral("Button28"), QStringLiteral("Calculate"), this);
    cableLoss_ =
        MakeResultLabel(QStringLiteral("Label158"), QStringLiteral("Total cable loss = "), this);
    powerOut_ = MakeResultLabel(QStringLiteral("Label157"), QStringLiteral("Power out = "), this);
    eirp_ = MakeResultLabel(QStringLiteral("Label159"), QString(), this);
    reason_ = new ReasonLine(this);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(calculate);
    buttonRow->addStretch();

    auto* centre = new QVBoxLayout;
    centre->addWidget(values);
    centre->addLayout(buttonRow);
    centre->addSpacing(8);
    centre->addWidget(cableLoss_);
    centre->addWidget(powerOut_);
    centre->addWidget(eirp_);
    centre->addWidget(reason_);

    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addLayout(centre, 3);
    layout->addStretch();
    centre->addStretch();

    connect(antenna_, &QComboBox::currentIndexChanged, this, &AntennaErpPage::antchange);
    connect(calculate, &QPushButton::clicked, this, &AntennaErpPage::Button28Click);
}

void AntennaErpPage::antchange(int antenna) {
    const AntennaChoice choice = ChooseAntenna(antenna, locale());
    gain_->setText(choice.gainText);
    SetButtonFaceBackground(gain_, !choice.other);
    if (choice.other) gain_->setFocus();
}

void AntennaErpPage::Button28Click() {
    const auto result =
        CalculateAntennaErp(power_->text(), frequency_->text(), feeder_->currentIndex(),
                            length_->text(), gain_->text(), locale());
    if (!result) {
        reason_->refuse({cableLoss_, powerOut_, eirp_}, result.reason());
        return;
    }
    reason_->accept();
    cableLoss_->setText(result->Label158);
    powerOut_->setText(result->Label157);
    eirp_->setText(result->Label159);
}

}  // namespace dovetone
