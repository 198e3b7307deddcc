#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace dovetone {

namespace {

const QString kFileName = QStringLiteral("dovetone.ini");

// UTF-8 as we write it; a file an older editor saved in Windows-1252 still
// reads, as Latin-1, which agrees with it on every character a key can hold.
QString Decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    return text;
}

std::optional<QString> ReadText(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return Decode(file.readAll());
}

}  // namespace

SettingsFile::SettingsFile(QString userPath, QString shippedPath)
    : userPath_(std::move(userPath)), shippedPath_(std::move(shippedPath)) {}

SettingsFile SettingsFile::Standard() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return {QDir(folder).filePath(kFileName),
            QDir(QCoreApplication::applicationDirPath()).filePath(kFileName)};
}

QString SettingsFile::read() const {
    if (auto own = ReadText(userPath_)) return *own;
    return ReadText(shippedPath_).value_or(QString());
}

bool SettingsFile::write(const CalculatorSettings& settings) const {
    const QByteArray bytes = WriteSettings(read(), settings).toUtf8();
    QDir().mkpath(QFileInfo(userPath_).absolutePath());
    QSaveFile file(userPath_);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace dovetone
