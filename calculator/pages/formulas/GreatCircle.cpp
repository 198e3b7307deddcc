#include "GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Chop.h"

namespace dovetone {

float GreatCircleArc(float lat1, float lat2, float lonDifference) {
    const double k = kDegreesToRadians;
    const double x = std::sin(k * lat1) * std::sin(k * lat2) + std::fabs(std::cos(k * lat1)) *
                                                                   std::fabs(std::cos(k * lat2)) *
                                                                   std::cos(k * lonDifference);
    const double c = std::clamp(x, -1.0, 1.0);
    return static_cast<float>(std::atan2(std::sqrt(1.0 - c * c), c));
}

DistanceTexts DistanceTextsOfArc(float arc, const QLocale& locale) {
    const double degrees = static_cast<double>(arc) * kRadiansToDegrees;
    return {Chop(degrees * kMilesPerDegree, 5, 1, locale),
            Chop(degrees * kKmPerDegree, 5, 1, locale)};
}

std::optional<BeamHeadings> BeamHeading(double latFrom, double lonEastFrom, double latTo,
                                        double lonEastTo) {
    constexpr double k = std::numbers::pi / 180.0;
    const double p1 = latFrom * k;
    const double p2 = latTo * k;
    const double dl = (lonEastTo - lonEastFrom) * k;
    const double y = std::sin(dl) * std::cos(p2);
    const double x = std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl);
    // Both vanish together exactly when no single great circle leads away;
    // within a metre of that (a map position held in single precision
    // against the same place in double) there is no heading worth showing.
    if (std::hypot(x, y) < 1e-7 || std::fabs(latFrom) >= 90.0) return std::nullopt;
    const double heading = std::fmod(std::atan2(y, x) / k + 360.0, 360.0);
    return BeamHeadings{heading, std::fmod(heading + 180.0, 360.0)};
}

QString BeamHeadingText(const BeamHeadings& headings) {
    const auto whole = [](double degrees) {
        return QString::number(static_cast<int>(std::lround(degrees)) % 360);
    };
    return whole(headings.shortPath) + QStringLiteral("\u00b0 short path, ") +
           whole(headings.longPath) + QStringLiteral("\u00b0 long path");
}

}  // namespace dovetone
