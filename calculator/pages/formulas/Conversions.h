#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "TwoWayResult.h"

namespace dovetone {

// The metric/imperial units, in the list's alphabetical order.
struct MetricConversion {
    const char* from;
    float factor;
    const char* to;
};
extern const std::array<MetricConversion, 10> kMetricConversionTable;

// "=" of "Metric conversions" (also a change of the from-unit): the to-unit
// label `Label123` always changes; `Panel13` only for a readable input.
struct MetricResult {
    QString Label123;
    std::optional<QString> Panel13;
};
std::optional<MetricResult> ConvertMetric(int fromUnit, const QString& input,
                                          const QLocale& locale);

// Each converter below fills its empty box from the other. The first box is
// the one named first: deg F (`Edit43`) / deg C (`Edit44`), MHz (`Edit45`) /
// metres (`Edit46`), rms (`Edit54`) / pk-pk (`Edit55`), psi (`Edit56`) / mbar (`Edit57`).
std::optional<TwoWayResult> ConvertTemperature(const QString& fahrenheit, const QString& celsius,
                                               const QLocale& locale);
std::optional<TwoWayResult> ConvertWavelength(const QString& megahertz, const QString& metres,
                                              const QLocale& locale);
std::optional<TwoWayResult> ConvertSineWave(const QString& rms, const QString& peakToPeak,
                                            const QLocale& locale);
std::optional<TwoWayResult> ConvertPressure(const QString& psi, const QString& millibars,
                                            const QLocale& locale);

}  // namespace dovetone
