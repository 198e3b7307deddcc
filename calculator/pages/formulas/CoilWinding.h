#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <optional>

namespace dovetone {

// The wire table beside the coil page: SWG, diameter and nearest AWG.
struct WireRow {
    int swg;
    const char* diameterMm;
    int awg;
};
extern const std::array<WireRow, 17> kWireTable;

// The wire table as the page shows it, one line per row.
QString WireTableText();

// Close-wound turns per inch of enamelled wire, SWG 10 to 40 in steps of 2.
struct WireFit {
    int swg;
    float turnsPerInch;
};
extern const std::array<WireFit, 16> kWireFitTable;

// "Calculate" of the coil page. `Label68` is emptied and "on a single layer
// coil." hidden first, so a run always changes them; then either a message
// box is due, or `Label68` holds the winding, or the run was abandoned
// (an unreadable box, a root or division that fails). Sizes that are not
// positive are refused with the reason.
struct CoilWindingResult {
    QString Label68;
    bool showLabel69 = false;
    std::optional<QString> message;
    QString refusal;
};
CoilWindingResult CalculateCoil(const QString& diameterMm, const QString& lengthMm,
                                const QString& inductanceMicroHenry, bool dustCore,
                                const QLocale& locale);

}  // namespace dovetone
