#include "HfTrap.h"

#include "Chop.h"
#include "NumberInput.h"
#include "Units.h"

namespace dovetone {

Outcome<HfTrapResult> CalculateHfTrap(const QString& frequencyMHz, const QLocale& locale) {
    const auto f = ReadNumber(frequencyMHz, locale);
    if (!f) return std::nullopt;
    if (!(*f > 0))
        return Outcome<HfTrapResult>::Refused(QStringLiteral("Frequency must be positive"));
    const double c = 1e6 / (*f * 6.284 * 200);
    const double l = 200 / (*f * 6.284);
    if (!AllFinite({c, l})) return std::nullopt;
    // The inductance's unit follows the number without a blank, as it always has.
    return HfTrapResult{QStringLiteral("L = ") + Chop(l, 5, 4, locale) + u' ' + unit::kMicroHenry,
                        QStringLiteral("C = ") + Chop(c, 5, 4, locale) + u' ' + unit::kPicoFarad};
}

}  // namespace dovetone
