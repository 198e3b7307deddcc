#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace dovetone {

// "Calculate" of the timer page, t = 1.1 R C with t in ms, R1 in kΩ and
// C1 in µF. The warning `Label83` is hidden first. With all three boxes
// filled a message is due; otherwise the first empty box of time (`Edit23`),
// R1 (`Edit24`) and C1 (`Edit25`) is filled, and the warning shows when R1
// is below 1 kΩ. Nothing but the hidden warning for an unreadable box; a
// value that is not positive is refused, `reason` saying which.
struct TimerResult {
    std::optional<QString> message;
    std::optional<QString> Edit23;
    std::optional<QString> Edit24;
    std::optional<QString> Edit25;
    bool showWarning = false;
    QString reason;
};
TimerResult CalculateTimer(const QString& timeMs, const QString& r1KiloOhm,
                           const QString& c1MicroFarad, const QLocale& locale);

}  // namespace dovetone
