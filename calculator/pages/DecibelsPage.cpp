/*
 * Builds three groups, a power ratio, a two-way converter to watts and a voltage ratio, and
 * calculates when a group's "=" is pressed. RatioGroup arranges both ratio groups around controls
 * the constructor has already made, and their handlers end in ShowRatio, which either fills the
 * group's panel or refuses it with a reason. The middle group passes both its box texts through
 * ApplyTwoWay, with a radio button telling dBW from dBm. Both ratio groups share one reason line.
 */
#include "DecibelsPage.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pages/formulas/Decibels.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/EqualsButton.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

namespace {

// A tall round bracket around the fraction, drawn as a scaled glyph so it
// stays sharp at any display scaling.
QLabel* Bracket(const QString& glyph, QWidget* parent) {
    auto* label = MakeLabel(glyph, parent);
    // QFont::pixelSize() is -1 for a font sized in points, which is what the test below relies on.
    // The bracket grows with the font it starts from: 12 pixels become 48, 9 points become 36.
    QFont font = label->font();
    // The window's font is sized in pixels, a stand-alone page's in points.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 4);
    else
        font.setPointSizeF(font.pointSizeF() * 4);
    font.setWeight(QFont::Light);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// "10 Log10" or "20 Log10", a bracketed fraction of two boxes with its grey
// bar, "=" and the result panel in "dB gain". The boxes take the page's
// places in the group.
QGroupBox* RatioGroup(QWidget* page, const QString& caption, const QString& factor,
                      const QString& numeratorCaption, NumericEdit* numerator,
                      const QString& denominatorCaption, NumericEdit* denominator,
                      QPushButton* equals, QLabel* panel) {
    auto* group = MakeGroup(caption, page);
    // The caller made these four as children of the page, before the group existed. From here the
    // group is their parent and deletes them with itself.
    for (QWidget* w : std::initializer_list<QWidget*>{numerator, denominator, equals, panel})
        w->setParent(group);

    // The factor is only displayed: the functions that calculate the ratios are not given it, so
    // changing the text here would not change a result.
    auto* log = MakeLabel(factor + QStringLiteral(" Log<sub>10</sub>"), group);
    log->setTextFormat(Qt::RichText);
    // The spoken name leaves out the subscript markup: "20 Log 10" for the voltage group.
    log->setAccessibleName(factor + QStringLiteral(" Log 10"));

    auto* bar = new QFrame(group);
    bar->setFixedHeight(2);
    // A plain widget does not paint its own background unless told to, and the bar consists of
    // nothing but that background.
    bar->setAutoFillBackground(true);
    QPalette grey = bar->palette();
    grey.setColor(QPalette::Window, Qt::gray);
    bar->setPalette(grey);

    // Three grid rows: numerator, bar, denominator. The bar spans two columns, to run under the
    // caption as well as the box.
    auto* fraction = new QGridLayout;
    fraction->setVerticalSpacing(3);
    AddBoxRow(fraction, 0, numeratorCaption, numerator);
    fraction->addWidget(bar, 1, 0, 1, 2);
    AddBoxRow(fraction, 2, denominatorCaption, denominator);

    panel->setMinimumWidth(kNumberBoxWidth);
    // As tall as the boxes, not as the whole fraction.
    panel->setFixedHeight(numerator->sizeHint().height());
    auto* row = new QHBoxLayout(group);
    row->addWidget(log);
    row->addWidget(Bracket(QStringLiteral("("), group));
    row->addLayout(fraction);
    row->addWidget(Bracket(QStringLiteral(")"), group));
    row->addWidget(equals);
    row->addWidget(panel);
    row->addWidget(MakeLabel(QStringLiteral("dB gain"), group));
    row->addStretch();
    return group;
}

}  // namespace

DecibelsPage::DecibelsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet4"));

    // The page is only a temporary parent for the ratio controls; RatioGroup moves them into the
    // group it makes.
    Edit49 = new NumericEdit(QStringLiteral("Edit49"), {}, this);
    Edit50 = new NumericEdit(QStringLiteral("Edit50"), {}, this);
    Panel19 = MakeResultPanel(QStringLiteral("Panel19"), this);
    auto* button23 = MakeEqualsButton(QStringLiteral("Button23"), this);
    auto* power = RatioGroup(this, QStringLiteral("Decibels"), QStringLiteral("10"),
                             QStringLiteral("Power Out"), Edit49, QStringLiteral("Power In"),
                             Edit50, button23, Panel19);

    auto* watts = MakeGroup(QStringLiteral("dBW / dBm"), this);
    Edit48 = new NumericEdit(QStringLiteral("Edit48"), {}, watts);
    Edit48->setFixedWidth(kNumberBoxWidth);
    RadioButton4 = new QRadioButton(QStringLiteral("dBW"), watts);
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    // The two buttons exclude each other because they share the parent `watts`, so checking one is
    // enough to set the pair.
    RadioButton4->setChecked(true);
    RadioButton5 = new QRadioButton(QStringLiteral("dBm"), watts);
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    // Matches the button checked above; the connection below takes care of later changes.
    Edit48->setAccessibleName(QStringLiteral("dBW"));
    // Listening to RadioButton5 alone is enough: it toggles both when dBm is chosen and when it is
    // left for dBW. Only the spoken name changes; the number in the box is not converted.
    connect(RadioButton5, &QRadioButton::toggled, this, [this](bool dBm) {
        Edit48->setAccessibleName(dBm ? QStringLiteral("dBm") : QStringLiteral("dBW"));
    });
    auto* button22 = MakeEqualsButton(QStringLiteral("Button22"), watts);
    Edit51 = new NumericEdit(QStringLiteral("Edit51"), {}, watts);
    Edit51->setFixedWidth(kNumberBoxWidth);
    // Spoken, so the unit's name rather than its symbol.
    Edit51->setAccessibleName(QStringLiteral("Watts"));
    auto* button24 = MakeButton(QStringLiteral("Button24"), QStringLiteral("Clear"), watts);
    auto* units = new QVBoxLayout;
    units->setSpacing(0);
    units->addWidget(RadioButton4);
    units->addWidget(RadioButton5);
    auto* wattsRow = new QHBoxLayout(watts);
    wattsRow->addWidget(Edit48);
    wattsRow->addLayout(units);
    wattsRow->addWidget(button22);
    wattsRow->addWidget(Edit51);
    wattsRow->addWidget(MakeLabel(unit::kWatt, watts));
    wattsRow->addSpacing(12);
    wattsRow->addWidget(button24);
    wattsRow->addStretch();

    Edit52 = new NumericEdit(QStringLiteral("Edit52"), {}, this);
    Edit53 = new NumericEdit(QStringLiteral("Edit53"), {}, this);
    Panel16 = MakeResultPanel(QStringLiteral("Panel16"), this);
    auto* button25 = MakeEqualsButton(QStringLiteral("Button25"), this);
    auto* voltage = RatioGroup(this, QStringLiteral("Voltage"), QStringLiteral("20"),
                               QStringLiteral("Volts Out"), Edit52, QStringLiteral("Volts In"),
                               Edit53, button25, Panel16);
    auto* note = MakeLabel(QStringLiteral("Voltage calculations are correct only if the input and "
                                          "output impedances are the same."),
                           this);
    note->setWordWrap(true);

    auto* page = new QVBoxLayout(this);
    page->addWidget(power);
    page->addWidget(watts);
    page->addWidget(voltage);
    // The reason shares the note's line: the page has no height to spare.
    reason_ = new ReasonLine(this);
    auto* foot = new QHBoxLayout;
    // Equal stretch factors give the note and the reason equal shares of the line.
    foot->addWidget(note, 1);
    foot->addWidget(reason_, 1);
    page->addLayout(foot);
    page->addStretch();

    connect(button23, &QPushButton::clicked, this, &DecibelsPage::Button23Click);
    connect(button25, &QPushButton::clicked, this, &DecibelsPage::Button25Click);
    connect(button22, &QPushButton::clicked, this, &DecibelsPage::Button22Click);
    connect(button24, &QPushButton::clicked, this, &DecibelsPage::Button24Click);
}

// The numerator, power out, comes first; swapping the two texts would invert the ratio and so the
// sign of the gain.
void DecibelsPage::Button23Click() {
    ShowRatio(PowerRatioDb(Edit49->text(), Edit50->text(), locale()), Panel19);
}

void DecibelsPage::Button25Click() {
    ShowRatio(VoltageRatioDb(Edit52->text(), Edit53->text(), locale()), Panel16);
}

// Shows the outcome of either ratio in the panel it belongs to. A failed outcome holds no value,
// so the method must return before `*db` is read; its reason goes to the shared line instead.
void DecibelsPage::ShowRatio(const Outcome<QString>& db, QLabel* panel) {
    if (!db) {
        reason_->refuse({panel}, db.reason());
        return;
    }
    reason_->accept();
    panel->setText(*db);
}

// The third argument is true for dBm and false for dBW, so RadioButton4 need not be asked.
void DecibelsPage::Button22Click() {
    ApplyTwoWay(ConvertDbWatts(Edit48->text(), Edit51->text(), RadioButton5->isChecked(), locale()),
                Edit48, Edit51, this);
}

// Empties both boxes of the middle group, since ConvertDbWatts is given both texts. The ratio
// groups and the radio buttons stay as they are.
void DecibelsPage::Button24Click() {
    Edit48->clear();
    Edit51->clear();
}

}  // namespace dovetone
