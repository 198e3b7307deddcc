#pragma once

#include <QString>

// The units every page writes, spelled here once so that a unit reads the
// same on every label and in every result: the symbols as SI writes them,
// with the Greek capital omega (U+03A9, not the ohm sign U+2126) and the
// micro sign (U+00B5, not the Greek mu U+03BC). A result puts one blank
// between its number and the unit.
namespace dovetone::unit {

inline const QString kOhm = QStringLiteral("\u03a9");
inline const QString kKiloOhm = QStringLiteral("k\u03a9");
inline const QString kMegaOhm = QStringLiteral("M\u03a9");
inline const QString kMicroHenry = QStringLiteral("\u00b5H");
inline const QString kMicroFarad = QStringLiteral("\u00b5F");
inline const QString kNanoFarad = QStringLiteral("nF");
inline const QString kPicoFarad = QStringLiteral("pF");
inline const QString kHertz = QStringLiteral("Hz");
inline const QString kKiloHertz = QStringLiteral("kHz");
inline const QString kMegaHertz = QStringLiteral("MHz");
inline const QString kWatt = QStringLiteral("W");
inline const QString kVolt = QStringLiteral("V");
inline const QString kMilliVolt = QStringLiteral("mV");
inline const QString kMilliAmpere = QStringLiteral("mA");
inline const QString kMilliSecond = QStringLiteral("ms");
inline const QString kMinute = QStringLiteral("min");
inline const QString kMilliMetre = QStringLiteral("mm");
inline const QString kMetre = QStringLiteral("m");
inline const QString kKiloMetre = QStringLiteral("km");
inline const QString kKiloMetrePerSecond = QStringLiteral("km/s");
inline const QString kMillibar = QStringLiteral("mbar");
inline const QString kDecibel = QStringLiteral("dB");
inline const QString kDegreeFahrenheit = QStringLiteral("\u00b0F");
inline const QString kDegreeCelsius = QStringLiteral("\u00b0C");
// Not SI, and written out: "3458.9 miles".
inline const QString kMiles = QStringLiteral("miles");

}  // namespace dovetone::unit
