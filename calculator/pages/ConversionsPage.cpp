/*
 * Builds five one-row converters and runs the matching conversion when a row's "=" is pressed. The
 * first row goes one way, from a box and a unit list to a result panel; the other four come from
 * MakeTwoWay and have two editable boxes, whose texts go together through a Convert function to
 * ApplyTwoWay. The handlers keep no numbers between clicks: each reads the boxes afresh and passes
 * the page's locale. Signals are connected last in the constructor, so filling the unit list does
 * not start a conversion.
 */
#include "ConversionsPage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/formulas/Conversions.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/EqualsButton.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

namespace {

// Five groups of one row each share the page's height: their frames stay slim.
const QMargins kRowMargins(8, 4, 8, 4);

// One converter: its caption, the first box and its unit, "=", the second
// box and its unit, by object name (unit labels named only where the window
// reaches them).
struct TwoWay {
    QString caption;
    QString first;
    QString firstUnit;
    // Object name of the "=" button, such as "Button19", not a text to show.
    QString button;
    QString second;
    QString secondUnit;
    // Only the temperature row fills this and secondUnitName; the other three pass empty strings.
    QString firstUnitName;
    QString secondUnitName;
};

// What the constructor still needs from a finished row: the group for the page's column, the boxes
// for the members and the button to connect. The pointers own nothing; the widgets belong to their
// Qt parents.
struct TwoWayControls {
    QGroupBox* group;
    NumericEdit* first;
    QPushButton* equals;
    NumericEdit* second;
};

// The converter's group, its controls made in the order the keyboard visits them.
TwoWayControls MakeTwoWay(QWidget* page, const TwoWay& spec) {
    auto* group = MakeGroup(spec.caption, page);
    auto* first = new NumericEdit(spec.first, {}, group);
    auto* firstUnit = MakeLabel(spec.firstUnit, group, spec.firstUnitName);
    auto* equals = MakeEqualsButton(spec.button, group);
    auto* second = new NumericEdit(spec.second, {}, group);
    auto* secondUnit = MakeLabel(spec.secondUnit, group, spec.secondUnitName);
    // Caption and unit together tell the row's two boxes apart when spoken: "Pressure psi" for the
    // first one.
    first->setAccessibleName(spec.caption + QLatin1Char(' ') + spec.firstUnit);
    second->setAccessibleName(spec.caption + QLatin1Char(' ') + spec.secondUnit);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(kRowMargins);
    // The list's type is spelled out because the five pointers have different types, from which a
    // bare braced list could not be deduced.
    for (QWidget* w :
         std::initializer_list<QWidget*>{first, firstUnit, equals, second, secondUnit}) {
        row->addWidget(w);
    }
    for (NumericEdit* box : {first, second}) box->setFixedWidth(kNumberBoxWidth);
    // Takes the spare width, so the controls stay together at the left.
    row->addStretch();
    // Must follow the field order of TwoWayControls. Both boxes have the same type, so swapping
    // them would still compile and exchange the units.
    return {group, first, equals, second};
}

}  // namespace

ConversionsPage::ConversionsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet3"));

    // Built by hand rather than by MakeTwoWay, as it has a list for the unit and a panel in place
    // of the second box.
    auto* metric = MakeGroup(QStringLiteral("Metric conversions"), this);
    Edit42 = new NumericEdit(QStringLiteral("Edit42"), {}, metric);
    Edit42->setFixedWidth(kNumberBoxWidth);
    ComboBox4 = new QComboBox(metric);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    // Items go in by table order, so an index in the list is also the row in
    // kMetricConversionTable. Button18Click relies on this when it passes currentIndex() on;
    // sorting the list alone would pick wrong units.
    for (const MetricConversion& row : kMetricConversionTable)
        ComboBox4->addItem(QLatin1String(row.from));
    // The page starts on row 1, and Label123 below takes its text from the same row; change both
    // together.
    ComboBox4->setCurrentIndex(1);
    ComboBox4->setAccessibleName(QStringLiteral("From unit"));
    Edit42->setAccessibleName(ComboBox4->currentText());
    auto* button18 = MakeEqualsButton(QStringLiteral("Button18"), metric);
    Panel13 = MakeResultPanel(QStringLiteral("Panel13"), metric);
    Panel13->setMinimumWidth(96);
    Label123 =
        MakeLabel(QLatin1String(kMetricConversionTable[1].to), metric, QStringLiteral("Label123"));
    // The width is measured on a sample text in the label's own font, so it follows the font size
    // instead of being a fixed number of pixels.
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

    // The strings are matched to TwoWay's fields by position. They are all plain text, so two in
    // the wrong order would compile and mislabel the row.
    const auto temperature = MakeTwoWay(
        this, {QStringLiteral("Temperature"), QStringLiteral("Edit43"), unit::kDegreeFahrenheit,
               QStringLiteral("Button19"), QStringLiteral("Edit44"), unit::kDegreeCelsius,
               QStringLiteral("LabelDegreesF"), QStringLiteral("LabelDegreesC")});
    const auto wavelength = MakeTwoWay(this, {QStringLiteral("Frequency/Wavelength"),
                                              QStringLiteral("Edit45"),
                                              unit::kMegaHertz,
                                              QStringLiteral("Button20"),
                                              QStringLiteral("Edit46"),
                                              unit::kMetre,
                                              {},
                                              {}});
    const auto sine = MakeTwoWay(this, {QStringLiteral("rms / peak-to-peak (sine wave)"),
                                        QStringLiteral("Edit54"),
                                        QStringLiteral("rms"),
                                        QStringLiteral("Button26"),
                                        QStringLiteral("Edit55"),
                                        QStringLiteral("pk-pk"),
                                        {},
                                        {}});
    const auto pressure = MakeTwoWay(this, {QStringLiteral("Pressure"),
                                            QStringLiteral("Edit56"),
                                            QStringLiteral("psi"),
                                            QStringLiteral("Button27"),
                                            QStringLiteral("Edit57"),
                                            unit::kMillibar,
                                            {},
                                            {}});
    // Only the pointers are copied out: the TwoWayControls values end with the constructor, the
    // widgets live on in their groups.
    Edit43 = temperature.first;
    Edit44 = temperature.second;
    Edit45 = wavelength.first;
    Edit46 = wavelength.second;
    Edit54 = sine.first;
    Edit55 = sine.second;
    Edit56 = pressure.first;
    Edit57 = pressure.second;

    auto* page = new QVBoxLayout(this);
    for (QGroupBox* group :
         {metric, temperature.group, wavelength.group, sine.group, pressure.group})
        page->addWidget(group);
    reason_ = new ReasonLine(this);
    page->addWidget(reason_);
    page->addStretch();

    connect(button18, &QPushButton::clicked, this, &ConversionsPage::Button18Click);
    // Choosing another unit converts at once, without "=". The signal carries the new index, which
    // Qt drops because the slot takes no argument.
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, &ConversionsPage::Button18Click);
    connect(temperature.equals, &QPushButton::clicked, this, &ConversionsPage::Button19Click);
    connect(wavelength.equals, &QPushButton::clicked, this, &ConversionsPage::Button20Click);
    connect(sine.equals, &QPushButton::clicked, this, &ConversionsPage::Button26Click);
    connect(pressure.equals, &QPushButton::clicked, this, &ConversionsPage::Button27Click);
}

// Serves both the "=" button and the unit list. The result is optional on two levels: no result at
// all leaves the unit label and the panel alone, while a result without a Panel13 value updates
// the unit label but refuses the panel.
void ConversionsPage::Button18Click() {
    const auto r = ConvertMetric(ComboBox4->currentIndex(), Edit42->text(), locale());
    // Done before the early return, so the box's spoken unit follows the list even when there is
    // nothing to convert.
    Edit42->setAccessibleName(ComboBox4->currentText());
    if (!r) return;
    Label123->setText(r->Label123);
    // The unit changed with the list: a figure in the old unit would mislead.
    if (!r->Panel13) {
        reason_->refuse({Panel13}, {});
        return;
    }
    reason_->accept();
    Panel13->setText(*r->Panel13);
}

// Sends both texts, Fahrenheit first and Celsius second, and gives ApplyTwoWay the same boxes in
// the same order. The handler does not choose a direction itself; the other two-way handlers
// follow this pattern.
void ConversionsPage::Button19Click() {
    ApplyTwoWay(ConvertTemperature(Edit43->text(), Edit44->text(), locale()), Edit43, Edit44, this);
}

// Edit45 is in megahertz and Edit46 in metres.
void ConversionsPage::Button20Click() {
    ApplyTwoWay(ConvertWavelength(Edit45->text(), Edit46->text(), locale()), Edit45, Edit46, this);
}

// Edit54 holds the rms value and Edit55 the peak-to-peak one.
void ConversionsPage::Button26Click() {
    ApplyTwoWay(ConvertSineWave(Edit54->text(), Edit55->text(), locale()), Edit54, Edit55, this);
}

// Edit56 is in psi and Edit57 in millibars.
void ConversionsPage::Button27Click() {
    ApplyTwoWay(ConvertPressure(Edit56->text(), Edit57->text(), locale()), Edit56, Edit57, this);
}

}  // namespace dovetone
