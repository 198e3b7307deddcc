#include "AudioFiltersPage.h"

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

// The list, the type and the picture share one order.
const char* const kPictures[] = {"AudioHighPass", "AudioLowPass", "AudioBandPass"};

QString Picture(AudioFilterType type) {
    return QLatin1String(kPictures[static_cast<int>(type)]);
}

}  // namespace

AudioFiltersPage::AudioFiltersPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("audio"));

    picture_ = new ArtworkView(Picture(AudioFilterType::HighPass), this);
    picture_->setFixedSize(244, 160);

    auto* typeGroup = MakeGroup(QStringLiteral("Select filter type"), this);
    ComboBox2 = new QComboBox(typeGroup);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setAccessibleName(typeGroup->title());
    ComboBox2->addItems(
        {QStringLiteral("High pass"), QStringLiteral("Low pass"), QStringLiteral("Band pass")});
    (new QVBoxLayout(typeGroup))->addWidget(ComboBox2);

    auto* values = MakeGroup(QStringLiteral("Enter the required values"), this);
    auto* grid = new QGridLayout(values);
    Edit10 = new NumericEdit(QStringLiteral("Edit10"), QStringLiteral("1"), values);
    Edit10->setMaxLength(5);
    Edit12 = new NumericEdit(QStringLiteral("Edit12"), QStringLiteral("10"), values);
    Edit13 = new NumericEdit(QStringLiteral("Edit13"), QStringLiteral("1"), values);
    Label29 = AddBoxRow(grid, 0, QStringLiteral("Cut-off frequency"), Edit10, unit::kKiloHertz,
                        QStringLiteral("Label29"));
    AddBoxRow(grid, 1, QStringLiteral("Value of C2"), Edit12, unit::kNanoFarad);
    AddBoxRow(grid, 2, QStringLiteral("Voltage gain"), Edit13);
    grid->setColumnStretch(3, 1);

    GB7 = MakeGroup(QStringLiteral("Required bandwidth"), this, QStringLiteral("GB7"));
    auto* bandwidth = new QHBoxLayout(GB7);
    Edit11 = new NumericEdit(QStringLiteral("Edit11"), QStringLiteral("1"), GB7);
    Edit11->setMaxLength(4);
    Edit11->setFixedWidth(kNumberBoxWidth);
    Edit11->setAccessibleName(GB7->title());
    bandwidth->addWidget(Edit11);
    bandwidth->addWidget(MakeLabel(unit::kHertz, GB7));
    bandwidth->addStretch();

    auto* calculate = MakeButton(QStringLiteral("Button4"), QStringLiteral("Calculate"), this);

    Label23 = MakeLabel(QStringLiteral("R1 = "), this, QStringLiteral("Label23"));
    Label24 = MakeLabel(QStringLiteral("R2 ="), this, QStringLiteral("Label24"));
    Label25 = MakeLabel(QStringLiteral("R3 ="), this, QStringLiteral("Label25"));
    Label26 = MakeLabel(QStringLiteral("C1 ="), this, QStringLiteral("Label26"));
    Label27 = MakeLabel(QStringLiteral("C2 = "), this, QStringLiteral("Label27"));
    Label28 = MakeLabel(QStringLiteral("C3 = "), this, QStringLiteral("Label28"));
    Label35 = MakeLabel(QString(), this, QStringLiteral("Label35"));
    // A long result wraps under the picture rather than widen the page.
    for (QLabel* label : {Label23, Label24, Label25, Label26, Label27, Label28, Label35})
        label->setWordWrap(true);

    // Resistors in one column, capacitors in the other, the Q under them.
    auto* results = new QGridLayout;
    results->addWidget(Label23, 0, 0);
    results->addWidget(Label24, 1, 0);
    results->addWidget(Label25, 2, 0);
    results->addWidget(Label26, 0, 1);
    results->addWidget(Label27, 1, 1);
    results->addWidget(Label28, 2, 1);
    results->addWidget(Label35, 3, 0, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(MakePicturePanel(picture_, this));
    left->addLayout(results);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(typeGroup);
    right->addWidget(values);
    right->addWidget(GB7);
    right->addWidget(calculate, 0, Qt::AlignHCenter);
    reason_ = new ReasonLine(this);
    right->addWidget(reason_);
    right->addStretch();

    auto* page = new QHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right, 1);

    connect(ComboBox2, &QComboBox::currentIndexChanged, this, &AudioFiltersPage::AudioBoxChange);
    connect(calculate, &QPushButton::clicked, this, &AudioFiltersPage::Button4Click);
    // The start captions differ from those a choice sets ("R1 = " against "R1 ="),
    // so the start state is set here rather than by a choice.
    GB7->hide();
    picture_->setAccessibleName(ComboBox2->currentText() + QStringLiteral(" filter circuit"));
}

AudioFilterType AudioFiltersPage::Type() const {
    return static_cast<AudioFilterType>(std::clamp(ComboBox2->currentIndex(), 0, 2));
}

void AudioFiltersPage::AudioBoxChange() {
    const AudioFilterType type = Type();
    const AudioFilterChoice choice = ChooseAudioFilter(type);
    picture_->setArtwork(Picture(type));
    picture_->setAccessibleName(ComboBox2->currentText() + QStringLiteral(" filter circuit"));
    Label29->setText(choice.Label29);
    Edit10->setAccessibleName(choice.Label29);
    GB7->setVisible(choice.showBandwidth);
    Show(choice.labels);
    reason_->accept();
}

void AudioFiltersPage::Button4Click() {
    const auto result = CalculateAudioFilter(Type(), Edit10->text(), Edit12->text(),
                                             Edit13->text(), Edit11->text(), locale());
    if (!result) {
        reason_->refuse({Label23, Label24, Label25, Label26, Label27, Label28}, result.reason());
        // The Q line is there for band pass only.
        if (!Label35->text().isEmpty()) Label35->setText(WithoutResult(Label35->text()));
        return;
    }
    reason_->accept();
    Show(*result);
}

void AudioFiltersPage::Show(const AudioFilterLabels& labels) {
    const std::pair<const std::optional<QString>&, QLabel*> targets[] = {
        {labels.Label23, Label23}, {labels.Label24, Label24}, {labels.Label25, Label25},
        {labels.Label26, Label26}, {labels.Label27, Label27}, {labels.Label28, Label28},
        {labels.Label35, Label35}};
    for (const auto& [text, label] : targets)
        if (text) label->setText(*text);
}

}  // namespace dovetone
