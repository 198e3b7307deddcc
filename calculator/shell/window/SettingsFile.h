#pragma once

#include <QString>

#include "shell/SettingsCodec.h"

namespace dovetone {

// Where the settings live: "dovetone.ini" in the user's own folder, because
// the program's folder need not be writable. Until the user has a copy of
// their own, a copy shipped beside the program (if any) is read instead, and
// the first save starts from it.
class SettingsFile {
public:
    SettingsFile(QString userPath, QString shippedPath = {});

    // The user's configuration folder and the program's folder.
    static SettingsFile Standard();

    const QString& userPath() const { return userPath_; }

    // The file's text; empty when there is no file at all.
    QString read() const;

    // Writes the settings over the current text, keeping its other lines.
    // False when the file could not be written; the old file is then intact.
    bool write(const CalculatorSettings& settings) const;

private:
    QString userPath_;
    QString shippedPath_;
};

}  // namespace dovetone
