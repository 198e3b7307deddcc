#include "AudioFilters.h"

#include <cmath>

#include "Chop.h"
#include "NumberInput.h"
#include "SinglePrecision.h"
#include "Units.h"

namespace dovetone {

namespace {

constexpr float kDamping = 1.4f;

// A quotient in single precision; nothing where the page would fail.
std::optional<float> Divide(double numerator, double denominator) {
    if (denominator == 0) return std::nullopt;
    const float q = static_cast<float>(numerator / denominator);
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

QString Nano(double value, const QLocale& locale) {
    return ShortForm(value, locale) + u' ' + unit::kNanoFarad;
}

bool HighPass(float w, float c, float g, const QLocale& locale, AudioFilterLabels& out) {
    const auto r1 = Divide(2.0 * g + 1, static_cast<double>(kDamping) * w * c);
    if (!r1) return false;
    out.Label23 = QStringLiteral("R1 = ") + ShortForm(CeilOfSingle(*r1 * 0.001), locale) + u' ' +
                  unit::kKiloOhm;
    if (g == 0) return false;
    const auto r2Exact = Divide(kDamping, static_cast<double>(w) * c * (1.0 / g + 2));
    if (!r2Exact) return false;
    float r2 = static_cast<float>(CeilOfSingle(*r2Exact));
    const QString* r2Unit = &unit::kOhm;
    if (r2 > 1000) {
        r2 = static_cast<float>(r2 * 0.001);
        r2Unit = &unit::kKiloOhm;
    }
    out.Label24 = QStringLiteral("R2 = ") + Chop(r2, 5, 2, locale) + u' ' + *r2Unit;
    out.Label25 = QString();
    const auto c1 = Divide(c, g);
    if (!c1) return false;
    out.Label26 = QStringLiteral("C1 = ") + Nano(CeilOfSingle(*c1 * 1e9), locale);
    out.Label27 = QStringLiteral("C2 = ") + Nano(CeilOfSingle(c * 1e9), locale);
    out.Label28 = QStringLiteral("C3 = ") + Nano(CeilOfSingle(c * 1e9), locale);
    return true;
}

bool LowPass(float w, float c, float g, const QLocale& locale, AudioFilterLabels& out) {
    const double alpha = kDamping;
    const float c1 = static_cast<float>(CeilOfSingle(c / (alpha * alpha) * 4 * (g + 1.0) * 1e9));
    if (!std::isfinite(c1)) return false;
    out.Label26 = QStringLiteral("C1 = ") + Nano(c1, locale);
    const auto r2 = Divide(alpha, 2.0 * w * c);
    if (!r2) return false;
    const auto r1 = Divide(*r2, g);
    const auto r3 = Divide(*r2, g + 1.0);
    if (!r1 || !r3) return false;
    out.Label23 = QStringLiteral("R1 = ") + Chop(*r1, 5, 2, locale) + u' ' + unit::kOhm;
    out.Label24 = QStringLiteral("R2 = ") + Chop(*r2 * 0.001, 4, 2, locale) + u' ' + unit::kKiloOhm;
    out.Label25 = QStringLiteral("R3 = ") + Chop(*r3, 4, 2, locale) + u' ' + unit::kOhm;
    out.Label27 = QStringLiteral("C2 = ") + Chop(c * 1e9, 3, 1, locale) + u' ' + unit::kNanoFarad;
    out.Label28 = QString();
    return true;
}

bool BandPass(float fc, float w, float c, float g, float bandwidth, const QLocale& locale,
              AudioFilterLabels& out) {
    const auto q = Divide(fc, bandwidth);
    if (!q) return false;
    const auto r1 = Divide(*q, static_cast<double>(g) * w * c);
    if (!r1) return false;
    out.Label23 = QStringLiteral("R1 = ") + Chop(*r1 * 0.001, 6, 2, locale) + u' ' + unit::kKiloOhm;
    const auto r2 = Divide(*q, (2.0 * *q * *q - g) * w * c);
    if (!r2) return false;
    out.Label24 = QStringLiteral("R2 = ") + Chop(*r2, 5, 1, locale) + u' ' + unit::kOhm;
    const auto r3 = Divide(2.0 * *q, static_cast<double>(w) * c);
    if (!r3) return false;
    out.Label25 = QStringLiteral("R3 = ") + Chop(*r3 * 0.001, 6, 2, locale) + u' ' + unit::kKiloOhm;
    out.Label26 = QStringLiteral("C1 = ") + Nano(CeilOfSingle(c * 1e9), locale);
    out.Label27 = QStringLiteral("C2 = ") + Nano(CeilOfSingle(c * 1e9), locale);
    out.Label28 = QString();
    out.Label35 = QStringLiteral("Q Factor = ") + ShortForm(CeilOfSingle(*q), locale);
    return true;
}

}  // namespace

AudioFilterChoice ChooseAudioFilter(AudioFilterType type) {
    AudioFilterChoice choice;
    const bool bandPass = type == AudioFilterType::BandPass;
    choice.Label29 =
        bandPass ? QStringLiteral("Centre frequency") : QStringLiteral("Cut-off frequency");
    choice.showBandwidth = bandPass;
    choice.labels = {QStringLiteral("R1 ="),
                     QStringLiteral("R2 ="),
                     QStringLiteral("R3 ="),
                     QStringLiteral("C1 ="),
                     QStringLiteral("C2 ="),
                     QStringLiteral("C3 ="),
                     QString()};
    return choice;
}

Outcome<AudioFilterLabels> CalculateAudioFilter(AudioFilterType type, const QString& frequencyKHz,
                                                const QString& capacitorNanoFarad,
                                                const QString& gain, const QString& bandwidthHz,
                                                const QLocale& locale) {
    using Refused = Outcome<AudioFilterLabels>;
    AudioFilterLabels out;
    const auto f = ReadNumber(frequencyKHz, locale);
    const auto cap = ReadNumber(capacitorNanoFarad, locale);
    const auto g = ReadNumber(gain, locale);
    if (!f || !cap || !g) return std::nullopt;
    // Every part is a quotient of these; at zero or below it divides by zero
    // or turns negative.
    if (!(*f > 0)) return Refused::Refused(QStringLiteral("Frequency must be positive"));
    if (!(*cap > 0)) return Refused::Refused(QStringLiteral("Capacitance must be positive"));
    if (!(*g > 0)) return Refused::Refused(QStringLiteral("Gain must be positive"));
    const float fc = static_cast<float>(*f * 1000);
    const float c = static_cast<float>(*cap * 1e-9);
    const float gg = static_cast<float>(*g);
    // 6.285 for two pi, the figure the page's published values rest on.
    const float w = static_cast<float>(6.285 * fc);
    if (!AllFinite({fc, c, gg, w})) return std::nullopt;
    bool complete = false;
    switch (type) {
        case AudioFilterType::HighPass:
            complete = HighPass(w, c, gg, locale, out);
            break;
        case AudioFilterType::LowPass:
            complete = LowPass(w, c, gg, locale, out);
            break;
        case AudioFilterType::BandPass: {
            const auto b = ReadNumber(bandwidthHz, locale);
            if (!b || !std::isfinite(static_cast<float>(*b))) return std::nullopt;
            if (!(*b > 0)) return Refused::Refused(QStringLiteral("Bandwidth must be positive"));
            // R2 divides by 2 Q^2 - gain: a gain that reaches it makes R2
            // infinite or negative.
            const double q = fc / static_cast<float>(*b);
            const double most = 2 * q * q;
            if (!(gg < most))
                return Refused::Refused(QStringLiteral("Gain must be less than ") +
                                        ShortForm(most, locale));
            complete = BandPass(fc, w, c, gg, static_cast<float>(*b), locale, out);
            break;
        }
    }
    if (!complete) return std::nullopt;
    return out;
}

}  // namespace dovetone
