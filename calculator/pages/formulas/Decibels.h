#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "Outcome.h"
#include "TwoWayResult.h"

namespace dovetone {

// "=" of "Decibels": `Panel19`, 10 log10(out / in) as Chop(..., 4, 2). Either
// power zero or negative is refused, as it has no logarithm.
Outcome<QString> PowerRatioDb(const QString& powerOut, const QString& powerIn,
                              const QLocale& locale);

// "=" of "Voltage": `Panel16`, 20 log10(out / in) as Chop(..., 4, 2), refused
// alike.
Outcome<QString> VoltageRatioDb(const QString& voltsOut, const QString& voltsIn,
                                const QLocale& locale);

// "=" of "dBW / dBm": the first box is the decibels `Edit48`, the second the
// watts `Edit51`. The empty box is filled; with both filled a message is due.
std::optional<TwoWayResult> ConvertDbWatts(const QString& decibels, const QString& watts, bool dBm,
                                           const QLocale& locale);

}  // namespace dovetone
