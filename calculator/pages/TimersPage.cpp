/*
 * Lays out a 555 timer calculator in which the boxes serve as both input and output. A click sends
 * the text of all three to CalculateTimer, which answers with a message, a refusal, or values to
 * write back into the boxes. A range warning for R1 can accompany a value without blocking it.
 */
#include "TimersPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/formulas/Timers.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

TimersPage::TimersPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Tim"));

    auto* picture = new ArtworkView(QStringLiteral("Timer555"), this);
    picture->setFixedSize(240, 170);
    picture->setAccessibleName(QStringLiteral("555 monostable timer circuit"));

    auto* values = MakeGroup(QStringLiteral("Enter any two values"), this);
    auto* grid = new QGridLayout(values);
    Edit23 = new NumericEdit(QStringLiteral("Edit23"), {}, values);
    Edit24 = new NumericEdit(QStringLiteral("Edit24"), {}, values);
    Edit25 = new NumericEdit(QStringLiteral("Edit25"), {}, values);
    // The units fit together without a scale factor, since kilohms times microfarads give
    // milliseconds: by t = 1.1 R C, 10 kilohms and 1 microfarad make 11 ms.
    AddBoxRow(grid, 0, QStringLiteral("Time delay"), Edit23, unit::kMilliSecond);
    AddBoxRow(grid, 1, QStringLiteral("R1"), Edit24, unit::kKiloOhm);
    AddBoxRow(grid, 2, QStringLiteral("C1"), Edit25, unit::kMicroFarad);
    grid->setColumnStretch(3, 1);

    auto* calculate = MakeButton(QStringLiteral("Button9"), QStringLiteral("Calculate"), this);
    Label83 = MakeLabel(QStringLiteral("R1 should be between 1 ") + unit::kKiloOhm +
                            QStringLiteral(" and 20 ") + unit::kMegaOhm + u'!',
                        this, QStringLiteral("Label83"));
    Label83->hide();

    auto* right = new QVBoxLayout;
    right->addWidget(values);
    right->addWidget(calculate, 0, Qt::AlignHCenter);
    right->addWidget(Label83, 0, Qt::AlignHCenter);
    reason_ = new ReasonLine(this);
    right->addWidget(reason_);
    right->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(picture);
    left->addStretch();

    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right, 1);

    connect(calculate, &QPushButton::clicked, this, &TimersPage::Button9Click);
}

void TimersPage::Button9Click() {
    const TimerResult r = CalculateTimer(Edit23->text(), Edit24->text(), Edit25->text(), locale());
    // Hidden before the outcome is known, so a warning from the last click cannot outlast the
    // early returns below.
    Label83->hide();
    // A message is shown in place of a result: the reason line is set to accepted and the boxes
    // keep their text.
    if (r.message) {
        reason_->accept();
        ShowPageMessage(this, *r.message);
        return;
    }
    if (!r.Edit23 && !r.Edit24 && !r.Edit25) {
        // The results are the blank box itself, which stays blank.
        reason_->refuse({}, r.reason);
        return;
    }
    reason_->accept();
    // Only boxes that got a value are rewritten; the user's other entries stay as typed.
    if (r.Edit23) Edit23->setText(*r.Edit23);
    if (r.Edit24) Edit24->setText(*r.Edit24);
    if (r.Edit25) Edit25->setText(*r.Edit25);
    Label83->setVisible(r.showWarning);
}

}  // namespace dovetone
