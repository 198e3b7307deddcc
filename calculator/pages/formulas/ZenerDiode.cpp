#include "ZenerDiode.h"

#include "Chop.h"
#include "NumberInput.h"

namespace dovetone {

namespace {

QString Watts(double power) {
    return FixedText(power, 1) +
           (power == 1 ? QStringLiteral(" Watt.") : QStringLiteral(" Watts."));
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
            r.Label18 = QStringLiteral("R = ") + FixedText(resistance, 0) +
                        QStringLiteral(" Ohms.   ") + Watts(resistorPower);
            r.Label19 = QStringLiteral("ZD = ") + FixedText(*vz, 2) + QStringLiteral(" volts.  ") +
                        Watts(zenerPower);
            return r;
        }
    }
    r.Label18 = QStringLiteral("R =  Ohms.    Watt.");
    r.Label19 = QStringLiteral("ZD =  volts.   Watt.");
    return r;
}

}  // namespace dovetone
