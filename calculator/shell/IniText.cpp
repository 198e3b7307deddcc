#include "IniText.h"

#include <QStringDecoder>

namespace dovetone {

namespace {

// The section named by a header line "[name]", or nothing for other lines.
std::optional<QString> SectionName(const QString& line) {
    const QString t = line.trimmed();
    if (t.size() < 2 || t.front() != u'[') return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

// The key of a "key=value" line, or nothing.
std::optional<QString> KeyName(const QString& line) {
    const QString t = line.trimmed();
    if (t.startsWith(u';')) return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0) return std::nullopt;
    return t.left(eq).trimmed();
}

// The value of a "key=value" line: blanks and one pair of quotes dropped.
QString ValueOf(const QString& line) {
    QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
    if (v.size() >= 2 && v.front() == u'"' && v.back() == u'"') v = v.mid(1, v.size() - 2);
    return v;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

IniText::IniText(const QString& text) {
    QString t = text;
    if (t.startsWith(QChar(0xFEFF))) t.remove(0, 1);
    // Lines end with CR LF, LF or a lone CR.
    qsizetype start = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u'\r' && t[i] != u'\n') continue;
        lines_ << t.mid(start, i - start);
        if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < t.size()) lines_ << t.mid(start);
    raw_.resize(lines_.size());  // no bytes: every line is written anew
}

IniText IniText::fromBytes(const QByteArray& bytes) {
    IniText ini;
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF")) {
        ini.bom_ = bytes.left(3);
        body = body.sliced(3);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString probe = utf8.decode(body);
    ini.utf8_ = !utf8.hasError();
    if (!ini.utf8_) ini.bom_.clear();  // not a byte order mark then, but text
    if (!ini.utf8_) body = QByteArrayView(bytes);

    bool firstEnd = true;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= body.size(); ++i) {
        const bool atEnd = i == body.size();
        if (!atEnd && body[i] != '\r' && body[i] != '\n') continue;
        if (atEnd && start == body.size()) break;
        const QByteArrayView content = body.sliced(start, i - start);
        qsizetype next = i;
        if (!atEnd) {
            next = i + 1;
            if (body[i] == '\r' && next < body.size() && body[next] == '\n') ++next;
            if (firstEnd) ini.lineEnd_ = body.sliced(i, next - i).toByteArray();
            firstEnd = false;
        }
        ini.lines_ << (ini.utf8_ ? QString::fromUtf8(content) : QString::fromLatin1(content));
        ini.raw_ << body.sliced(start, next - start).toByteArray();
        start = next;
        i = next - 1;
    }
    return ini;
}

QByteArray IniText::bytes() const {
    QByteArray out = bom_;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (raw_[i]) {
            out += *raw_[i];
        } else {
            out += utf8_ ? lines_[i].toUtf8() : lines_[i].toLatin1();
            out += lineEnd_;
        }
        // A last line without its end gets one when a line follows it.
        const bool ended = out.endsWith('\n') || out.endsWith('\r');
        if (!ended && i + 1 < lines_.size()) out += lineEnd_;
    }
    return out;
}

qsizetype IniText::findSection(const QString& section) const {
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = SectionName(lines_[i]);
        if (name && SameName(*name, section)) return i;
    }
    return -1;
}

std::optional<QString> IniText::value(const QString& section, const QString& key) const {
    const qsizetype header = findSection(section);
    if (header < 0) return std::nullopt;
    for (qsizetype i = header + 1; i < lines_.size() && !SectionName(lines_[i]); ++i) {
        const auto name = KeyName(lines_[i]);
        if (!name || !SameName(*name, key)) continue;
        return ValueOf(lines_[i]);
    }
    return std::nullopt;
}

void IniText::setValue(const QString& section, const QString& key, const QString& value) {
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString line = key + u'=' + v;
    qsizetype header = findSection(section);
    if (header < 0) {
        lines_ << (u'[' + section + u']');
        lines_ << line;
        raw_ << std::nullopt << std::nullopt;
        return;
    }
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < lines_.size() && !SectionName(lines_[i]); ++i) {
        const auto name = KeyName(lines_[i]);
        if (name && SameName(*name, key)) {
            // A line that already says this stays as the user wrote it.
            if (ValueOf(lines_[i]) != v.trimmed()) {
                lines_[i] = line;
                raw_[i].reset();
            }
            return;
        }
        if (!lines_[i].trimmed().isEmpty()) insertAt = i + 1;
    }
    lines_.insert(insertAt, line);
    raw_.insert(insertAt, std::nullopt);
}

std::optional<qint32> ReadIniInteger(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    qsizetype hexStart = -1;
    if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) hexStart = 2;
    if (t.startsWith(u'$')) hexStart = 1;
    if (hexStart > 0) {
        const QString digits = t.mid(hexStart);
        if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
        for (QChar c : digits)
            if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f')) return std::nullopt;
        const uint pattern = digits.toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        return static_cast<qint32>(pattern);
    }
    const int value = t.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

QString IniText::text() const {
    QString t;
    for (const QString& line : lines_) t += line + QStringLiteral("\r\n");
    return t;
}

}  // namespace dovetone
