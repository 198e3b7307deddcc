#include "HfFilter.h"

#include <cmath>

#include "Chop.h"
#include "NumberInput.h"
#include "SinglePrecision.h"
#include "Units.h"

namespace dovetone {

namespace {

// Inductance in µH rounded up to two decimals (four below 1 µH).
float RoundedInductance(double microHenry) {
    const float l = static_cast<float>(microHenry);
    const float scale = l < 1 ? 10000.0f : 100.0f;
    return static_cast<float>(CeilOfSingle(static_cast<double>(l) * scale + 0.5) / scale);
}

}  // namespace

Outcome<HfFilterDesign> DesignHfFilter(double frequencyMHz, double rIn, double rOut, double q,
                                       const QLocale& locale) {
    using R = Outcome<HfFilterDesign>;
    if (!(frequencyMHz > 0)) return R::Refused(QStringLiteral("Frequency must be positive"));
    if (!(rIn > 0) || !(rOut > 0))
        return R::Refused(QStringLiteral("Resistances must be positive"));
    const float qq = static_cast<float>(std::trunc(q));
    if (!(qq >= 1)) return R::Refused(QStringLiteral("Q must be 1 or more"));
    const float fin = static_cast<float>(rIn);
    const float fout = static_cast<float>(rOut);
    const float w = static_cast<float>(6.284 * frequencyMHz);
    const double ratio = static_cast<double>(fout) / fin;
    const double q2 = static_cast<double>(qq) * qq;
    if (ratio >= q2 + 1)
        return R::Refused(QStringLiteral("Output resistance must be less than ") +
                          ShortForm((q2 + 1) * fin, locale) + u' ' + unit::kOhm +
                          QStringLiteral(" at Q ") + ShortForm(qq, locale));
    // Both sections load the middle node with R out at the chosen Q, so each
    // puts a capacitor of reactance R out / Q there.
    const float xMiddle = fout / qq;
    const float x1 = static_cast<float>(fin * std::sqrt(ratio / (q2 + 1 - ratio)));
    const float xla = static_cast<float>(
        (qq * static_cast<double>(fout) + fin * static_cast<double>(fout) / x1) / (q2 + 1));
    const float xlb = static_cast<float>(2 * qq * static_cast<double>(fout) / (q2 + 1));
    const auto picofarads = [w](float reactance) {
        return 1e6 / (static_cast<double>(w) * reactance);
    };
    HfFilterDesign d;
    d.la = static_cast<double>(xla) / w;
    d.lb = static_cast<double>(xlb) / w;
    d.ca = picofarads(x1);
    d.cc = picofarads(xMiddle);
    d.cb = 2 * d.cc;
    if (!AllFinite({d.la, d.lb, d.ca, d.cb, d.cc})) return std::nullopt;
    return d;
}

Outcome<HfFilterResult> CalculateHfFilter(const QString& frequencyMHz, const QString& rIn,
                                          const QString& rOut, const QString& q,
                                          const QLocale& locale) {
    const auto f = ReadNumber(frequencyMHz, locale);
    const auto rin = ReadNumber(rIn, locale);
    const auto rout = ReadNumber(rOut, locale);
    const auto typedQ = ReadNumber(q, locale);
    if (!f || !rin || !rout || !typedQ) return std::nullopt;
    const auto d = DesignHfFilter(*f, *rin, *rout, *typedQ, locale);
    if (!d) return Outcome<HfFilterResult>::Refused(d.reason());
    // Each of Cb's two capacitors is rounded up on its own.
    const double cc = CeilOfSingle(d->cc);
    return HfFilterResult{
        QStringLiteral("La = ") + Chop(RoundedInductance(d->la), 7, 2, locale) + u' ' +
            unit::kMicroHenry,
        QStringLiteral("Lb = ") + Chop(RoundedInductance(d->lb), 7, 2, locale) + u' ' +
            unit::kMicroHenry,
        QStringLiteral("Ca = ") + ShortForm(CeilOfSingle(d->ca), locale) + u' ' + unit::kPicoFarad,
        QStringLiteral("Cb = ") + ShortForm(2 * cc, locale) + u' ' + unit::kPicoFarad,
        QStringLiteral("Cc = ") + ShortForm(cc, locale) + u' ' + unit::kPicoFarad};
}

}  // namespace dovetone
