#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace dovetone {

// The pages' own constants, kept as printed figures users compare against.
inline constexpr float kDegreesToRadians = 0.01745566f;
inline constexpr float kRadiansToDegrees = 57.2881f;
inline constexpr float kMilesPerDegree = 69.06f;
inline constexpr float kKmPerDegree = 111.2f;

// The great-circle arc in radians between two latitudes with the given
// difference of longitude, all in degrees. Rounding can carry the cosine a
// hair past +-1 (the pointer right on the reference); it is clamped, so the
// arc is then 0 or pi rather than no answer.
float GreatCircleArc(float lat1, float lat2, float lonDifference);

// The distance of an arc in statute miles and kilometres, each as Chop(..., 5, 1).
struct DistanceTexts {
    QString miles;
    QString km;
};
DistanceTexts DistanceTextsOfArc(float arc, const QLocale& locale);

// The beam headings from one position to another, in degrees true (0 North,
// 90 East): the short path along the great circle and the long path, its
// opposite. Worked in exact radians, not the distance's printed constants,
// since an antenna is turned by it. Nothing when the two positions coincide
// or are antipodes (every heading is a great circle) or the first is a pole
// (every heading is South or North).
struct BeamHeadings {
    double shortPath = 0;
    double longPath = 0;
};
std::optional<BeamHeadings> BeamHeading(double latFrom, double lonEastFrom, double latTo,
                                        double lonEastTo);

// "57° short path, 237° long path", in whole degrees 0 to 359.
QString BeamHeadingText(const BeamHeadings& headings);

}  // namespace dovetone
