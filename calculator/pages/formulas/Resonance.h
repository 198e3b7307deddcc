#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace dovetone {

// "Calculate" of the resonance page (also a click on "kHz" or "MHz"). The
// missing one of frequency (`Edit38`), inductance (`Edit39`) and capacitance
// (`Edit40`) is filled; with all three filled the frequency is recomputed.
// `Label116` shows the reactance (unchanged when the run is abandoned);
// `Label117` to `Label119` are emptied at the start of every run and filled
// when a coil resistance is known, which also shows the graph. A frequency,
// inductance, capacitance or resistance that is not positive is refused:
// `reason` says which, and the results it spoils have none (a refused
// resistance still leaves the reactance).
struct ResonanceResult {
    QString Edit38;
    QString Edit39;
    QString Edit40;
    std::optional<QString> Label116;
    QString Label117;
    QString Label118;
    QString Label119;
    bool showGraph = false;
    QString reason;
};
ResonanceResult CalculateResonance(const QString& frequency, const QString& inductanceMicroHenry,
                                   const QString& capacitancePicoFarad,
                                   const QString& resistanceOhms, bool megahertz,
                                   const QLocale& locale);

}  // namespace dovetone
