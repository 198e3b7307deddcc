#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace dovetone {

// "Calculate" of the Zener page: the series resistor and its power in
// `Label18`, the Zener voltage and power in `Label19`; or the message when
// the minimum input leaves less than 0.8 V across the resistor (the labels
// then keep their texts). An unreadable box or a load current of -10 mA
// leaves the labels with their number parts empty. A negative load current
// is refused with the reason and no label is given.
struct ZenerResult {
    std::optional<QString> message;
    QString refusal;
    std::optional<QString> Label18;
    std::optional<QString> Label19;
};
ZenerResult CalculateZener(const QString& vMax, const QString& vMin, const QString& vZener,
                           const QString& loadMilliAmps, const QLocale& locale);

}  // namespace dovetone
