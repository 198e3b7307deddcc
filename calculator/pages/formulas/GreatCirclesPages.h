#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "MapGeometry.h"
#include "Outcome.h"

namespace dovetone {

// A location as a page shows it: degrees and minutes boxes for longitude and
// latitude and the two hemisphere choices (false = "W" / "N").
struct LocationBoxes {
    QString lonDegrees;
    QString lonMinutes;
    QString latDegrees;
    QString latMinutes;
    bool east = false;
    bool south = false;
};

// A typed coordinate: degrees plus minutes / 60, or nothing when either box
// cannot be read. Minutes outside 0 to under 60 are refused with the reason.
Outcome<double> ReadDegreesAndMinutes(const QString& degrees, const QString& minutes,
                                      const QLocale& locale);

// The readouts while the pointer moves over the map: the position `debug`,
// the distance `Label76` and the beam heading from the reference (both only
// once a reference is set) and the locator `Label105`.
struct PointerReadouts {
    QString debug;
    std::optional<QString> Label76;
    std::optional<QString> heading;
    QString Label105;
};
PointerReadouts ReadPointer(MapPoint pointer, MapPoint reference, bool referenceSet,
                            const QLocale& locale);

// The beam headings from the map's reference to a position (East-positive
// longitude), or a dash when no reference is set or no single heading leads
// there.
QString HeadingFromReference(MapPoint reference, bool referenceSet, double lonEast, double lat);

// A new reference: the value kept (hairs from zero made 0) and its labels
// `Label72` (longitude) and `Label74` (latitude).
struct ReferenceLabels {
    MapPoint reference;
    QString Label72;
    QString Label74;
};
ReferenceLabels SetReference(MapPoint point, const QLocale& locale);

// What a screen reader hears of the map, which is only a picture: the
// pointer readouts (none before the pointer first crosses the map) and the
// reference point (none before the first click), as one text.
QString MapSpokenText(const std::optional<PointerReadouts>& pointer,
                      const std::optional<ReferenceLabels>& reference);

// A left click on the map: the reference moves to the pointer, and the
// position split into degrees and minutes goes to the QRA page (and to the
// first location of Great Circles (2) unless its default is kept). The
// locator is the one the pointer readout showed at that point, not one of the
// rounded degrees and minutes.
struct MapClick {
    ReferenceLabels reference;
    LocationBoxes split;
    QString locator;
};
MapClick ClickOnMap(MapPoint pointer, const QLocale& locale);

// "Calculate" of Great Circles (2): `Label90`, the beam heading from the
// first location to the second (a dash when none leads there), and the first
// location, which becomes the map's reference. Nothing for an unreadable box;
// refused for degrees above 180 (longitude) or 90 (latitude), compared with
// their sign, and for minutes outside 0 to under 60.
struct GreatCircles2Result {
    QString Label90;
    QString heading;
    MapPoint reference;
};
Outcome<GreatCircles2Result> CalculateGreatCircles2(const LocationBoxes& first,
                                                          const LocationBoxes& second,
                                                          const QLocale& locale);

}  // namespace dovetone
