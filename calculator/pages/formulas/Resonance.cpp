#include "Resonance.h"

#include <cmath>
#include <numbers>

#include "Chop.h"
#include "NumberInput.h"
#include "Units.h"

namespace dovetone {

ResonanceResult CalculateResonance(const QString& frequency, const QString& inductanceMicroHenry,
                                   const QString& capacitancePicoFarad,
                                   const QString& resistanceOhms, bool megahertz,
                                   const QLocale& locale) {
    constexpr double kPi = std::numbers::pi;
    ResonanceResult r{frequency, inductanceMicroHenry, capacitancePicoFarad, {}, {}, {}, {}, false,
                      {}};
    // Every quantity here is a size: at zero or below the roots and
    // quotients give nothing or a negative part.
    const auto refuse = [&r](const char* what) {
        r.reason = QLatin1String(what) + QStringLiteral(" must be positive");
        return r;
    };
    const double hertzPerUnit = megahertz ? 1e6 : 1000.0;
    const QString& unitText = megahertz ? unit::kMegaHertz : unit::kKiloHertz;
    if (HoldsText(r.Edit38) && HoldsText(r.Edit39) && HoldsText(r.Edit40)) r.Edit38.clear();

    double f = 0;  // Hz
    double l = 0;  // H
    if (!HoldsText(r.Edit38)) {
        const auto ind = ReadNumber(r.Edit39, locale);
        if (!ind) return r;
        const auto cap = ReadNumber(r.Edit40, locale);
        if (!cap) return r;
        if (!(*ind > 0)) return refuse("Inductance");
        if (!(*cap > 0)) return refuse("Capacitance");
        l = *ind / 1e6;
        // The frequency uses 6.284 for two pi, as the page always has.
        f = 1 / (std::sqrt(l * (*cap / 1e12)) * 6.284);
        if (!AllFinite({f})) return r;
        r.Edit38 = Chop(f / hertzPerUnit, 6, 1, locale);
    } else {
        const auto freq = ReadNumber(r.Edit38, locale);
        if (!freq) return r;
        if (!(*freq > 0)) return refuse("Frequency");
        f = *freq * hertzPerUnit;
        if (!HoldsText(r.Edit39)) {
            const auto cap = ReadNumber(r.Edit40, locale);
            if (!cap) return r;
            if (!(*cap > 0)) return refuse("Capacitance");
            l = 1 / (4 * kPi * kPi * f * f * (*cap / 1e12));
            if (!AllFinite({l})) return r;
            r.Edit39 = Chop(l * 1e6, 4, 1, locale);
        } else {
            const auto ind = ReadNumber(r.Edit39, locale);
            if (!ind) return r;
            if (!(*ind > 0)) return refuse("Inductance");
            l = *ind / 1e6;
            const double c = 1 / (4 * kPi * kPi * f * f * l);
            if (!AllFinite({c})) return r;
            r.Edit40 = Chop(c * 1e12, 4, 2, locale);
        }
    }
    const double x = 2 * kPi * f * l;
    if (!AllFinite({x})) return r;
    r.Label116 = QStringLiteral("Reactance = ") + Chop(x, 4, 1, locale) + u' ' + unit::kOhm;
    if (!HoldsText(resistanceOhms)) return r;
    const auto resistance = ReadNumber(resistanceOhms, locale);
    if (resistance && !(*resistance > 0)) return refuse("Resistance");
    r.showGraph = true;
    if (!resistance) return r;
    const double q = x / *resistance;
    const double bandwidth = f / q;
    const double low = f - bandwidth / 2;
    const double high = f + bandwidth / 2;
    if (!AllFinite({q, bandwidth, low, high})) return r;
    r.Label117 = QStringLiteral("No-load Q Factor = ") + Chop(q, 4, 1, locale);
    r.Label118 = QStringLiteral("No-load 3 dB bandwidth = ") +
                 Chop(bandwidth * 0.001, 6, 3, locale) + u' ' + unit::kKiloHertz;
    r.Label119 = QStringLiteral("  ") + Chop(low / hertzPerUnit, 6, 3, locale) +
                 QStringLiteral("   ") + Chop(f / hertzPerUnit, 6, 3, locale) +
                 QStringLiteral("   ") + Chop(high / hertzPerUnit, 6, 3, locale) + u' ' + unitText;
    return r;
}

}  // namespace dovetone
