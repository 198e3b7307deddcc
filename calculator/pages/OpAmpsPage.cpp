/*
 * Runs a calculator page for three op amp circuits that share one set of boxes and labels. The
 * chosen row of ComboBox1 is the only record of the type: ShowType and Type both derive what they
 * need from it through ChooseOpAmpType. Changing the row resets the results and the refusal before
 * the new type is shown, while the button sends the box texts to CalculateOpAmp and shows its
 * result or the reason for refusing.
 */
#include "OpAmpsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "pages/formulas/Units.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

namespace {

// Shared by the four boxes of this page so that they treat an empty entry alike.
constexpr auto kShowZero = NumericEdit::WhenEmpty::ShowZero;

}  // namespace

OpAmpsPage::OpAmpsPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Opamps"));

    // Row 0 is the type the page starts with, so its picture is used here before the combo box
    // exists.
    picture_ = new ArtworkView(ChooseOpAmpType(0).picture, this);
    picture_->setFixedSize(240, 160);

    auto* typeGroup = MakeGroup(QStringLiteral("Select Op Amp type"), this);
    ComboBox1 = new QComboBox(typeGroup);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setAccessibleName(typeGroup->title());
    // The order is part of the logic: the row number goes straight to ChooseOpAmpType, so moving
    // an entry here would pair its name with another circuit.
    ComboBox1->addItems({QStringLiteral("Inverting"), QStringLiteral("Non-inverting"),
                         QStringLiteral("Differential")});
    (new QVBoxLayout(typeGroup))->addWidget(ComboBox1);

    GroupBox2 =
        MakeGroup(OpAmpInputCaption(OpAmpType::Inverting), this, QStringLiteral("GroupBox2"));
    auto* voltages = new QGridLayout(GroupBox2);
    Edit1 = new NumericEdit(QStringLiteral("Edit1"), QStringLiteral("0"), GroupBox2, kShowZero);
    // The limit counts characters, the decimal point included: "12.34" fits in five and "123.45"
    // does not.
    Edit1->setMaxLength(5);
    Edit2 = new NumericEdit(QStringLiteral("Edit2"), QStringLiteral("0"), GroupBox2, kShowZero);
    Edit2->setMaxLength(5);
    Label2 = AddBoxRow(voltages, 0, QStringLiteral("V in"), Edit1, {}, QStringLiteral("Label2"));
    Label3 = AddBoxRow(voltages, 1, QStringLiteral("V2"), Edit2, {}, QStringLiteral("Label3"));
    voltages->setColumnStretch(2, 1);

    auto* resistors =
        MakeGroup(QStringLiteral("Enter resistor values  [") + unit::kOhm + u']', this);
    auto* resistorGrid = new QGridLayout(resistors);
    Edit3 = new NumericEdit(QStringLiteral("Edit3"), QStringLiteral("0"), resistors, kShowZero);
    Edit3->setMaxLength(8);
    Edit4 = new NumericEdit(QStringLiteral("Edit4"), QStringLiteral("0"), resistors, kShowZero);
    Edit4->setMaxLength(8);
    AddBoxRow(resistorGrid, 0, QStringLiteral("Ra"), Edit3);
    AddBoxRow(resistorGrid, 1, QStringLiteral("Rf"), Edit4);
    resistorGrid->setColumnStretch(2, 1);
    // The boxes of both groups in one column, whichever captions they have.
    int captionWidth = 0;
    // Takes the widest caption in the page's font and gives both grids that minimum. If "V in"
    // measured 24 pixels and the others 16, both caption columns would be at least 24 wide and the
    // boxes would line up. Label2 changes with the type, so its present text alone would not do.
    for (const char* caption : {"V in", "V1", "V2", "Ra", "Rf"})
        captionWidth =
            std::max(captionWidth, fontMetrics().horizontalAdvance(QLatin1String(caption)));
    voltages->setColumnMinimumWidth(0, captionWidth);
    resistorGrid->setColumnMinimumWidth(0, captionWidth);

    auto* calculate = MakeButton(QStringLiteral("Button1"), QStringLiteral("Calculate"), this);

    Label5 = MakeLabel(QStringLiteral("Rb ="), this, QStringLiteral("Label5"));
    Label6 = MakeLabel(QStringLiteral("Rc = "), this, QStringLiteral("Label6"));
    Label7 = MakeLabel(QStringLiteral("V out ="), this, QStringLiteral("Label7"));
    Label8 = MakeLabel(QStringLiteral("V gain ="), this, QStringLiteral("Label8"));
    Label9 = MakeLabel(QStringLiteral("dB gain = "), this, QStringLiteral("Label9"));
    // A long result wraps under the picture rather than widen the page.
    for (QLabel* label : {Label5, Label6, Label7, Label8, Label9}) label->setWordWrap(true);

    auto* left = new QVBoxLayout;
    left->addWidget(MakePicturePanel(picture_, this));
    for (QLabel* label : {Label5, Label6, Label7, Label8, Label9}) left->addWidget(label);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(typeGroup);
    right->addWidget(GroupBox2);
    right->addWidget(resistors);
    right->addWidget(calculate, 0, Qt::AlignHCenter);
    reason_ = new ReasonLine(this);
    right->addWidget(reason_);
    right->addStretch();

    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right, 1);

    // Connected only after the rows are in. Adding the first row to an empty combo box changes its
    // current index, which would otherwise run AmpChange before reason_ and the result labels were
    // created.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &OpAmpsPage::AmpChange);
    connect(calculate, &QPushButton::clicked, this, &OpAmpsPage::Button1Click);
    // A choice sets captions without their trailing blanks ("Rc =" against the
    // start's "Rc = "): the start shows the type without resetting them.
    ShowType();
}

OpAmpType OpAmpsPage::Type() const {
    return ChooseOpAmpType(ComboBox1->currentIndex()).type;
}

// Old figures belong to the previous circuit, so the result captions are reset and a standing
// refusal is dropped along with the change of type.
void OpAmpsPage::AmpChange() {
    ShowResults(OpAmpChoiceCaptions());
    reason_->accept();
    ShowType();
}

void OpAmpsPage::ShowResults(const OpAmpResult& r) {
    Label5->setText(r.Label5);
    Label6->setText(r.Label6);
    Label7->setText(r.Label7);
    Label8->setText(r.Label8);
    Label9->setText(r.Label9);
}

// Sets everything that depends on the type and touches no result text, which lets the constructor
// call it too.
void OpAmpsPage::ShowType() {
    const OpAmpTypeView view = ChooseOpAmpType(ComboBox1->currentIndex());
    Label2->setText(view.Label2);
    // Read back from the label, so the caption has to be set first; the title of GroupBox2 further
    // down follows the same order.
    Edit1->setAccessibleName(Label2->text());
    // The list type is spelled out because labels and an edit box have no single pointer type the
    // compiler could deduce. These four show for the differential circuit only, and the two gain
    // labels for the others only.
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit2, Label5, Label6})
        w->setVisible(view.differential);
    Label8->setVisible(!view.differential);
    Label9->setVisible(!view.differential);
    picture_->setArtwork(view.picture);
    picture_->setAccessibleName(ComboBox1->currentText() + QStringLiteral(" op amp circuit"));
    GroupBox2->setTitle(view.caption);
    GroupBox2->setAccessibleName(GroupBox2->title().trimmed());
}

void OpAmpsPage::Button1Click() {
    // Both voltage texts are passed even while Edit2 is hidden; Type() tells the calculation which
    // circuit they belong to.
    const auto result = CalculateOpAmp(Type(), Edit1->text(), Edit2->text(), Edit3->text(),
                                       Edit4->text(), locale());
    if (!result) {
        // All five labels are handed over, hidden ones included, so this call need not know which
        // type is chosen.
        reason_->refuse({Label5, Label6, Label7, Label8, Label9}, result.reason());
        return;
    }
    reason_->accept();
    ShowResults(*result);
}

}  // namespace dovetone
