#include "RadioHorizon.h"

#include <cmath>

#include "Chop.h"
#include "NumberInput.h"

namespace dovetone {

Outcome<QString> CalculateRadioHorizon(const QString& height, bool metres, const QLocale& locale) {
    auto h = ReadNumber(height, locale);
    if (!h) return std::nullopt;
    if (*h < 0) return Outcome<QString>::Refused(QStringLiteral("Height must not be negative"));
    if (metres) *h *= kFeetPerMetre;
    const double miles = std::sqrt(2 * *h);
    if (!AllFinite({miles, miles * kKmPerMile})) return std::nullopt;
    return Chop(miles, 4, 3, locale) + QStringLiteral(" Miles. (") +
           Chop(miles * kKmPerMile, 4, 3, locale) + QStringLiteral(" Km).");
}

}  // namespace dovetone
