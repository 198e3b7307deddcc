#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "Outcome.h"

namespace dovetone {

// A feeder's matched loss in dB per 10 metres at the frequencies its maker
// publishes, from 10 to 1000 MHz.
struct LossPoint {
    double mhz;
    double dbPer10m;
};
inline constexpr std::size_t kLossPoints = 6;
struct FeederLoss {
    const char* name;
    std::array<LossPoint, kLossPoints> points;
};
extern const std::array<FeederLoss, 7> kFeederLossTable;

// The isotropic gain of a half-wave dipole, which turns dBi into dBd.
inline constexpr double kDipoleGainDbi = 2.15;

struct AntennaGain {
    const char* name;
    float gainDbi;
};
// The last row, "(other...)", is the one where the user types the gain.
extern const std::array<AntennaGain, 10> kAntennaGainTable;

// Loss in dB per 10 metres of a feeder at f MHz: straight between the
// published points on a logarithmic frequency scale, as the data sheets draw
// it; below 10 MHz it falls with the square root of the frequency (skin
// effect, which is all the loss there). Nothing at or below 0 or above the
// last published point.
std::optional<double> FeederLossPer10m(const FeederLoss& feeder, double frequencyMHz);

// An antenna chosen: the gain box's new text, and whether the row is
// "(other...)" (or no row at all), whose box is emptied and given the focus
// for typing.
struct AntennaChoice {
    QString gainText;
    bool other = false;
};
AntennaChoice ChooseAntenna(int antenna, const QLocale& locale);

// "Calculate": the cable loss `Label158`, the radiated power relative to a
// half-wave dipole `Label157` (ERP) and relative to an isotropic radiator
// `Label159` (EIRP). The gain box is in dBi. Refused, with its reason, for a
// negative power or length, or a frequency outside the cable's data.
struct AntennaErpResult {
    QString Label158;
    QString Label157;
    QString Label159;
};
Outcome<AntennaErpResult> CalculateAntennaErp(const QString& powerWatts,
                                                    const QString& frequencyMHz, int feeder,
                                                    const QString& lengthMetres,
                                                    const QString& gainDbi, const QLocale& locale);

}  // namespace dovetone
