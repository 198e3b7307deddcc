#include "QraPage.h"

#include <cmath>

#include "Chop.h"

namespace dovetone {

namespace {

struct WholeDegrees {
    QString degrees;
    QString minutes;
};

// Whole degrees and whole minutes, both truncated.
WholeDegrees SplitWhole(double v, const QLocale& locale) {
    const double degrees = std::trunc(v);
    const double minutes = std::trunc(std::fabs(v - degrees) * 60.0);
    return {Chop(std::fabs(degrees), 5, 1, locale), Chop(minutes, 5, 1, locale)};
}

QString DegreesText(const WholeDegrees& split, const QString& hemisphere) {
    return split.degrees + QStringLiteral(" degrees, ") + split.minutes +
           QStringLiteral(" minutes ") + hemisphere;
}

}  // namespace

Outcome<QString> LocatorOfLocation(const LocationBoxes& entered, const QLocale& locale) {
    using R = Outcome<QString>;
    const auto lonTyped = ReadDegreesAndMinutes(entered.lonDegrees, entered.lonMinutes, locale);
    const auto latTyped = ReadDegreesAndMinutes(entered.latDegrees, entered.latMinutes, locale);
    if (!lonTyped) return R::Refused(lonTyped.reason());
    if (!latTyped) return R::Refused(latTyped.reason());
    double lon = *lonTyped;
    double lat = *latTyped;
    if (std::fabs(lon) > 180) return R::Refused(QStringLiteral("Longitude must be at most 180\u00b0"));
    if (std::fabs(lat) > 90) return R::Refused(QStringLiteral("Latitude must be at most 90\u00b0"));
    if (!entered.east) lon = -lon;
    if (entered.south) lat = -lat;
    const auto locator = LocatorFromLatLong(lon, lat);
    if (!locator) return std::nullopt;
    return *locator;
}

Outcome<LocatorLocation> LocationOfLocator(const QString& locator, const QLocale& locale) {
    const auto position = LatLongFromLocator(locator);
    if (!position)
        return Outcome<LocatorLocation>::Refused(
            QStringLiteral("A locator has 4 or 6 characters: letters, digits, letters"));
    LocatorLocation r;
    r.position = *position;
    const WholeDegrees lon = SplitWhole(position->lon, locale);
    const WholeDegrees lat = SplitWhole(position->lat, locale);
    const bool east = position->lon >= 0;
    const bool north = position->lat >= 0;
    r.Label98 = DegreesText(lon, east ? QStringLiteral(" East") : QStringLiteral(" West"));
    r.Label99 = DegreesText(lat, north ? QStringLiteral(" North") : QStringLiteral(" South"));
    r.entered = {lon.degrees, lon.minutes, lat.degrees, lat.minutes, east, !north};
    return r;
}

QString MarkerLabelText(const QString& locatorBox) {
    return QStringLiteral(" ") + locatorBox + QStringLiteral(" ");
}

MapCopy CopyToMap(LatLong position, const MapView& view, int labelWidth, ScrollPosition current,
                  bool scrollToMarker, const QLocale& locale) {
    MapCopy copy;
    copy.marker = PlaceMarker(static_cast<float>(position.lon), static_cast<float>(position.lat), view);
    if (scrollToMarker) copy.scroll = ScrollToMarker(copy.marker, view);
    copy.label = PlaceMarkerLabel(copy.marker, labelWidth, copy.scroll.value_or(current));
    copy.reference =
        SetReference({static_cast<float>(-position.lon), static_cast<float>(position.lat)}, locale);
    return copy;
}

}  // namespace dovetone
