#pragma once

#include <QLocale>
#include <QString>

#include "Outcome.h"

namespace dovetone {

// The five-element low-pass ladder (shunt Ca, series La, shunt Cb, series Lb,
// shunt Cc) as two pi sections of the same loaded Q: the first matches R in
// to R out at the middle node, the second R out to R out. Cb is the two
// sections' middle capacitors in parallel. Inductances in µH, capacitances
// in pF, as designed (the page rounds them up for showing).
struct HfFilterDesign {
    double la = 0;
    double lb = 0;
    double ca = 0;
    double cb = 0;
    double cc = 0;
};
// Refused with its reason for a frequency or resistance that is not
// positive, a Q below 1, or an R out of (Q^2 + 1) x R in or more, which no
// pi section of that Q can reach.
Outcome<HfFilterDesign> DesignHfFilter(double frequencyMHz, double rIn, double rOut, double q,
                                       const QLocale& locale);

// "Calculate" of the ladder: `Label36` (La), `Label37` (Lb), `Label38` (Ca),
// `Label41` (Cb) and `Label42` (Cc). Nothing for an unreadable box.
struct HfFilterResult {
    QString Label36;
    QString Label37;
    QString Label38;
    QString Label41;
    QString Label42;
};
Outcome<HfFilterResult> CalculateHfFilter(const QString& frequencyMHz, const QString& rIn,
                                          const QString& rOut, const QString& q,
                                          const QLocale& locale);

}  // namespace dovetone
