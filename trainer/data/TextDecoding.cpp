#include "data/TextDecoding.h"

#include <QFile>
#include <QStringDecoder>
#include <array>

namespace pelbry {

namespace {
// 0x80 to 0x9F, the only range where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,  //
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
}  // namespace

QChar windows1252Char(int code) {
    if (code < 0 || code > 255) return QChar(0xFFFD);
    if (code >= 0x80 && code <= 0x9F) return QChar(kHighControls[static_cast<std::size_t>(code - 0x80)]);
    return QChar(static_cast<char16_t>(code));
}

QString decodeDataFile(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);

    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError()) return text;

    text.clear();
    text.reserve(view.size());
    for (char c : view) text.append(windows1252Char(static_cast<unsigned char>(c)));
    return text;
}

Result<QString> readDataFile(const QString& path) {
    QFile file(path);
    if (!file.exists()) return FileError{path, 0, 0, QStringLiteral("the file is missing.")};
    if (!file.open(QIODevice::ReadOnly))
        return FileError{path, 0, 0,
                         QStringLiteral("the file cannot be opened (%1).").arg(file.errorString())};
    return decodeDataFile(file.readAll());
}

}  // namespace pelbry
