/*
 * Ties the map page and the two location pages together: pointer events and button clicks arrive
 * here, the formula functions compute, and the outcome is written back to the pages it concerns.
 * LocationToLocator and LocatorToLocation call each other, and the Caller value both ends that
 * exchange and decides whether the map follows. The view, pointer and reference are kept between
 * handlers, while the text of Label72 doubles as the flag that a reference exists. After a zoom
 * the layer must be resized and the marker placed anew, which ApplyZoom does in that order.
 */
#include "MapController.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "GreatCircles1Page.h"
#include "GreatCircles2Page.h"
#include "QraLocatorPage.h"
#include "formulas/QraPage.h"
#include "widgets/ArtworkView.h"
#include "widgets/HemisphereChoice.h"
#include "widgets/LocatorEdit.h"
#include "widgets/MapInputLayer.h"
#include "widgets/MapLayers.h"
#include "widgets/NumericEdit.h"
#include "widgets/ReasonLine.h"

namespace dovetone {

namespace {

const QString kMapHelp = QStringLiteral(
    "Click on the map to select a reference location, then move the mouse over other "
    "locations.  The distance shown lies on the great circle between the two locations.\n\n"
    "(Hint: When you click on the map, the location will also appear on the \"QRA\" page. It "
    "will also appear on the \"Creat Circles (2)\" page provided \"Save as default location\" is "
    "NOT checked on that page.)\n\nHold down the Right mouse button to drag the map.");

const QString kQraHelp = QStringLiteral(
    "If \"Copy to map\" is checked, the location will be\ndisplayed on the \"Great Circles (1)\" "
    "map\nand will replace any existing reference location.");

}  // namespace

// Keeps plain pointers to the pages and deletes none of them, so they must live as long as the
// handlers can run. showMessage has to hold a callable: both help buttons invoke it without a
// test, and an empty std::function would throw.
MapController::MapController(GreatCircles1Page* circles, GreatCircles2Page* circles2,
                             QraLocatorPage* qras, std::function<void(const QString&)> showMessage,
                             QObject* parent)
    : QObject(parent),
      circles_(circles),
      circles2_(circles2),
      qras_(qras),
      showMessage_(std::move(showMessage)) {
    setObjectName(QStringLiteral("MapController"));
    connect(circles_->Image13, &MapInputLayer::moved, this, &MapController::MoveMouse);
    // Captionless readouts say what they are to a screen reader. Set here,
    // once the window has made them the page's results: a description set
    // earlier would fix how a reader sees them before that.
    circles_->debug->setAccessibleDescription(QStringLiteral("Pointer position"));
    circles_->Label105->setAccessibleDescription(QStringLiteral("Pointer locator"));
    circles_->Label72->setAccessibleDescription(QStringLiteral("Reference longitude"));
    circles_->Label74->setAccessibleDescription(QStringLiteral("Reference latitude"));
    Describe();
    connect(circles_->Image13, &MapInputLayer::pressed, this, &MapController::SetDxDy);
    connect(circles_->Image13, &MapInputLayer::released, this, &MapController::UpMouse);
    connect(circles_->SpeedButton1, &QPushButton::clicked, this,
            [this] { showMessage_(kMapHelp); });
    connect(circles2_->Button10, &QPushButton::clicked, this, &MapController::Button10Click);
    connect(circles2_->Button11, &QPushButton::clicked, this, &MapController::Button11Click);
    connect(circles2_->Button12, &QPushButton::clicked, this, &MapController::Button12Click);
    connect(circles2_->Button15, &QPushButton::clicked, this, &MapController::Button15Click);
    // A user's click only: start-up sets the box from the settings without
    // taking the (still empty) boxes as the default location.
    connect(circles2_->CheckBox1, &QCheckBox::clicked, this, &MapController::CheckBox1Click);
    connect(qras_->Button13, &QPushButton::clicked, this,
            [this] { LocationToLocator(Caller::User); });
    connect(qras_->Button14, &QPushButton::clicked, this,
            [this] { LocatorToLocation(Caller::User); });
    connect(qras_->CheckBox2, &QCheckBox::clicked, this,
            [this] { LocatorToLocation(Caller::User); });
    connect(qras_->SpeedButton2, &QPushButton::clicked, this, [this] { showMessage_(kQraHelp); });
}

// A ticked box means the 1st location is the saved default, so map clicks and conversions must not
// overwrite it.
bool MapController::KeepsDefault() const {
    return circles2_->CheckBox1->isChecked();
}

// Sends zoomLimits as well, so a receiver has to be connected before this runs to learn that both
// directions are open.
void MapController::ResetScale() {
    view_ = MapView{};
    circles_->setLayerSize({view_.width, view_.height});
    emit zoomLimits(true, true);
}

// Moves the view sideways only; the present vertical position is read back and kept.
void MapController::ScrollToStart() {
    circles_->setScrollPosition({kMapStartScrollX, circles_->scrollPosition().y()});
}

void MapController::ApplyStoredLocation() {
    circles2_->Edit26->setText(stored_.LongAD);
    circles2_->Edit27->setText(stored_.LongAM);
    circles2_->Edit28->setText(stored_.LatAD);
    circles2_->Edit29->setText(stored_.LatAM);
    // The choices keep their design values unless the flag says otherwise.
    if (stored_.LogA == 1) circles2_->RG1->setSecond(true);
    if (stored_.LagA == 1) circles2_->RG2->setSecond(true);
}

void MapController::EnableDefaultsIfStored() {
    // The longitude degrees stand for the whole stored location: when that text is empty, the
    // button is left as it is.
    if (!stored_.LongAD.isEmpty()) circles2_->Button12->setEnabled(true);
}

// setChecked does not emit clicked, the signal the constructor connects, so each conversion has to
// be called by hand here.
void MapController::PlaceSavedLocator() {
    // Checking and unchecking "Copy to map" each run the locator conversion;
    // only the checked run puts the marker on the map.
    qras_->CheckBox2->setChecked(true);
    LocatorToLocation(Caller::User);
    qras_->CheckBox2->setChecked(false);
    LocatorToLocation(Caller::User);
}

void MapController::RaiseInputLayer() {
    circles_->Image13->raise();
}

// Refreshes just the two flags; the degree and minute texts in stored_ are left alone.
void MapController::KeepHemispheres() {
    stored_.LogA = circles2_->RG1->isSecond() ? 1 : 0;
    stored_.LagA = circles2_->RG2->isSecond() ? 1 : 0;
}

void MapController::MoveMouse(QPoint at, Qt::MouseButtons buttons,
                              Qt::KeyboardModifiers modifiers) {
    // The comparison is with the right button alone, so left and right held together still count
    // as a plain move and update the readouts.
    if (buttons != Qt::RightButton) {
        pointer_ = PointerPosition(at.x(), at.y(), view_);
        const PointerReadouts r = ReadPointer(pointer_, reference_, ReferenceSet(), QLocale());
        circles_->debug->setText(r.debug);
        // These two values are optional. When one is absent, its label keeps the text it has.
        if (r.Label76) circles_->Label76->setText(*r.Label76);
        if (r.heading) circles_->Heading->setText(*r.heading);
        circles_->Label105->setText(r.Label105);
        pointerRead_ = r;
        Describe();
        return;
    }
    if (modifiers != Qt::NoModifier || !DragScrolls(view_)) return;
    circles_->Image13->setCursor(Qt::PointingHandCursor);
    // Each step starts from the scroll position of the moment, while dragStart_ stays at the point
    // where the right button went down.
    const QPoint now = circles_->scrollPosition();
    const ScrollPosition to =
        DragScroll({now.x(), now.y()}, dragStart_.x(), dragStart_.y(), at.x(), at.y());
    circles_->setScrollPosition({to.x, to.y});
}

void MapController::SetDxDy(Qt::MouseButton button, QPoint at) {
    if (button == Qt::RightButton) dragStart_ = at;
}

// Releasing any button but the right makes that point the new reference; the right one only ends a
// drag. LocatorToLocation works from the locator box, so the box must be filled before the call at
// the end.
void MapController::UpMouse(Qt::MouseButton button, QPoint at) {
    circles_->Image13->setCursor(Qt::CrossCursor);
    if (button == Qt::RightButton) return;
    circles_->Label103->hide();
    pointer_ = PointerPosition(at.x(), at.y(), view_);
    const MapClick click = ClickOnMap(pointer_, QLocale());
    ShowReference(click.reference);
    // Both readouts were measured from the old reference, so they go blank until a pointer move
    // supplies them again.
    circles_->Label76->clear();
    circles_->Heading->clear();
    if (!KeepsDefault()) circles2_->setFirstLocation(click.split);
    qras_->setEnteredLocation(click.split);
    // The square the pointer readout named at this point, not one found again
    // from the boxes' rounded minutes.
    qras_->Reason->accept();
    qras_->Label104->setText(click.locator);
    qras_->locator->setText(click.locator);
    LocatorToLocation(Caller::MapClick);
}

// The label is the only record of this, so clearing Label72 would unset the reference. reference_
// cannot tell by itself, because it holds some point from the start.
bool MapController::ReferenceSet() const {
    return !circles_->Label72->text().isEmpty();
}

void MapController::ShowReference(const ReferenceLabels& labels) {
    reference_ = labels.reference;
    // The labels must be written before ReadPointer runs below, since ReferenceSet looks at
    // Label72. On the first reference the old empty text would make it answer no.
    circles_->Label72->setText(labels.Label72);
    circles_->Label74->setText(labels.Label74);
    // The distance and heading read before were from the old reference.
    if (pointerRead_) *pointerRead_ = ReadPointer(pointer_, reference_, ReferenceSet(), QLocale());
    Describe();
}

// Until a reference is set, reference_ holds just its starting value, so an empty optional is
// passed and no such position is given out for speaking.
void MapController::Describe() {
    std::optional<ReferenceLabels> reference;
    if (ReferenceSet())
        reference = ReferenceLabels{reference_, circles_->Label72->text(), circles_->Label74->text()};
    circles_->Image13->setAccessibleDescription(MapSpokenText(pointerRead_, reference));
}

// A refusal returns before reference_ is assigned, so the earlier reference survives bad input.
void MapController::Button10Click() {
    const auto result =
        CalculateGreatCircles2(circles2_->firstLocation(), circles2_->secondLocation(), QLocale());
    if (!result) {
        circles2_->Reason->refuse({circles2_->Label90, circles2_->Heading}, result.reason());
        return;
    }
    circles2_->Reason->accept();
    circles2_->Label90->setText(result->Label90);
    circles2_->Heading->setText(result->heading);
    reference_ = result->reference;
}

void MapController::Button11Click() {
    circles2_->clearAll();
    circles2_->Reason->clearResults({circles2_->Label90, circles2_->Heading});
}

// Sets both hemisphere choices either way from the flags, whereas ApplyStoredLocation only ever
// switches them to the second option.
void MapController::Button12Click() {
    circles2_->setFirstLocation({stored_.LongAD, stored_.LongAM, stored_.LatAD, stored_.LatAM,
                                 stored_.LogA == 1, stored_.LagA == 1});
}

// Unticking leaves stored_ as it was, so Button12 can still bring the last default back.
void MapController::CheckBox1Click(bool checked) {
    if (!checked) return;
    const LocationBoxes first = circles2_->firstLocation();
    stored_ = {first.lonDegrees, first.lonMinutes,   first.latDegrees,
               first.latMinutes, first.east ? 1 : 0, first.south ? 1 : 0};
    circles2_->Button12->setEnabled(true);
}

void MapController::Button15Click() {
    qras_->setEnteredLocation(circles2_->firstLocation());
    LocationToLocator(Caller::User);
    // The marker position is read after the conversion because LocationToLocator, by way of
    // LocatorToLocation, is what places the marker.
    const QPoint marker = circles_->layers->markerPosition();
    const ScrollPosition to = CopyToMapScroll({marker.x(), marker.y()});
    circles_->setScrollPosition({to.x, to.y});
}

// A click on Button13 makes three conversions: this one as User, LocatorToLocation as
// LocationToLocator, then this one again as LocatorToLocation, where the caller test stops the
// chain. Without that test the two methods would call each other without end.
void MapController::LocationToLocator(Caller caller) {
    const LocationBoxes entered = qras_->enteredLocation();
    const auto locator = LocatorOfLocation(entered, QLocale());
    if (!locator) {
        qras_->Reason->refuse({qras_->Label104}, locator.reason());
        return;
    }
    qras_->Reason->accept();
    qras_->Label104->setText(*locator);
    qras_->locator->setText(*locator);
    if (caller != Caller::LocatorToLocation) LocatorToLocation(Caller::LocationToLocator);
    // The locator run may have rewritten the boxes with whole minutes.
    if (!KeepsDefault()) circles2_->setFirstLocation(qras_->enteredLocation());
}

// Shows the position of the locator, brings the location boxes into line with it, and then may
// move the map. For a User call the map follows only when CheckBox2 is ticked; a map click, a zoom
// or a conversion begun from a location copies regardless.
void MapController::LocatorToLocation(Caller caller) {
    const QString text = qras_->locator->text();
    const auto found = LocationOfLocator(text, QLocale());
    if (!found) {
        // An empty box (a first start) or a zoom with no locator placed
        // simply does nothing.
        if (caller == Caller::User && !text.isEmpty())
            qras_->Reason->refuse({qras_->Label98, qras_->Label99, qras_->Heading},
                                  found.reason());
        return;
    }
    qras_->Reason->accept();
    // From where the reference stood before this conversion moves it; a
    // click's own square is no direction from itself.
    qras_->Heading->setText(caller == Caller::MapClick || caller == Caller::Zoom
                                ? kNoResult
                                : HeadingFromReference(reference_, ReferenceSet(),
                                                       found->position.lon, found->position.lat));
    qras_->Label98->setText(found->Label98);
    qras_->Label99->setText(found->Label99);
    qras_->setEnteredLocation(found->entered);
    // Reads back the boxes just filled and rewrites the locator box. The marker label below
    // therefore takes its text from the box and not from the text read at the top.
    LocationToLocator(Caller::LocatorToLocation);

    const bool copies = qras_->CheckBox2->isChecked() || caller == Caller::LocationToLocator ||
                        caller == Caller::MapClick || caller == Caller::Zoom;
    if (!copies) return;
    const QString label = MarkerLabelText(qras_->locator->text());
    circles_->Label103->setText(label);
    const QPoint now = circles_->scrollPosition();
    // The flag before the locale is true for User and Zoom and false for the other callers that
    // get here. The returned scroll may be empty, and then the view stays where it is.
    const MapCopy copy =
        CopyToMap(found->position, view_, circles_->layers->labelWidth(), {now.x(), now.y()},
                  caller != Caller::LocationToLocator && caller != Caller::MapClick, QLocale());
    if (copy.scroll) circles_->setScrollPosition({copy.scroll->x, copy.scroll->y});
    circles_->placeMarker({copy.marker.left, copy.marker.top}, label,
                          {copy.label.left, copy.label.top});
    ShowReference(copy.reference);
}

// view_ has to change first, because the conversion at the end passes it to CopyToMap to place the
// marker at the new scale.
void MapController::ApplyZoom(const ZoomStep& step) {
    view_ = step.view;
    circles_->setLayerSize({view_.width, view_.height});
    emit zoomLimits(step.zoomInEnabled, step.zoomOutEnabled);
    LocatorToLocation(Caller::Zoom);
}

// With no step returned, the view stays as it is and no zoomLimits signal is sent.
void MapController::ZoomIn1Click() {
    if (const auto step = ZoomIn(view_)) ApplyZoom(*step);
}

void MapController::ZoomOut1Click() {
    if (const auto step = ZoomOut(view_)) ApplyZoom(*step);
}

}  // namespace dovetone
