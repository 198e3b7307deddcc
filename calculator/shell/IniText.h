#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace dovetone {

// The text of a settings file in the INI form: [sections] of key=value lines.
// Lines are kept as they stand, so that writing one value changes only its
// own line and leaves every other line, comment and section in place.
// Section and key names compare without regard to case; a value loses the
// blanks around it and one pair of surrounding double quotes when read.
class IniText {
public:
    IniText() = default;
    explicit IniText(const QString& text);

    // A file's bytes: UTF-8 (with or without a byte order mark), or, when
    // they are not valid UTF-8, a single-byte encoding such as Windows-1252,
    // read as Latin-1 (keys and the values the program reads are plain
    // ASCII, so nothing it uses depends on the difference).
    static IniText fromBytes(const QByteArray& bytes);

    std::optional<QString> value(const QString& section, const QString& key) const;

    // Replaces the key's line, or adds it at the end of its section, or adds
    // the section at the end of the text. Line breaks in the value are
    // replaced by blanks so that a value can never add lines of its own.
    void setValue(const QString& section, const QString& key, const QString& value);

    // The whole text, lines ended by CR LF.
    QString text() const;

    // The file's bytes again: every line not changed since fromBytes byte
    // for byte, with its own line end and the byte order mark if there was
    // one; changed and added lines in the file's own encoding, ended like
    // the file's first line (CR LF in a new file).
    QByteArray bytes() const;

private:
    // Index of the section's header line, or -1.
    qsizetype findSection(const QString& section) const;

    QStringList lines_;
    // Per line, the bytes it was read from with its line end; empty once the
    // line is changed or for a line added.
    QList<std::optional<QByteArray>> raw_;
    QByteArray bom_;
    QByteArray lineEnd_ = "\r\n";
    bool utf8_ = true;
};

// A whole number as the settings file holds it: decimal with an optional
// sign, or hexadecimal after "0x" (or "$", the colour form) with up to eight
// digits taken as a 32-bit pattern. Nothing for any other text or for a
// decimal number beyond 32 bits.
std::optional<qint32> ReadIniInteger(const QString& text);

}  // namespace dovetone
