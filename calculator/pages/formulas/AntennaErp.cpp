/*
 * Works out the power an antenna radiates from transmitter power, feeder loss and antenna gain.
 * Feeder loss is interpolated from a table of cable data, scaled by length and subtracted from the
 * gain in decibels, and the net figure is turned into a power ratio. A second table supplies gains
 * for common antennas, which reach the calculation as text like the other inputs. Bad input gives
 * either an empty outcome or one with a reason.
 */
#include "AntennaErp.h"

#include <cmath>

#include "Chop.h"
#include "NumberInput.h"
#include "Units.h"

namespace dovetone {

// Nominal attenuation from the makers' published tables, converted from dB
// per 100 ft (x 0.328) where the sheet gives it so:
// - RG58C/U: Belden 8262 (1.4, 3.3, 4.9, 7.3, 11.2, 21.5 dB/100 ft).
// - RG174A/U: Belden 8216 (3.3, 5.8, 8.4, 12.5, 19.0, 34.0 dB/100 ft).
// - RG178B/U: Belden 83265 (4.5, 9.6, 14.0, 19.5, 29.0, 46.0 dB/100 ft).
// - UR-43: Uniradio 43, the UK RG-58 type (1.3, 3.0, 4.3, 6.2, 9.0, 15.8 dB/100 ft).
// - UR-67: Uniradio 67, the UK RG-213 type; Belden 8267 RG-213/U figures
//   (0.6, 1.4, 1.9, 2.7, 4.1, 8.0 dB/100 ft).
// - UR-95: Uniradio 95, the UK miniature of the RG-174 class, taken with
//   Belden 8216's figures.
// - 300 Ω twin: Belden 8225 flat twin lead, dry (0.35, 0.85, 1.2, 1.7, 2.5,
//   4.3 dB/100 ft).
const std::array<FeederLoss, 7> kFeederLossTable{{
    {"RG58C/U", {{{10, 0.46}, {50, 1.08}, {100, 1.61}, {200, 2.40}, {400, 3.67}, {1000, 7.05}}}},
    {"RG174A/U", {{{10, 1.08}, {50, 1.90}, {100, 2.76}, {200, 4.10}, {400, 6.23}, {1000, 11.15}}}},
    {"RG178B/U", {{{10, 1.48}, {50, 3.15}, {100, 4.59}, {200, 6.40}, {400, 9.51}, {1000, 15.09}}}},
    {"UR-43", {{{10, 0.43}, {50, 0.98}, {100, 1.41}, {200, 2.03}, {400, 2.95}, {1000, 5.18}}}},
    {"UR-67", {{{10, 0.20}, {50, 0.46}, {100, 0.62}, {200, 0.89}, {400, 1.35}, {1000, 2.62}}}},
    {"UR-95", {{{10, 1.08}, {50, 1.90}, {100, 2.76}, {200, 4.10}, {400, 6.23}, {1000, 11.15}}}},
    {"300 \u03a9 twin",
     {{{10, 0.11}, {50, 0.28}, {100, 0.39}, {200, 0.56}, {400, 0.82}, {1000, 1.41}}}},
}};

// The entry without a gain of its own must stay last, because ChooseAntenna recognises it by
// position.
const std::array<AntennaGain, 10> kAntennaGainTable{{
    {"Half wave dipole", 2.1f},
    {"5/8 wave", 3.3f},
    {"2 element yagi", 7.1f},
    {"3 element yagi", 10.1f},
    {"4 element yagi", 12.1f},
    {"Quad loop", 4.1f},
    {"2 element quad", 9.1f},
    {"3 element quad", 12.1f},
    {"4 element quad", 14.1f},
    {"(other...)", 0.0f},
}};

// The points must rise in frequency. Below the first, loss follows the square root of frequency:
// RG58C/U at 2.5 MHz gives 0.46 x 0.5 = 0.23 dB. Between points it is linear in the logarithm of
// frequency: at 141.4 MHz, halfway from 100 to 200, it gives 1.61 + 0.5 x 0.79, about 2.0 dB.
std::optional<double> FeederLossPer10m(const FeederLoss& row, double f) {
    const auto& p = row.points;
    // Written as a negated test so that NaN is turned away too. The upper limit also guarantees
    // that the search below stops inside the table.
    if (!(f > 0) || f > p.back().mhz) return std::nullopt;
    if (f <= p.front().mhz) return p.front().dbPer10m * std::sqrt(f / p.front().mhz);
    std::size_t i = 1;
    while (p[i].mhz < f) ++i;
    const double t = std::log(f / p[i - 1].mhz) / std::log(p[i].mhz / p[i - 1].mhz);
    return p[i - 1].dbPer10m + t * (p[i].dbPer10m - p[i - 1].dbPer10m);
}

AntennaChoice ChooseAntenna(int antenna, const QLocale& locale) {
    // With ten entries, indexes 0 to 8 yield a gain text; 9, a negative index or one past the end
    // yields an empty text and true.
    if (antenna < 0 || antenna + 1 >= static_cast<int>(kAntennaGainTable.size()))
        return {QString(), true};
    return {Chop(kAntennaGainTable[static_cast<std::size_t>(antenna)].gainDbi, 4, 1, locale),
            false};
}

Outcome<AntennaErpResult> CalculateAntennaErp(const QString& powerWatts,
                                              const QString& frequencyMHz, int feeder,
                                              const QString& lengthMetres, const QString& gainDbi,
                                              const QLocale& locale) {
    using R = Outcome<AntennaErpResult>;
    if (feeder < 0 || feeder >= static_cast<int>(kFeederLossTable.size())) return std::nullopt;
    const auto f = ReadNumber(frequencyMHz, locale);
    const auto length = ReadNumber(lengthMetres, locale);
    const auto gain = ReadNumber(gainDbi, locale);
    const auto power = ReadNumber(powerWatts, locale);
    // An input that gives no number ends without a reason, whereas numbers outside their range are
    // refused with one. Gain may be negative.
    if (!f || !length || !gain || !power) return std::nullopt;
    if (*power < 0) return R::Refused(QStringLiteral("Power must not be negative"));
    if (*length < 0) return R::Refused(QStringLiteral("Length must not be negative"));
    const FeederLoss& row = kFeederLossTable[static_cast<std::size_t>(feeder)];
    const auto a = FeederLossPer10m(row, *f);
    if (!a)
        return R::Refused(QStringLiteral("Frequency must be above 0 and at most ") +
                          ShortForm(row.points.back().mhz, locale) + u' ' + unit::kMegaHertz +
                          QStringLiteral(", the end of the cable data"));
    // The table is per 10 m, hence the 0.1: 25 m of RG58C/U at 100 MHz lose 25 x 1.61 x 0.1 =
    // 4.025 dB. With 100 W and a gain of 10.1 the net 6.075 dB make an EIRP of about 405 W.
    const double cableLoss = *length * *a * 0.1;
    const double eirp = *power * std::pow(10.0, (*gain - cableLoss) * 0.1);
    const double erp = eirp * std::pow(10.0, -kDipoleGainDbi * 0.1);
    // A very large gain can overflow pow to infinity; that ends as an empty outcome instead of
    // being formatted.
    if (!AllFinite({cableLoss, eirp, erp})) return std::nullopt;
    return AntennaErpResult{QStringLiteral("Total cable loss = ") + Chop(cableLoss, 5, 2, locale) +
                                u' ' + unit::kDecibel,
                            QStringLiteral("Power out = ") + Chop(erp, 5, 1, locale) + u' ' +
                                unit::kWatt + QStringLiteral(" ERP (over a dipole)"),
                            QStringLiteral("Power out = ") + Chop(eirp, 5, 1, locale) + u' ' +
                                unit::kWatt + QStringLiteral(" EIRP (over isotropic)")};
}

}  // namespace dovetone
