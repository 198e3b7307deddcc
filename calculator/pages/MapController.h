#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "formulas/GreatCirclesPages.h"
#include "formulas/MapGeometry.h"

namespace dovetone {

class GreatCircles1Page;
class GreatCircles2Page;
class QraLocatorPage;

// The stored default location of Great Circles (2), as the settings keep it.
struct StoredLocation {
    QString LongAD;
    QString LongAM;
    QString LatAD;
    QString LatAM;
    int LogA = 0;  // 1 when the longitude is East
    int LagA = 0;  // 1 when the latitude is South
};

// The map and the two location pages work as one: a click on the map fills
// the other pages, and either page can move the map's reference. This object
// holds what they share (zoom, scale, pointer, reference, stored location)
// and runs their handlers. The window owns it.
class MapController : public QObject {
    Q_OBJECT
public:
    MapController(GreatCircles1Page* circles, GreatCircles2Page* circles2, QraLocatorPage* qras,
                  std::function<void(const QString&)> showMessage, QObject* parent = nullptr);

    const MapView& view() const { return view_; }
    MapPoint reference() const { return reference_; }
    StoredLocation& stored() { return stored_; }

    // Start-up: the scale and zoom level of a fresh start, and the first view.
    void ResetScale();
    void ScrollToStart();
    // The stored location into the 1st location (its choices only when set).
    void ApplyStoredLocation();
    void EnableDefaultsIfStored();
    // The saved locator onto the map, as "Copy to map" would put it.
    void PlaceSavedLocator();
    void RaiseInputLayer();
    // Close: the 1st location's choices become the stored flags.
    void KeepHemispheres();

    void ZoomIn1Click();
    void ZoomOut1Click();

signals:
    void zoomLimits(bool zoomInEnabled, bool zoomOutEnabled);

private:
    // Who asked for a conversion: it decides what else runs.
    enum class Caller { User, MapClick, LocationToLocator, LocatorToLocation, Zoom };

    void MoveMouse(QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void SetDxDy(Qt::MouseButton button, QPoint at);
    void UpMouse(Qt::MouseButton button, QPoint at);
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void CheckBox1Click(bool checked);
    void Button15Click();
    void LocationToLocator(Caller caller);  // "Calculate" of "Enter location"
    bool ReferenceSet() const;
    void LocatorToLocation(Caller caller);  // "Calculate" of "Enter QRA Locator"
    void ShowReference(const ReferenceLabels& labels);
    void ApplyZoom(const ZoomStep& step);
    bool KeepsDefault() const;
    // The map's text for screen readers, after any readout or the reference changed.
    void Describe();

    GreatCircles1Page* circles_;
    GreatCircles2Page* circles2_;
    QraLocatorPage* qras_;
    std::function<void(const QString&)> showMessage_;
    MapView view_;
    MapPoint pointer_;
    std::optional<PointerReadouts> pointerRead_;  // none before the pointer crossed the map
    MapPoint reference_;
    QPoint dragStart_;
    StoredLocation stored_;
};

}  // namespace dovetone
