#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "GreatCirclesPages.h"
#include "Locator.h"
#include "MapGeometry.h"

namespace dovetone {

// "Calculate" of "Enter location": the locator for `Label104` and the
// locator box. Nothing for an unreadable box; refused for a position beyond
// 180 degrees of longitude or 90 of latitude (either sign) or minutes outside
// 0 to under 60.
Outcome<QString> LocatorOfLocation(const LocationBoxes& entered, const QLocale& locale);

// "Calculate" of "Enter QRA Locator": the centre of the locator's smallest
// square, its texts `Label98` and `Label99`, and the whole degrees and minutes
// it puts into "Enter location" (`Edit34` to `Edit37` and the two choices).
// A four-character locator gives its square's centre. Refused, with the
// reason, for any other length below six or a non-digit in the third or
// fourth place.
struct LocatorLocation {
    LatLong position;
    QString Label98;
    QString Label99;
    LocationBoxes entered;
};
Outcome<LocatorLocation> LocationOfLocator(const QString& locator, const QLocale& locale);

// The marker label's text for the locator box's text.
QString MarkerLabelText(const QString& locatorBox);

// A locator's centre put on the map: the pin, its label (of the given width),
// the new scroll position unless the caller keeps the view where it is, and
// the map's new reference with its labels `Label72` and `Label74`.
struct MapCopy {
    MarkerPlacement marker;
    MarkerPlacement label;
    std::optional<ScrollPosition> scroll;
    ReferenceLabels reference;
};
MapCopy CopyToMap(LatLong position, const MapView& view, int labelWidth, ScrollPosition current,
                  bool scrollToMarker, const QLocale& locale);

}  // namespace dovetone
