#include "Decibels.h"

#include <cmath>

#include "Chop.h"
#include "NumberInput.h"

namespace dovetone {

namespace {

Outcome<QString> RatioDb(const QString& out, const QString& in, double factor,
                         const QLocale& locale) {
    const auto o = ReadNumber(out, locale);
    const auto i = ReadNumber(in, locale);
    if (!o || !i) return std::nullopt;
    // A ratio of zero or less has no logarithm.
    if (!(*i > 0)) return Outcome<QString>::Refused(QStringLiteral("Input must be positive"));
    if (!(*o > 0)) return Outcome<QString>::Refused(QStringLiteral("Output must be positive"));
    const double ratio = *o / *i;
    const double db = factor * std::log10(ratio);
    if (!AllFinite({db})) return std::nullopt;
    return Chop(db, 4, 2, locale);
}

}  // namespace

Outcome<QString> PowerRatioDb(const QString& powerOut, const QString& powerIn,
                              const QLocale& locale) {
    return RatioDb(powerOut, powerIn, 10, locale);
}

Outcome<QString> VoltageRatioDb(const QString& voltsOut, const QString& voltsIn,
                                const QLocale& locale) {
    return RatioDb(voltsOut, voltsIn, 20, locale);
}

std::optional<TwoWayResult> ConvertDbWatts(const QString& decibels, const QString& watts, bool dBm,
                                           const QLocale& locale) {
    const double reference = dBm ? 0.001 : 1.0;
    if (!HoldsText(watts)) {
        const auto db = ReadNumber(decibels, locale);
        if (!db) return std::nullopt;
        const double w = std::pow(10.0, *db * 0.1) * reference;
        if (!AllFinite({w})) return std::nullopt;
        const int decimals = w > 100 ? 0 : (w < 1 ? 4 : 2);
        return TwoWayResult{TwoWayResult::Box::Second, Chop(w, 4, decimals, locale), {}};
    }
    if (!HoldsText(decibels)) {
        const auto w = ReadNumber(watts, locale);
        if (!w || !(*w / reference > 0)) return std::nullopt;
        const double db = 10 * std::log10(*w / reference);
        if (!AllFinite({db})) return std::nullopt;
        return TwoWayResult{TwoWayResult::Box::First, Chop(db, 4, 2, locale), {}};
    }
    return TwoWayResult{TwoWayResult::Box::First, {}, QStringLiteral("One side must be blank.")};
}

}  // namespace dovetone
