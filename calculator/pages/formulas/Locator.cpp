#include "Locator.h"

#include <cmath>

namespace dovetone {

namespace {

// Subsquares are 5' of longitude by 2.5' of latitude: 12 and 24 to a degree.
constexpr double kSubsquaresPerDegreeLon = 12.0;
constexpr double kSubsquaresPerDegreeLat = 24.0;

// The number of whole subsquares from the origin to a coordinate. A typed
// position in whole minutes that lies on an edge lands within rounding of a
// whole number (51.5 x 24 is 1236 exactly, 0.1166... x 12 is not); such a
// hair below the edge is the edge itself. No whole-minute position that is
// not on an edge comes closer to one than a fifth of a subsquare.
int SubsquareIndex(double degreesFromOrigin, double perDegree) {
    const double x = degreesFromOrigin * perDegree;
    const double nearest = std::round(x);
    if (std::fabs(x - nearest) < 1e-9 * (1.0 + std::fabs(x))) return static_cast<int>(nearest);
    return static_cast<int>(std::floor(x));
}

QChar Letter(int index) {
    return QLatin1Char(kLocatorAlphabet[index]);
}

int LetterIndex(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? u - u'A' : -1;
}

int Digit(QChar c) {
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

}  // namespace

std::optional<QString> LocatorFromLatLong(double lonEast, double latNorth) {
    if (!(std::fabs(lonEast) <= 180.0) || !(std::fabs(latNorth) <= 90.0)) return std::nullopt;
    // A field is 20 x 10 degrees: 240 subsquares each way; a square 24.
    const int e = SubsquareIndex(lonEast + 180.0, kSubsquaresPerDegreeLon);
    const int n = SubsquareIndex(latNorth + 90.0, kSubsquaresPerDegreeLat);
    QString locator;
    locator += Letter(e / 240);
    locator += Letter(n / 240);
    locator += QChar(u'0' + e / 24 % 10);
    locator += QChar(u'0' + n / 24 % 10);
    locator += Letter(e % 24);
    locator += Letter(n % 24);
    return locator;
}

std::optional<LatLong> LatLongFromLocator(const QString& text) {
    if (text.size() != 4 && text.size() < 6) return std::nullopt;
    const QString c = text.left(6).toUpper();
    const int d3 = Digit(c[2]);
    const int d4 = Digit(c[3]);
    if (d3 < 0 || d4 < 0) return std::nullopt;
    // The centre of a square lies half a square (1 x 0.5 degrees) in; that
    // of a subsquare half a subsquare in from its corner.
    const double lonInSquare =
        c.size() == 4 ? 1.0 : (LetterIndex(c[4]) + 0.5) / kSubsquaresPerDegreeLon;
    const double latInSquare =
        c.size() == 4 ? 0.5 : (LetterIndex(c[5]) + 0.5) / kSubsquaresPerDegreeLat;
    return LatLong{LetterIndex(c[0]) * 20.0 + d3 * 2.0 + lonInSquare - 180.0,
                   LetterIndex(c[1]) * 10.0 + d4 + latInSquare - 90.0};
}

}  // namespace dovetone
