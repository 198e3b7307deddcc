/*
 * Lays out a page that takes one frequency and shows the L and C of a parallel trap for it. The
 * constructor builds the widgets and connects the button to Button6Click, which passes the text to
 * CalculateHfTrap. A refused input goes to the reason line together with both result labels, and
 * an accepted one replaces their text.
 */
#include "HfTrapsPage.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/formulas/HfTrap.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

HfTrapsPage::HfTrapsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("traps"));

    auto* picture = new ArtworkView(QStringLiteral("HfTrap"));
    picture->setObjectName(QStringLiteral("Image11"));
    picture->setAccessibleName(QStringLiteral("Parallel trap circuit"));
    QWidget* panel = MakePicturePanel(picture, this);
    panel->setFixedSize(246, 186);

    auto* frequencyBox = MakeGroup(QStringLiteral("Frequency "), this);
    frequency_ = new NumericEdit(QStringLiteral("Edit18"), QStringLiteral("1"), frequencyBox,
                                 NumericEdit::WhenEmpty::ShowZero);
    // The group title carries a trailing blank, so the accessible name is given separately without
    // it.
    frequency_->setAccessibleName(QStringLiteral("Frequency"));
    auto* row = new QHBoxLayout(frequencyBox);
    row->addWidget(frequency_);
    row->addWidget(MakeLabel(unit::kMegaHertz, frequencyBox));

    auto* calculate = MakeButton(QStringLiteral("Button6"), QStringLiteral("Calculate"), this);
    l_ = MakeLabel(QStringLiteral("L ="), this, QStringLiteral("Label49"));
    c_ = MakeLabel(QStringLiteral("C ="), this, QStringLiteral("Label50"));

    auto* controls = new QVBoxLayout;
    controls->addStretch();
    controls->addWidget(frequencyBox);
    controls->addWidget(calculate, 0, Qt::AlignHCenter);
    controls->addSpacing(8);
    controls->addWidget(l_);
    controls->addWidget(c_);
    controls->addStretch();
    // Added after the closing stretch, the reason line sits at the bottom of the column while the
    // other controls stay centred in the space above it.
    reason_ = new ReasonLine(this);
    controls->addWidget(reason_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel, 0, Qt::AlignVCenter);
    // The stretch of 1 gives spare width to the controls, as the picture panel has a fixed size.
    layout->addLayout(controls, 1);

    connect(calculate, &QPushButton::clicked, this, &HfTrapsPage::Button6Click);
}

void HfTrapsPage::Button6Click() {
    const auto result = CalculateHfTrap(frequency_->text(), locale());
    // Returning here keeps the setText calls below from reading a result that does not exist.
    if (!result) {
        reason_->refuse({l_, c_}, result.reason());
        return;
    }
    reason_->accept();
    l_->setText(result->Label49);
    c_->setText(result->Label50);
}

}  // namespace dovetone
