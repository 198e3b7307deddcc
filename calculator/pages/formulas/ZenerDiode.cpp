#include "ZenerDiode.h"

#include "Chop.h"
#include "NumberInput.h"
#include "Units.h"

namespace dovetone {

namespace {

// "R = 107 Ω.   1.3 W." and "ZD = 5.60 V.  0.5 W."; with nothing to show
// the numbers are left out and the rest of the line stays.
void WriteLabels(ZenerResult& r, const QString& resistance, const QString& resistorPower,
                 const QString& zenerVoltage, const QString& zenerPower) {
    const QString watts = u' ' + unit::kWatt + u'.';
    r.Label18 = QStringLiteral("R = ") + resistance + u' ' + unit::kOhm + QStringLiteral(".   ") +
                resistorPower + watts;
    r.Label19 = QStringLiteral("ZD = ") + zenerVoltage + u' ' + unit::kVolt +
                QStringLiteral(".  ") + zenerPower + watts;
}

}  // namespace

ZenerResult CalculateZener(const QString& vMax, const QString& vMin, const QString& vZener,
                           const QString& loadMilliAmps, const QLocale& locale) {
    ZenerResult r;
    const auto max = ReadNumber(vMax, locale);
    const auto min = ReadNumber(vMin, locale);
    const auto vz = ReadNumber(vZener, locale);
    const auto load = ReadNumber(loadMilliAmps, locale);
    if (load && *load < 0) {
        r.refusal = QStringLiteral("Load current must not be negative");
        return r;
    }
    if (max && min && vz && load && *vz + 0.8 > *min) {
        r.message = QStringLiteral("The minimum input voltage is too low.");
        return r;
    }
    if (max && min && vz && load && *load != -10) {
        // 10 mA is the least current that keeps the Zener in regulation.
        const double resistance = (*min - *vz) / (*load + 10) * 1000;
        const double resistorPower = (*max - *vz) * (*max - *vz) / resistance + 0.5;
        const double zenerCurrent = (*max - *vz) / resistance * 1000;
        const double zenerPower = zenerCurrent * *vz * 0.001;
        if (AllFinite({resistance, resistorPower, zenerCurrent, zenerPower})) {
            WriteLabels(r, FixedText(resistance, 0), FixedText(resistorPower, 1), FixedText(*vz, 2),
                        FixedText(zenerPower, 1));
            return r;
        }
    }
    WriteLabels(r, {}, {}, {}, {});
    return r;
}

}  // namespace dovetone
