#include "data/TextDecoding.h"

#include <QFile>
#include <QFileInfo>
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

std::optional<qsizetype> mixedEncodingAt(QByteArrayView bytes) {
    std::optional<qsizetype> firstBad;
    bool sawMultiByte = false;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int more = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        }
        bool valid = more > 0;
        for (int k = 1; valid && k <= more; ++k) {
            if (i + k >= n) {
                valid = false;
                break;
            }
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            valid = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
        }
        if (valid) {
            sawMultiByte = true;
            i += more + 1;
        } else {
            if (!firstBad) firstBad = i;
            ++i;
        }
    }
    return sawMultiByte ? firstBad : std::nullopt;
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
    if (QFileInfo(path).isDir())
        return FileError{path, 0, 0, QStringLiteral("this is a folder, not a file.")};
    if (!file.open(QIODevice::ReadOnly))
        return FileError{path, 0, 0,
                         QStringLiteral("the file cannot be opened (%1).").arg(file.errorString())};
    const QByteArray bytes = file.readAll();
    if (const std::optional<qsizetype> at = mixedEncodingAt(bytes)) {
        const int line = static_cast<int>(bytes.left(*at).count('\n')) + 1;
        return FileError{QFileInfo(path).fileName(), line, 0,
                         QStringLiteral("byte 0x%1 is not UTF-8, though the rest of the file is; "
                                        "read any other way, its special characters would be garbled.")
                             .arg(QString::number(static_cast<unsigned char>(bytes[*at]), 16)
                                      .toUpper()
                                      .rightJustified(2, u'0'))};
    }
    return decodeDataFile(bytes);
}

}  // namespace pelbry
