#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "Outcome.h"

namespace dovetone {

inline constexpr float kEarthRadiusKm = 6375.0f;

// "Calculate" of the satellite height: period `Label54`, velocity `Label55`,
// visibility `Label56`, slant range `Label52` and footprint radius `Label53`
// (the ground distance from below the satellite to the edge of its
// footprint, the arc the picture marks) of a circular orbit, and the orbital
// velocity (km/s) kept for the Doppler calculation. Nothing for an
// unreadable height; refused for one below the surface.
struct SatelliteResult {
    QString Label54;
    QString Label55;
    QString Label56;
    QString Label52;
    QString Label53;
    float velocity = 0.0f;
};
Outcome<SatelliteResult> CalculateSatellite(const QString& heightKm, const QLocale& locale);

// "Calculate" of the Doppler group: `Label127`, the largest shift of a
// downlink beacon at the velocity of the latest satellite calculation: the
// whole orbital velocity along the line of sight, f v / c.
std::optional<QString> CalculateDoppler(const QString& beaconMHz, float velocity,
                                        const QLocale& locale);

}  // namespace dovetone
