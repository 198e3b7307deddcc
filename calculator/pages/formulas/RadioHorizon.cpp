#include "RadioHorizon.h"

#include <cmath>

#include "Chop.h"
#include "NumberInput.h"
#include "Units.h"

namespace dovetone {

Outcome<QString> CalculateRadioHorizon(const QString& height, bool metres, const QLocale& locale) {
    auto h = ReadNumber(height, locale);
    if (!h) return std::nullopt;
    if (*h < 0) return Outcome<QString>::Refused(QStringLiteral("Height must not be negative"));
    if (metres) *h *= kFeetPerMetre;
    const double miles = std::sqrt(2 * *h);
    if (!AllFinite({miles, miles * kKmPerMile})) return std::nullopt;
    return Chop(miles, 4, 3, locale) + u' ' + unit::kMiles + QStringLiteral(". (") +
           Chop(miles * kKmPerMile, 4, 3, locale) + u' ' + unit::kKiloMetre + QStringLiteral(").");
}

}  // namespace dovetone
