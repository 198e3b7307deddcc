#include "Satellites.h"

#include <cmath>

#include "Chop.h"
#include "NumberInput.h"
#include "SinglePrecision.h"
#include "Units.h"

namespace dovetone {

namespace {

// Hz of shift per MHz of carrier per km/s: 10^6 / c, c = 299792.458 km/s.
constexpr double kDopplerHzPerMHzPerKmS = 1e6 / 299792.458;

}  // namespace

Outcome<SatelliteResult> CalculateSatellite(const QString& heightKm, const QLocale& locale) {
    const auto h = ReadNumber(heightKm, locale);
    if (!h) return std::nullopt;
    if (*h < 0)
        return Outcome<SatelliteResult>::Refused(QStringLiteral("Height must not be negative"));
    const float r = static_cast<float>(kEarthRadiusKm + *h);
    const float period = static_cast<float>(std::sqrt(r * 2.508780732563974e-6) * 6.284 * r / 60);
    const float x = kEarthRadiusKm / r;
    // A height refused above keeps the cosine below 1, so there is an angle.
    const float theta =
        static_cast<float>(std::atan2(std::sqrt(1.0 - static_cast<double>(x) * x), x));
    const float thetaDegrees = static_cast<float>(57.2958 * theta);
    const float slant = static_cast<float>(CeilOfSingle(std::tan(theta) * kEarthRadiusKm));
    const float velocity = static_cast<float>(std::sqrt(398600.0 / r));
    const float visibility = static_cast<float>(2.0 * thetaDegrees / 360 * period);
    const double footprintRadius = static_cast<double>(kEarthRadiusKm) * theta;
    if (!AllFinite({r, period, x, theta, slant, velocity, visibility, footprintRadius}))
        return std::nullopt;
    SatelliteResult s;
    s.Label54 = QStringLiteral("Period = ") + Chop(period, 4, 2, locale) + u' ' + unit::kMinute;
    s.Label55 = QStringLiteral("Velocity = ") + Chop(velocity, 4, 2, locale) + u' ' +
                unit::kKiloMetrePerSecond;
    s.Label56 = QStringLiteral("Max. visibility = ") + Chop(visibility, 4, 2, locale) + u' ' +
                unit::kMinute;
    s.Label52 = QStringLiteral("= ") + Chop(slant, 6, 0, locale) + u' ' + unit::kKiloMetre;
    s.Label53 =
        QStringLiteral("= ") + Chop(footprintRadius, 6, 0, locale) + u' ' + unit::kKiloMetre;
    s.velocity = velocity;
    return s;
}

std::optional<QString> CalculateDoppler(const QString& beaconMHz, float velocity,
                                        const QLocale& locale) {
    const auto f = ReadNumber(beaconMHz, locale);
    if (!f) return std::nullopt;
    const double shift = std::fabs(*f * velocity * kDopplerHzPerMHzPerKmS) * 0.001;
    if (!AllFinite({shift})) return std::nullopt;
    return QStringLiteral("\u00b1") + Chop(shift, 6, 3, locale) + u' ' + unit::kKiloHertz;
}

}  // namespace dovetone
