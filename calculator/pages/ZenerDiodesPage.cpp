/*
 * Lays out a Zener regulator calculator with four input boxes and two result labels. A click
 * passes the four texts to CalculateZener and handles its answer in a fixed order: a refusal
 * first, then a message, and only then the results. Both early outcomes end the click before a
 * label is given a new result.
 */
#include "ZenerDiodesPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/formulas/Units.h"
#include "pages/formulas/ZenerDiode.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

ZenerDiodesPage::ZenerDiodesPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Zener"));

    auto* picture = new ArtworkView(QStringLiteral("ZenerRegulator"), this);
    picture->setFixedSize(240, 150);
    picture->setAccessibleName(QStringLiteral("Zener shunt regulator circuit"));

    auto* values = MakeGroup(QStringLiteral("Enter the values"), this);
    auto* grid = new QGridLayout(values);
    // All four boxes are given the same "0" text.
    const QString zero = QStringLiteral("0");
    Edit5 = new NumericEdit(QStringLiteral("Edit5"), zero, values);
    Edit6 = new NumericEdit(QStringLiteral("Edit6"), zero, values);
    Edit7 = new NumericEdit(QStringLiteral("Edit7"), zero, values);
    Edit8 = new NumericEdit(QStringLiteral("Edit8"), zero, values);
    AddBoxRow(grid, 0, QStringLiteral("Max input voltage"), Edit5, unit::kVolt);
    AddBoxRow(grid, 1, QStringLiteral("Min input voltage"), Edit6, unit::kVolt);
    AddBoxRow(grid, 2, QStringLiteral("Required output"), Edit7, unit::kVolt);
    AddBoxRow(grid, 3, QStringLiteral("Max load current"), Edit8, unit::kMilliAmpere);
    grid->setColumnStretch(3, 1);

    auto* calculate = MakeButton(QStringLiteral("Button2"), QStringLiteral("Calculate"), this);
    // The captions stand only until the first result, because setText replaces the whole label;
    // the result texts therefore have to bring their own captions.
    Label18 = MakeLabel(QStringLiteral("R = "), this, QStringLiteral("Label18"));
    Label19 = MakeLabel(QStringLiteral("ZD = "), this, QStringLiteral("Label19"));
    // A long result wraps under the picture rather than widen the page.
    for (QLabel* label : {Label18, Label19}) label->setWordWrap(true);

    auto* left = new QVBoxLayout;
    left->addWidget(picture);
    left->addWidget(Label18);
    left->addWidget(Label19);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(values);
    right->addWidget(calculate, 0, Qt::AlignHCenter);
    right->addStretch();
    // Added after the stretch, so the reason line sits at the foot of the column and the button
    // stays up beside the boxes.
    reason_ = new ReasonLine(this);
    right->addWidget(reason_);

    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right, 1);

    connect(calculate, &QPushButton::clicked, this, &ZenerDiodesPage::Button2Click);
}

void ZenerDiodesPage::Button2Click() {
    const ZenerResult r =
        CalculateZener(Edit5->text(), Edit6->text(), Edit7->text(), Edit8->text(), locale());
    // Tested before the message, so a refusal wins if both are set. It covers both labels, as
    // neither result holds without the other inputs.
    if (!r.refusal.isEmpty()) {
        reason_->refuse({Label18, Label19}, r.refusal);
        return;
    }
    reason_->accept();
    // The reason line is set to accepted before the message appears, so an earlier refusal does
    // not stand beside it.
    if (r.message) {
        ShowPageMessage(this, *r.message);
        return;
    }
    // The two results are independent: a label whose value is absent keeps its present text.
    if (r.Label18) Label18->setText(*r.Label18);
    if (r.Label19) Label19->setText(*r.Label19);
}

}  // namespace dovetone
