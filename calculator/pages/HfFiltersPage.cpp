/*
 * Lays out a form for a five-element low-pass ladder and shows the component values worked out
 * from it. The constructor creates the widgets and connects the Calculate button to Button5Click.
 * That handler passes the raw box texts to CalculateHfFilter, then either fills the five result
 * labels or hands the refusal to the reason line. Nothing is recalculated while the user types, so
 * the labels show the outcome of the last click.
 */
#include "HfFiltersPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/formulas/HfFilter.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

HfFiltersPage::HfFiltersPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("filters"));

    auto* picture = new ArtworkView(QStringLiteral("HfLadder"));
    picture->setObjectName(QStringLiteral("Image10"));
    picture->setAccessibleName(QStringLiteral("Five-element low-pass ladder circuit"));
    QWidget* panel = MakePicturePanel(picture, this);
    panel->setFixedSize(438, 168);

    auto* values = MakeGroup(QStringLiteral("Enter required values"), this);
    auto* grid = new QGridLayout(values);
    frequency_ = new NumericEdit(QStringLiteral("Edit14"), QStringLiteral("1"), values);
    rIn_ = new NumericEdit(QStringLiteral("Edit15"), QStringLiteral("50"), values);
    rOut_ = new NumericEdit(QStringLiteral("Edit16"), QStringLiteral("50"), values);
    q_ = new NumericEdit(QStringLiteral("Edit17"), QStringLiteral("1"), values);
    AddBoxRow(grid, 0, QStringLiteral("Frequency"), frequency_, unit::kMegaHertz);
    AddBoxRow(grid, 1, QStringLiteral("R in"), rIn_, unit::kOhm);
    AddBoxRow(grid, 2, QStringLiteral("R out"), rOut_, unit::kOhm);
    // Q is a plain ratio, so this row passes no unit where the three above do.
    AddBoxRow(grid, 3, QStringLiteral("Q"), q_);

    auto* calculate = MakeButton(QStringLiteral("Button5"), QStringLiteral("Calculate"), this);
    la_ = MakeLabel(QStringLiteral("La ="), this, QStringLiteral("Label36"));
    lb_ = MakeLabel(QStringLiteral("Lb ="), this, QStringLiteral("Label37"));
    ca_ = MakeLabel(QStringLiteral("Ca ="), this, QStringLiteral("Label38"));
    cb_ = MakeLabel(QStringLiteral("Cb ="), this, QStringLiteral("Label41"));
    cc_ = MakeLabel(QStringLiteral("Cc ="), this, QStringLiteral("Label42"));

    // This layout has no parent yet. It gets one when it is added to the right-hand column, which
    // in turn is added to the page's layout.
    auto* results = new QGridLayout;
    results->addWidget(la_, 0, 0);
    results->addWidget(lb_, 1, 0);
    results->addWidget(ca_, 0, 1);
    results->addWidget(cb_, 1, 1);
    results->addWidget(cc_, 2, 1);

    auto* right = new QVBoxLayout;
    // Equal stretches above and below keep the button and results centred in height beside the
    // value boxes.
    right->addStretch();
    right->addWidget(calculate, 0, Qt::AlignHCenter);
    right->addSpacing(8);
    right->addLayout(results);
    right->addStretch();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(values, 1);
    bottom->addLayout(right, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel, 0, Qt::AlignHCenter);
    layout->addLayout(bottom);
    reason_ = new ReasonLine(this);
    layout->addWidget(reason_);

    connect(calculate, &QPushButton::clicked, this, &HfFiltersPage::Button5Click);
}

void HfFiltersPage::Button5Click() {
    // The page checks no input itself. The widget's own locale goes along with the texts, and the
    // outcome must be tested before its fields are read.
    const auto result =
        CalculateHfFilter(frequency_->text(), rIn_->text(), rOut_->text(), q_->text(), locale());
    if (!result) {
        reason_->refuse({la_, lb_, ca_, cb_, cc_}, result.reason());
        return;
    }
    reason_->accept();
    // setText replaces the whole label, so each result string has to bring its own lead-in such as
    // "La =" if that is to stay visible.
    la_->setText(result->Label36);
    lb_->setText(result->Label37);
    ca_->setText(result->Label38);
    cb_->setText(result->Label41);
    cc_->setText(result->Label42);
}

}  // namespace dovetone
