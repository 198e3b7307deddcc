#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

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

    // The file's text; empty when there is no file at all. When the user's
    // own file cannot be read, the shipped copy's.
    QString read() const;

    // The user's own file exists but cannot be read (no permission, a
    // folder in its place): it is then never written over.
    bool userFileUnreadable() const;

    // Removes the temporary copies a save cut short leaves beside the user's
    // file (its name, a dot and six letters or digits); returns how many.
    int removeStaleSaveCopies() const;

    // Writes the settings over the current file, keeping its other lines
    // byte for byte. False when the file could not be written, or when the
    // user's own file could not be read; the old file is then intact.
    bool write(const CalculatorSettings& settings) const;

private:
    // The bytes a save starts from: the user's file, or the shipped copy
    // while the user has none; nothing when the user's file is unreadable.
    std::optional<QByteArray> currentBytes() const;

    QString userPath_;
    QString shippedPath_;
};

}  // namespace dovetone
