#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "ColourText.h"

namespace dovetone {

// What the calculator keeps between runs, all under the section "Data".
struct CalculatorSettings {
    bool Save = false;       // "Save as default location" checked
    bool Tabs = false;       // single tab row
    Colour Memo = kClGreen;  // text colour of the wire table
    QString Loc;             // the QRA locator box
    QString LongAD;          // 1st location as typed: longitude degrees
    QString LongAM;          //   longitude minutes
    QString LatAD;           //   latitude degrees
    QString LatAM;           //   latitude minutes
    int LogA = 0;            // 1 when the 1st location's longitude is East
    int LagA = 0;            // 1 when its latitude is South
};

// The settings read from a file's text. Missing keys and unreadable numbers
// take their defaults; `memoUnreadable` holds the "Memo" text when it is
// neither a colour name nor a number, which the window reports.
struct SettingsRead {
    CalculatorSettings settings;
    std::optional<QString> memoUnreadable;
};
SettingsRead ReadSettings(const QString& iniText);

// The file's new text at close: "Save", "Tabs" and "Memo" always; the
// locator and the location keys only while "Save" is set. Every other line
// of the old text stays as it was.
QString WriteSettings(const QString& oldIniText, const CalculatorSettings& settings);
// The same on the file's bytes: the lines it does not change stay byte for
// byte, in the file's own encoding, with its own line ends.
QByteArray WriteSettingsBytes(const QByteArray& oldFile, const CalculatorSettings& settings);

}  // namespace dovetone
