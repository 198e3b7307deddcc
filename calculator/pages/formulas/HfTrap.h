#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "Outcome.h"

namespace dovetone {

// "Calculate" of the trap page: L and C that both have 200 Ω of reactance
// at the frequency, `Label49` ("L = ...µH") and `Label50` ("C = ... pF").
// Nothing for an unreadable frequency; one that is not positive is refused.
struct HfTrapResult {
    QString Label49;
    QString Label50;
};
Outcome<HfTrapResult> CalculateHfTrap(const QString& frequencyMHz, const QLocale& locale);

}  // namespace dovetone
