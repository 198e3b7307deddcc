/*
 * Turns settings text into a CalculatorSettings record and back, leaving all line handling to
 * IniText. Reading looks up each key by itself, so a missing or unreadable entry costs only its
 * own field. Writing starts from the old content and sets keys over it, so both writers need the
 * previous text or bytes to carry the remaining lines through. They share SetSettings and differ
 * only in how the content enters and leaves IniText.
 */
#include "SettingsCodec.h"

#include "IniText.h"

namespace dovetone {

namespace {

const QString kSection = QStringLiteral("Data");

int IntegerOr(const IniText& ini, const QString& key, int fallback) {
    const auto text = ini.value(kSection, key);
    if (!text) return fallback;
    // A key holding text such as "abc" ends in the same fallback as a missing key, so callers
    // cannot tell the two apart.
    return ReadIniInteger(*text).value_or(fallback);
}

QString TextOr(const IniText& ini, const QString& key) {
    return ini.value(kSection, key).value_or(QString());
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

SettingsRead ReadSettings(const QString& iniText) {
    const IniText ini(iniText);
    SettingsRead read;
    CalculatorSettings& s = read.settings;
    // Any number but zero counts as on: "2" and "-1" both read as true, and are written back as
    // "1".
    s.Save = IntegerOr(ini, QStringLiteral("Save"), 0) != 0;
    s.Tabs = IntegerOr(ini, QStringLiteral("Tabs"), 0) != 0;
    // A missing key and a rejected text both leave the default colour in place; only the rejected
    // text is handed back for the caller to report.
    if (const auto memo = ini.value(kSection, QStringLiteral("Memo"))) {
        if (const auto colour = ColourFromText(*memo))
            s.Memo = *colour;
        else
            read.memoUnreadable = *memo;
    }
    s.Loc = TextOr(ini, QStringLiteral("Loc"));
    s.LongAD = TextOr(ini, QStringLiteral("LongAD"));
    s.LongAM = TextOr(ini, QStringLiteral("LongAM"));
    s.LatAD = TextOr(ini, QStringLiteral("LatAD"));
    s.LatAM = TextOr(ini, QStringLiteral("LatAM"));
    s.LogA = IntegerOr(ini, QStringLiteral("LogA"), 0);
    s.LagA = IntegerOr(ini, QStringLiteral("LagA"), 0);
    return read;
}

namespace {

void SetSettings(IniText& ini, const CalculatorSettings& s) {
    ini.setValue(kSection, QStringLiteral("Save"), Flag(s.Save));
    ini.setValue(kSection, QStringLiteral("Tabs"), Flag(s.Tabs));
    ini.setValue(kSection, QStringLiteral("Memo"), ColourToText(s.Memo));
    // With Save off the location keys are skipped, not cleared, so a location stored earlier stays
    // in the file.
    if (s.Save) {
        ini.setValue(kSection, QStringLiteral("Loc"), s.Loc);
        ini.setValue(kSection, QStringLiteral("LongAD"), s.LongAD);
        ini.setValue(kSection, QStringLiteral("LongAM"), s.LongAM);
        ini.setValue(kSection, QStringLiteral("LatAD"), s.LatAD);
        ini.setValue(kSection, QStringLiteral("LatAM"), s.LatAM);
        ini.setValue(kSection, QStringLiteral("LogA"), QString::number(s.LogA));
        ini.setValue(kSection, QStringLiteral("LagA"), QString::number(s.LagA));
    }
}

}  // namespace

QString WriteSettings(const QString& oldIniText, const CalculatorSettings& s) {
    IniText ini(oldIniText);
    SetSettings(ini, s);
    return ini.text();
}

QByteArray WriteSettingsBytes(const QByteArray& oldFile, const CalculatorSettings& s) {
    IniText ini = IniText::fromBytes(oldFile);
    SetSettings(ini, s);
    return ini.bytes();
}

}  // namespace dovetone
