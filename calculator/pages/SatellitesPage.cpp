/*
 * Lays out a two-stage satellite calculator. The first stage turns the height into texts for the
 * page and for two labels lying over the globe picture, and stores the orbital velocity. The
 * second stage combines that stored velocity with a beacon frequency to give the Doppler shift.
 * Its controls are enabled only after the first stage succeeds and disabled again when it is
 * refused, which keeps the order of the two. An event filter refits picture and labels whenever
 * the globe widget is resized.
 */
#include "SatellitesPage.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/formulas/Satellites.h"
#include "pages/formulas/Units.h"
#include "pages/widgets/ArtworkView.h"
#include "pages/widgets/NumericEdit.h"
#include "pages/widgets/PageLook.h"
#include "pages/widgets/PageParts.h"
#include "pages/widgets/ReasonLine.h"

namespace dovetone {

namespace {

// Where the labels go while the picture has no anchors, in its own units.
const QRectF kSlantFallback(150, 40, 60, 14);
const QRectF kRangeFallback(150, 170, 60, 14);

// Uses the rectangle of the named picture element if there is one. Otherwise the fallback is
// mapped from the picture's own units, since the caller needs a position it can use for a label in
// the globe widget.
QRectF AnchorOf(const ArtworkView* picture, const QString& id, const QRectF& fallback) {
    return picture->elementRect(id).value_or(picture->mapFromPicture(fallback));
}

}  // namespace

SatellitesPage::SatellitesPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sats"));

    globe_ = new QWidget(this);
    picture_ = new ArtworkView(QStringLiteral("SatelliteGlobe"), globe_);
    picture_->setObjectName(QStringLiteral("Image9"));
    picture_->setAccessibleName(QStringLiteral("Satellite above the globe"));
    slant_ = MakeLabel({}, globe_, QStringLiteral("Label52"));
    range_ = MakeLabel({}, globe_, QStringLiteral("Label53"));
    // Picture and labels must exist by now, because the filter moves all of them on a resize.
    globe_->installEventFilter(this);
    QWidget* panel = MakePicturePanel(globe_, this);
    panel->setFixedSize(236, 216);

    auto* heightBox = MakeGroup(QStringLiteral("Height of satellite"), this);
    height_ = new NumericEdit(QStringLiteral("Edit19"), QStringLiteral("300"), heightBox,
                              NumericEdit::WhenEmpty::ShowZero);
    height_->setAccessibleName(heightBox->title());
    auto* heightRow = new QHBoxLayout(heightBox);
    heightRow->addWidget(height_);
    heightRow->addWidget(MakeLabel(unit::kKiloMetre, heightBox));

    auto* calculate = MakeButton(QStringLiteral("Button7"), QStringLiteral("Calculate"), this);
    // The three result labels start as bare captions. Their text is later replaced whole, caption
    // included, unlike shift_, whose caption is a separate label.
    period_ = MakeLabel(QStringLiteral("Period ="), this, QStringLiteral("Label54"));
    velocity_ = MakeLabel(QStringLiteral("Velocity = "), this, QStringLiteral("Label55"));
    visibility_ = MakeLabel(QStringLiteral("Max. visibility ="), this, QStringLiteral("Label56"));

    auto* dopplerBox = MakeGroup(QStringLiteral("Doppler Shift"), this);
    dopplerBox->setObjectName(QStringLiteral("GroupBox12"));
    beacon_ = new NumericEdit(QStringLiteral("Edit47"), {}, dopplerBox);
    doppler_ = MakeButton(QStringLiteral("Button21"), QStringLiteral("Calculate"), dopplerBox);
    auto* dopplerGrid = new QGridLayout(dopplerBox);
    dopplerGrid->addWidget(MakeLabel(QStringLiteral("Downlink beacon frequency"), dopplerBox), 0, 0,
                           1, 3);
    beacon_->setAccessibleName(QStringLiteral("Downlink beacon frequency"));
    dopplerGrid->addWidget(beacon_, 1, 0);
    dopplerGrid->addWidget(MakeLabel(unit::kMegaHertz, dopplerBox), 1, 1);
    dopplerGrid->addWidget(doppler_, 1, 2);
    // Closed until a satellite has been calculated, as orbitalVelocity_ is still zero. The
    // background is switched along with the enabled state here and in Button7Click, so change the
    // two together.
    beacon_->setEnabled(false);
    SetButtonFaceBackground(beacon_, true);
    doppler_->setEnabled(false);

    shift_ = MakeLabel({}, this, QStringLiteral("Label127"));
    auto* shiftRow = new QHBoxLayout;
    shiftRow->addWidget(
        MakeLabel(QStringLiteral("Max Doppler Shift ="), this, QStringLiteral("Label126")));
    shiftRow->addWidget(shift_, 1);

    auto* heightRowAndButton = new QHBoxLayout;
    heightRowAndButton->addWidget(heightBox, 1);
    heightRowAndButton->addWidget(calculate, 0, Qt::AlignBottom);

    auto* controls = new QVBoxLayout;
    auto* title = MakeLabel(QStringLiteral("Circular Orbit Satellites"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    controls->addWidget(title, 0, Qt::AlignHCenter);
    controls->addLayout(heightRowAndButton);
    controls->addWidget(period_);
    controls->addWidget(velocity_);
    controls->addWidget(visibility_);
    controls->addWidget(dopplerBox);
    controls->addLayout(shiftRow);
    reason_ = new ReasonLine(this);
    controls->addWidget(reason_);
    controls->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(panel, 0, Qt::AlignTop);
    layout->addLayout(controls, 1);

    connect(calculate, &QPushButton::clicked, this, &SatellitesPage::Button7Click);
    connect(doppler_, &QPushButton::clicked, this, &SatellitesPage::Button21Click);
}

// The picture is resized before the labels are placed, because their anchors are looked up in the
// picture at its new size. The event still goes on to the globe widget.
bool SatellitesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == globe_ && event->type() == QEvent::Resize) {
        picture_->setGeometry(globe_->rect());
        placeGlobeLabels();
    }
    return QWidget::eventFilter(watched, event);
}

// Each label runs from its anchor to the right edge of the globe, which leaves room for a longer
// text without another placement. If the slant fallback mapped one to one onto a globe 236 wide,
// its centre would be at y 47, so a label 16 high would go to x 150, y 39 and be 86 wide. An
// anchor beyond the right edge gives width 0 rather than a negative one.
void SatellitesPage::placeGlobeLabels() {
    const auto place = [this](QLabel* label, const QString& anchor, const QRectF& fallback) {
        const QRectF at = AnchorOf(picture_, anchor, fallback);
        const int height = label->sizeHint().height();
        // The label's left edge sits on the anchor, centred on it vertically.
        label->setGeometry(qRound(at.left()), qRound(at.center().y() - height / 2.0),
                           std::max(0, globe_->width() - qRound(at.left())), height);
    };
    place(slant_, QStringLiteral("anchor-slant"), kSlantFallback);
    place(range_, QStringLiteral("anchor-range"), kRangeFallback);
}

// Runs the first stage and decides whether the second is open. A refusal covers the labels of both
// stages and closes the beacon controls; a success fills the first stage's labels and opens them.
// The beacon text itself is not touched either way.
void SatellitesPage::Button7Click() {
    const auto result = CalculateSatellite(height_->text(), locale());
    if (!result) {
        // Without a satellite there is no velocity for a Doppler shift either.
        reason_->refuse({period_, velocity_, visibility_, slant_, range_, shift_}, result.reason());
        beacon_->setEnabled(false);
        SetButtonFaceBackground(beacon_, true);
        doppler_->setEnabled(false);
        return;
    }
    reason_->accept();
    period_->setText(result->Label54);
    velocity_->setText(result->Label55);
    visibility_->setText(result->Label56);
    slant_->setText(result->Label52);
    range_->setText(result->Label53);
    // Button21Click reads this value later instead of the height box, so editing the height
    // changes no Doppler result until this stage is run again.
    orbitalVelocity_ = result->velocity;
    beacon_->setEnabled(true);
    SetButtonFaceBackground(beacon_, false);
    doppler_->setEnabled(true);
}

void SatellitesPage::Button21Click() {
    const auto result = CalculateDoppler(beacon_->text(), orbitalVelocity_, locale());
    if (!result) {
        // Only the shift is refused, with no reason text, so the satellite results from the first
        // stage stay on show.
        reason_->refuse({shift_}, {});
        return;
    }
    reason_->accept();
    shift_->setText(*result);
}

}  // namespace dovetone
