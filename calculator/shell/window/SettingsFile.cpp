/*
 * Reads and saves the settings through two paths, the user's own file and a shipped copy to fall
 * back on. Reading falls back whenever the user's file yields no bytes, while saving falls back
 * only when that file does not exist, so an unreadable one stops the save. Nothing is kept between
 * calls: each one goes to the disk again.
 */
#include "SettingsFile.h"

#include "shell/IniText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace dovetone {

namespace {

const QString kFileName = QStringLiteral("dovetone.ini");

// The file's bytes; nothing when there is no file or it cannot be read.
std::optional<QByteArray> ReadBytes(const QString& path) {
    if (path.isEmpty() || QFileInfo(path).isDir()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns what it got before an error, so without this test a half-read file would
    // pass as whole.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

}  // namespace

SettingsFile::SettingsFile(QString userPath, QString shippedPath)
    : userPath_(std::move(userPath)), shippedPath_(std::move(shippedPath)) {}

SettingsFile SettingsFile::Standard() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return {QDir(folder).filePath(kFileName),
            QDir(QCoreApplication::applicationDirPath()).filePath(kFileName)};
}

bool SettingsFile::userFileUnreadable() const {
    const QFileInfo info(userPath_);
    // exists() follows a link and is false when its target is gone; isSymLink() makes such a link
    // count as the user's own file.
    return (info.exists() || info.isSymLink()) && !ReadBytes(userPath_);
}

std::optional<QByteArray> SettingsFile::currentBytes() const {
    if (auto own = ReadBytes(userPath_)) return own;
    if (userFileUnreadable()) return std::nullopt;
    // With neither file present this gives empty bytes, not nothing, so a first save can go ahead.
    return ReadBytes(shippedPath_).value_or(QByteArray());
}

QString SettingsFile::read() const {
    std::optional<QByteArray> bytes = ReadBytes(userPath_);
    if (!bytes) bytes = ReadBytes(shippedPath_);
    return IniText::fromBytes(bytes.value_or(QByteArray())).text();
}

int SettingsFile::removeStaleSaveCopies() const {
    const QFileInfo info(userPath_);
    const QString prefix = info.fileName() + u'.';
    int removed = 0;
    for (const QString& name : info.dir().entryList({prefix + QStringLiteral("??????")},
                                                    QDir::Files | QDir::Hidden)) {
        // The wildcard matches any six characters: "dovetone.ini.a-b_c1" gets this far but is kept
        // because of its '-' and '_'.
        const QString tail = name.mid(prefix.size());
        const bool ours = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return c.unicode() < 128 && c.isLetterOrNumber();
        });
        if (ours && QFile::remove(info.dir().filePath(name))) ++removed;
    }
    return removed;
}

bool SettingsFile::write(const CalculatorSettings& settings) const {
    // Whatever the user's own file holds is theirs: if it could not be read
    // now, writing would put the shipped copy in its place.
    const std::optional<QByteArray> old = currentBytes();
    if (!old) return false;
    const QByteArray bytes = WriteSettingsBytes(*old, settings);
    // QSaveFile does not create folders, and before the first save this one may not exist.
    QDir().mkpath(QFileInfo(userPath_).absolutePath());
    QSaveFile file(userPath_);
    // The bytes go to a temporary file that commit() renames over the old one; a failed open or
    // short write ends the chain before commit().
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace dovetone
