#include "CoilWinding.h"

#include <cmath>
#include <limits>

#include "Chop.h"
#include "NumberInput.h"

namespace dovetone {

const std::array<WireRow, 17> kWireTable{{
    {12, "2.64", 10},
    {14, "2.03", 12},
    {16, "1.62", 14},
    {18, "1.22", 16},
    {20, "0.91", 19},
    {22, "0.71", 21},
    {24, "0.56", 23},
    {26, "0.46", 25},
    {28, "0.38", 27},
    {30, "0.31", 28},
    {32, "0.27", 29},
    {34, "0.23", 31},
    {36, "0.19", 32},
    {38, "0.15", 34},
    {40, "0.12", 36},
    {42, "0.10", 38},
    {44, "0.06", 40},
}};

const std::array<WireFit, 16> kWireFitTable{{
    {10, 7.48f},
    {12, 9.09f},
    {14, 11.78f},
    {16, 14.8f},
    {18, 19.7f},
    {20, 26.0f},
    {22, 33.0f},
    {24, 41.6f},
    {26, 50.2f},
    {28, 61.0f},
    {30, 72.5f},
    {32, 82.7f},
    {34, 97.0f},
    {36, 116.0f},
    {38, 145.0f},
    {40, 178.0f},
}};

QString WireTableText() {
    QStringList lines;
    for (const WireRow& row : kWireTable)
        lines << QStringLiteral(" %1%2%3%4%5")
                     .arg(row.swg)
                     .arg(QString(23, u' '))
                     .arg(QLatin1String(row.diameterMm))
                     .arg(QString(21, u' '))
                     .arg(row.awg);
    return lines.join(u'\n');
}

CoilWindingResult CalculateCoil(const QString& diameterMm, const QString& lengthMm,
                                const QString& inductanceMicroHenry, bool dustCore,
                                const QLocale& locale) {
    CoilWindingResult r;
    const auto d = ReadNumber(diameterMm, locale);
    const auto length = ReadNumber(lengthMm, locale);
    if (!d || !length) return r;
    if (!(*d > 0) || !(*length > 0)) {
        r.refusal = QStringLiteral("Diameter and length must be positive");
        return r;
    }
    if (*length < *d) {
        r.message = QStringLiteral("The diameter cannot be larger than the length");
        return r;
    }
    auto inductance = ReadNumber(inductanceMicroHenry, locale);
    if (!inductance) return r;
    if (!(*inductance > 0)) {
        r.refusal = QStringLiteral("Inductance must be positive");
        return r;
    }
    if (dustCore) *inductance = *inductance * 2 / 3;
    // L = r^2 N^2 / (9r + 10l) with r and l in inches, solved for N.
    const double turns = std::trunc(std::sqrt((*d * 0.70866 + *length * 1.5748) * *inductance) /
                                    (*d * 0.0393700787));
    if (!AllFinite({turns}) || turns > std::numeric_limits<int>::max()) return r;
    const double perInch = turns / *length * 25.5;
    if (!AllFinite({perInch})) return r;
    int gauge = 12;
    for (std::size_t i = 0; i < kWireFitTable.size(); ++i)
        if (perInch >= kWireFitTable[i].turnsPerInch) gauge = static_cast<int>(2 * i + 12);
    if (gauge == 42) {
        r.message = QStringLiteral(
            "Unable to wind sufficient turns in the given diameter && length of coil");
        return r;
    }
    r.Label68 = ShortForm(turns, locale) + QStringLiteral(" turns of ") + QString::number(gauge) +
                QStringLiteral(" swg (or thinner) enamelled copper wire");
    r.showLabel69 = true;
    return r;
}

}  // namespace dovetone
