#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "Outcome.h"

namespace dovetone {

inline constexpr double kFeetPerMetre = 3.2808398950131235;
inline constexpr double kKmPerMile = 1.609;

// "Calculate" of the horizon page (also a click on "Metres" or "Feet"):
// `Label21`, the distance to the radio horizon in miles and kilometres.
// Nothing for an unreadable height; a negative one is refused.
Outcome<QString> CalculateRadioHorizon(const QString& height, bool metres,
                                             const QLocale& locale);

}  // namespace dovetone
