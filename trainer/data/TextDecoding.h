#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

#include "data/FileError.h"

namespace pelbry {

// The Unicode character for a Windows-1252 code (0 to 255). Codes that
// Windows-1252 leaves undefined map to U+FFFD.
QChar windows1252Char(int code);

// Data files are UTF-8; one that is not valid UTF-8 is read as Windows-1252,
// the encoding older editors of the bank wrote. A UTF-8 byte order mark is
// dropped.
QString decodeDataFile(const QByteArray& bytes);

// The offset of the first byte that breaks UTF-8 in data that is UTF-8
// elsewhere (it holds at least one valid multi-byte character): such a file
// read as Windows-1252 would garble every one of its special characters.
// Nothing for valid UTF-8 and for plain Windows-1252.
std::optional<qsizetype> mixedEncodingAt(QByteArrayView bytes);

// A data file read whole and decoded as above; fails when it is missing or
// cannot be opened, naming it by the path given.
Result<QString> readDataFile(const QString& path);

}  // namespace pelbry
