#include "Attenuators.h"

#include <algorithm>

#include "NumberInput.h"
#include "Units.h"

namespace dovetone {

const std::array<AttenuatorRow, 25> kAttenuatorTable{{
    {"870.0", "5.8", "2.9", "433.3"},  {"436.0", "11.6", "5.7", "215.2"},
    {"292.0", "17.6", "8.5", "141.9"}, {"221.0", "23.8", "11.3", "104.8"},
    {"178.6", "30.4", "14.0", "82.2"}, {"150.5", "37.3", "16.6", "66.9"},
    {"130.7", "44.8", "19.0", "55.8"}, {"116.0", "52.8", "21.5", "47.3"},
    {"105.0", "61.6", "23.8", "40.6"}, {"96.2", "71.2", "26.0", "35.0"},
    {"89.2", "81.6", "28.0", "30.6"},  {"83.5", "93.2", "30.0", "26.8"},
    {"78.8", "106.0", "31.7", "23.5"}, {"74.9", "120.3", "33.3", "20.8"},
    {"71.6", "136.1", "35.0", "18.4"}, {"68.8", "153.8", "36.3", "16.2"},
    {"66.4", "173.4", "37.6", "14.4"}, {"64.4", "195.4", "38.8", "12.8"},
    {"62.6", "220.0", "40.0", "11.4"}, {"61.0", "247.5", "41.0", "10.0"},
    {"59.7", "278.2", "41.8", "9.0"},  {"58.6", "312.7", "42.6", "8.0"},
    {"57.6", "351.9", "43.4", "7.1"},  {"56.7", "394.6", "44.0", "6.3"},
    {"56.0", "443.1", "44.7", "5.6"},
}};

AttenuatorResult LookUpAttenuator(AttenuatorType type, const QString& spinText) {
    AttenuatorResult r;
    int n = ReadWholeNumber(spinText).value_or(kMinAttenuation);
    if (n > kMaxAttenuation) {
        n = kMaxAttenuation;
        r.spinText = QString::number(kMaxAttenuation);
    }
    n = std::max(n, kMinAttenuation);
    const AttenuatorRow& row = kAttenuatorTable[static_cast<std::size_t>(n - 1)];
    const bool pi = type == AttenuatorType::Pi;
    r.Label91 =
        QStringLiteral("R1 = ") + QLatin1String(pi ? row.piR1 : row.tR1) + u' ' + unit::kOhm;
    r.Label106 =
        QStringLiteral("R2 = ") + QLatin1String(pi ? row.piR2 : row.tR2) + u' ' + unit::kOhm;
    return r;
}

}  // namespace dovetone
