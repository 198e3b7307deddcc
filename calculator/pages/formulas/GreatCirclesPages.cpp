#include "GreatCirclesPages.h"

#include <QStringList>
#include <cmath>
#include <tuple>

#include "Chop.h"
#include "GreatCircle.h"
#include "Locator.h"
#include "NumberInput.h"
#include "Units.h"

namespace dovetone {

namespace {

QString EastWest(float west) {
    return west < 0 ? QStringLiteral(" E") : QStringLiteral(" W");
}
QString NorthSouth(float lat) {
    return lat < 0 ? QStringLiteral(" S") : QStringLiteral(" N");
}

QString DistanceText(float arc, const QLocale& locale) {
    const DistanceTexts d = DistanceTextsOfArc(arc, locale);
    return d.miles + u' ' + unit::kMiles + QStringLiteral(".  (") + d.km + u' ' + unit::kKiloMetre +
           u')';
}

// Degrees and minutes of one coordinate for the boxes of a location.
std::pair<QString, QString> SplitDegrees(float v, const QLocale& locale) {
    const QString degrees = Chop(std::fabs(std::trunc(v)), 3, 1, locale);
    const double shown = ReadNumber(degrees, locale).value_or(0.0);
    const QString minutes = Chop((std::fabs(v - 0.01) - shown) * 60.0, 3, 1, locale);
    return {degrees, minutes};
}

// Degrees plus minutes of a typed coordinate, negated for the other
// hemisphere. Refused when unreadable or above the limit; the limit is
// compared with the typed sign, so -190 passes.
Outcome<double> SignedDegrees(const QString& degrees, const QString& minutes, double limit,
                              const QString& what, bool negate, const QLocale& locale) {
    const auto v = ReadDegreesAndMinutes(degrees, minutes, locale);
    if (!v) return v;
    if (*v > limit)
        return Outcome<double>::Refused(what + QStringLiteral(" must be at most ") +
                                        ShortForm(limit, locale) + QStringLiteral("\u00b0"));
    return negate ? -*v : *v;
}

}  // namespace

Outcome<double> ReadDegreesAndMinutes(const QString& degrees, const QString& minutes,
                                      const QLocale& locale) {
    const auto d = ReadNumber(degrees, locale);
    const auto m = ReadNumber(minutes, locale);
    if (!d || !m) return std::nullopt;
    if (!(*m >= 0 && *m < 60))
        return Outcome<double>::Refused(QStringLiteral("Minutes must be from 0 to under 60"));
    return *d + *m / 60.0;
}

PointerReadouts ReadPointer(MapPoint pointer, MapPoint reference, bool referenceSet,
                            const QLocale& locale) {
    PointerReadouts r;
    const QString lon = Chop(std::fabs(pointer.west), 6, 5, locale).left(5);
    const QString lat = Chop(std::fabs(pointer.lat), 6, 5, locale).left(5);
    r.debug = QStringLiteral("  ") + lon + EastWest(pointer.west) + QStringLiteral("    ") + lat +
              NorthSouth(pointer.lat);
    if (referenceSet) {
        const float arc =
            GreatCircleArc(reference.lat, pointer.lat, std::fabs(reference.west - pointer.west));
        r.Label76 = DistanceText(arc, locale);
        r.heading = HeadingFromReference(reference, true, -pointer.west, pointer.lat);
    }
    r.Label105 =
        QStringLiteral("   ") + LocatorFromLatLong(-pointer.west, pointer.lat).value_or(QString());
    return r;
}

QString HeadingFromReference(MapPoint reference, bool referenceSet, double lonEast, double lat) {
    if (!referenceSet) return kNoResult;
    const auto headings = BeamHeading(reference.lat, -reference.west, lat, lonEast);
    return headings ? BeamHeadingText(*headings) : kNoResult;
}

ReferenceLabels SetReference(MapPoint point, const QLocale& locale) {
    const QString ew = EastWest(point.west);
    const QString ns = NorthSouth(point.lat);
    if (std::fabs(point.west) < 0.001f) point.west = 0.0f;
    if (std::fabs(point.lat) < 0.001f) point.lat = 0.0f;
    return {point, Chop(std::fabs(point.west), 4, 1, locale) + ew,
            Chop(std::fabs(point.lat), 4, 1, locale) + ns};
}

QString MapSpokenText(const std::optional<PointerReadouts>& pointer,
                      const std::optional<ReferenceLabels>& reference) {
    QStringList said;
    if (pointer) {
        said << QStringLiteral("Pointer at %1, locator %2.")
                    .arg(pointer->debug.simplified(), pointer->Label105.trimmed());
    } else {
        said << QStringLiteral("Pointer not over the map.");
    }
    if (reference) {
        said << QStringLiteral("Reference point %1 %2.").arg(reference->Label72, reference->Label74);
        // The readouts end their sentences themselves ("0.0 miles.  (0.0 km)").
        if (pointer && pointer->Label76)
            said << QStringLiteral("Distance %1.")
                        .arg(pointer->Label76->simplified().replace(QStringLiteral(". ("),
                                                                    QStringLiteral(" (")));
        if (pointer && pointer->heading && *pointer->heading != kNoResult)
            said << QStringLiteral("Beam heading %1.").arg(*pointer->heading);
    } else {
        said << QStringLiteral("No reference point: a click on the map sets it.");
    }
    return said.join(QLatin1Char(' '));
}

MapClick ClickOnMap(MapPoint pointer, const QLocale& locale) {
    MapClick click;
    click.reference = SetReference(pointer, locale);
    const MapPoint r = click.reference.reference;
    std::tie(click.split.lonDegrees, click.split.lonMinutes) = SplitDegrees(r.west, locale);
    std::tie(click.split.latDegrees, click.split.latMinutes) = SplitDegrees(r.lat, locale);
    click.split.east = r.west < 0;
    click.split.south = r.lat < 0;
    click.locator = LocatorFromLatLong(-pointer.west, pointer.lat).value_or(QString());
    return click;
}

Outcome<GreatCircles2Result> CalculateGreatCircles2(const LocationBoxes& first,
                                                    const LocationBoxes& second,
                                                    const QLocale& locale) {
    const QString longitude = QStringLiteral("Longitude");
    const QString latitude = QStringLiteral("Latitude");
    const Outcome<double> coordinates[] = {
        SignedDegrees(first.lonDegrees, first.lonMinutes, 180, longitude, first.east, locale),
        SignedDegrees(second.lonDegrees, second.lonMinutes, 180, longitude, second.east, locale),
        SignedDegrees(first.latDegrees, first.latMinutes, 90, latitude, first.south, locale),
        SignedDegrees(second.latDegrees, second.latMinutes, 90, latitude, second.south, locale)};
    for (const auto& c : coordinates)
        if (!c) return Outcome<GreatCircles2Result>::Refused(c.reason());
    const double long1 = *coordinates[0];  // West-positive, as the map holds it
    const double long2 = *coordinates[1];
    const double lat1 = *coordinates[2];
    const double lat2 = *coordinates[3];
    const float arc = GreatCircleArc(static_cast<float>(lat1), static_cast<float>(lat2),
                                     static_cast<float>(std::fabs(long1 - long2)));
    if (!AllFinite({arc})) return std::nullopt;
    const auto headings = BeamHeading(lat1, -long1, lat2, -long2);
    return GreatCircles2Result{
        QStringLiteral("Distance between locations = ") + DistanceText(arc, locale),
        headings ? BeamHeadingText(*headings) : kNoResult,
        {static_cast<float>(long1), static_cast<float>(lat1)}};
}

}  // namespace dovetone
