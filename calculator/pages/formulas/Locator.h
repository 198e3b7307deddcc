#pragma once

#include <QString>
#include <optional>

namespace dovetone {

// Letter n of a locator is the (n+1)-th character of this alphabet.
inline constexpr char kLocatorAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Position on the earth in degrees, longitude East-positive.
struct LatLong {
    double lon = 0.0;
    double lat = 0.0;
};

// The six-character QRA (Maidenhead) locator of a position: field letters,
// square digits, subsquare letters, all upper case. A position exactly on a
// subsquare's edge belongs to the square above and to the right of it, as
// the locator system defines: 51 deg 30' N is the bottom edge of IO91xM, not
// in IO91xL. A longitude of exactly +180 or a latitude of exactly +90 gives
// the field letter "S". Positions beyond +-180 degrees of longitude or +-90
// of latitude have no locator.
std::optional<QString> LocatorFromLatLong(double lonEast, double latNorth);

// The centre of the smallest square a locator names: the subsquare of a
// six-character locator, the square of a four-character one (its first four
// characters, taken in upper case; further characters are ignored beyond
// six). A character that is no letter counts as letter -1, as the page always
// did; a non-digit in the third or fourth place, or a length other than four
// or at least six, gives nothing.
std::optional<LatLong> LatLongFromLocator(const QString& text);

}  // namespace dovetone
