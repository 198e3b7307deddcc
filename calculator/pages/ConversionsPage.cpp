#include "ConversionsPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/formulas/Conversions.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageParts.h"

namespace dovetone {

namespace {

// Five groups of one row each share the page's height: their frames stay slim.
const QMargins kRowMargins(8, 4, 8, 4);

// One converter's row: the first box and its unit, "=", the second box and its unit.
QGroupBox* TwoWayGroup(QWidget* page, const QString& caption, NumericEdit* first,
                       const QString& firstUnit, QPushButton* equals, NumericEdit* second,
                       const QString& secondUnit, const QString& firstUnitName = {},
                       const QString& secondUnitName = {}) {
    auto* group = MakeGroup(caption, page);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(kRowMargins);
    for (NumericEdit* box : {first, second}) {
        box->setParent(group);
        box->setFixedWidth(kNumberBoxWidth);
    }
    first->setAccessibleName(caption + QLatin1Char(' ') + firstUnit);
    second->setAccessibleName(caption + QLatin1Char(' ') + secondUnit);
    equals->setParent(group);
    row->addWidget(first);
    row->addWidget(MakeLabel(firstUnit, group, firstUnitName));
    row->addWidget(equals);
    row->addWidget(second);
    row->addWidget(MakeLabel(secondUnit, group, secondUnitName));
    row->addStretch();
    return group;
}

}  // namespace

ConversionsPage::ConversionsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet3"));

    auto* metric = MakeGroup(QStringLiteral("Metric conversions"), this);
    Edit42 = new NumericEdit(QStringLiteral("Edit42"), {}, metric);
    Edit42->setFixedWidth(kNumberBoxWidth);
    ComboBox4 = new QComboBox(metric);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    for (const MetricConversion& row : kMetricConversionTable)
        ComboBox4->addItem(QLatin1String(row.from));
    ComboBox4->setCurrentIndex(1);
    ComboBox4->setAccessibleName(QStringLiteral("From unit"));
    Edit42->setAccessibleName(ComboBox4->currentText());
    auto* button18 = MakeEqualsButton(QStringLiteral("Button18"), metric);
    Panel13 = MakeResultPanel(QStringLiteral("Panel13"), metric);
    Panel13->setMinimumWidth(96);
    Label123 =
        MakeLabel(QLatin1String(kMetricConversionTable[1].to), metric, QStringLiteral("Label123"));
    Label123->setMinimumWidth(
        Label123->fontMetrics().horizontalAdvance(QStringLiteral("Gallons (UK)  ")));
    auto* metricRow = new QHBoxLayout(metric);
    metricRow->setContentsMargins(kRowMargins);
    metricRow->addWidget(Edit42);
    metricRow->addWidget(ComboBox4);
    metricRow->addWidget(button18);
    metricRow->addWidget(Panel13);
    metricRow->addWidget(Label123);
    metricRow->addStretch();

    const QChar degree(0x00B0);
    Edit43 = new NumericEdit(QStringLiteral("Edit43"), {}, this);
    Edit44 = new NumericEdit(QStringLiteral("Edit44"), {}, this);
    auto* button19 = MakeEqualsButton(QStringLiteral("Button19"), this);
    auto* temperature =
        TwoWayGroup(this, QStringLiteral("Temperature"), Edit43, degree + QStringLiteral("F"),
                    button19, Edit44, degree + QStringLiteral("C"), QStringLiteral("LabelDegreesF"),
                    QStringLiteral("LabelDegreesC"));

    Edit45 = new NumericEdit(QStringLiteral("Edit45"), {}, this);
    Edit46 = new NumericEdit(QStringLiteral("Edit46"), {}, this);
    auto* button20 = MakeEqualsButton(QStringLiteral("Button20"), this);
    auto* wavelength =
        TwoWayGroup(this, QStringLiteral("Frequency/Wavelength"), Edit45, QStringLiteral("MHz"),
                    button20, Edit46, QStringLiteral("metres"));

    Edit54 = new NumericEdit(QStringLiteral("Edit54"), {}, this);
    Edit55 = new NumericEdit(QStringLiteral("Edit55"), {}, this);
    auto* button26 = MakeEqualsButton(QStringLiteral("Button26"), this);
    auto* sine = TwoWayGroup(this, QStringLiteral("rms / peak-to-peak (sine wave)"), Edit54,
                             QStringLiteral("rms"), button26, Edit55, QStringLiteral("pk-pk"));

    Edit56 = new NumericEdit(QStringLiteral("Edit56"), {}, this);
    Edit57 = new NumericEdit(QStringLiteral("Edit57"), {}, this);
    auto* button27 = MakeEqualsButton(QStringLiteral("Button27"), this);
    auto* pressure = TwoWayGroup(this, QStringLiteral("Pressure"), Edit56, QStringLiteral("psi"),
                                 button27, Edit57, QStringLiteral("mB"));

    auto* page = new QVBoxLayout(this);
    for (QGroupBox* group : {metric, temperature, wavelength, sine, pressure})
        page->addWidget(group);
    page->addStretch();

    connect(button18, &QPushButton::clicked, this, &ConversionsPage::Button18Click);
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, &ConversionsPage::Button18Click);
    connect(button19, &QPushButton::clicked, this, &ConversionsPage::Button19Click);
    connect(button20, &QPushButton::clicked, this, &ConversionsPage::Button20Click);
    connect(button26, &QPushButton::clicked, this, &ConversionsPage::Button26Click);
    connect(button27, &QPushButton::clicked, this, &ConversionsPage::Button27Click);
}

void ConversionsPage::Button18Click() {
    const auto r = ConvertMetric(ComboBox4->currentIndex(), Edit42->text(), locale());
    Edit42->setAccessibleName(ComboBox4->currentText());
    if (!r) return;
    Label123->setText(r->Label123);
    if (r->Panel13) Panel13->setText(*r->Panel13);
}

void ConversionsPage::Button19Click() {
    ApplyTwoWay(ConvertTemperature(Edit43->text(), Edit44->text(), locale()), Edit43, Edit44, this);
}

void ConversionsPage::Button20Click() {
    ApplyTwoWay(ConvertWavelength(Edit45->text(), Edit46->text(), locale()), Edit45, Edit46, this);
}

void ConversionsPage::Button26Click() {
    ApplyTwoWay(ConvertSineWave(Edit54->text(), Edit55->text(), locale()), Edit54, Edit55, this);
}

void ConversionsPage::Button27Click() {
    ApplyTwoWay(ConvertPressure(Edit56->text(), Edit57->text(), locale()), Edit56, Edit57, this);
}

}  // namespace dovetone
