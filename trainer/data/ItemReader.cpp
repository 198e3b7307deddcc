#include "data/ItemReader.h"

#include <QFileInfo>

#include "data/TextDecoding.h"

namespace pelbry {

ItemReader::ItemReader(QString content, QString name)
    : s_(std::move(content)), name_(std::move(name)) {}

Result<ItemReader> ItemReader::open(const QString& path) {
    Result<QString> text = readDataFile(path);
    if (!text) return text.error();
    return ItemReader(std::move(text.value()), QFileInfo(path).fileName());
}

bool ItemReader::atLineEnd() const {
    return pos_ < s_.size() && (s_[pos_] == u'\r' || s_[pos_] == u'\n');
}

void ItemReader::takeLineEnd() {
    if (pos_ < s_.size() && s_[pos_] == u'\r') ++pos_;
    if (pos_ < s_.size() && s_[pos_] == u'\n') ++pos_;
    ++line_;
}

void ItemReader::skipBlanks() {
    while (pos_ < s_.size() && (s_[pos_] == u' ' || s_[pos_] == u'\t')) ++pos_;
}

// After an item: blanks, then a comma or a line end. Anything else before the
// separator (text after a closing quote) is passed over.
void ItemReader::takeSeparator() {
    while (pos_ < s_.size() && s_[pos_] != u',' && !atLineEnd()) ++pos_;
    if (pos_ >= s_.size()) {
        lastWasLineEnd_ = true;
    } else if (s_[pos_] == u',') {
        ++pos_;
        lastWasLineEnd_ = false;
    } else {
        takeLineEnd();
        lastWasLineEnd_ = true;
    }
}

bool ItemReader::atEnd() {
    qsizetype p = pos_;
    while (p < s_.size() && s_[p].isSpace()) ++p;
    return p >= s_.size();
}

void ItemReader::failHere(const QString& problem, int line) {
    if (!error_) error_ = FileError{name_, line, items_, problem};
}

void ItemReader::fail(const QString& problem) { failHere(problem, itemLine_); }

void ItemReader::failAtPosition(const QString& problem) {
    // The line of the first thing that is not a blank or a line end.
    qsizetype p = pos_;
    int line = line_;
    while (p < s_.size() && s_[p].isSpace()) {
        if (s_[p] == u'\n') ++line;
        ++p;
    }
    failHere(problem, line);
}

QString ItemReader::quoted(const QString& item) {
    if (item.size() <= kQuotedChars) return item;
    return item.left(kQuotedChars) + QStringLiteral("\u2026 (%1 characters)").arg(item.size());
}

std::optional<QString> ItemReader::next(Kind kind) {
    if (error_) return std::nullopt;
    skipBlanks();
    while (lastWasLineEnd_ && atLineEnd()) {
        takeLineEnd();
        skipBlanks();
    }
    ++items_;
    itemLine_ = line_;
    if (pos_ >= s_.size()) {
        const char* what = kind == Kind::Text     ? "a text"
                           : kind == Kind::Number ? "a number"
                                                  : "#TRUE# or #FALSE#";
        failHere(QStringLiteral("the file ends here, but %1 was expected.").arg(QLatin1String(what)),
                 line_);
        return std::nullopt;
    }

    QString value;
    lastQuoted_ = pos_ < s_.size() && s_[pos_] == u'"';
    if (lastQuoted_) {
        const qsizetype close = s_.indexOf(u'"', pos_ + 1);
        if (close < 0) {
            failHere(QStringLiteral("a quoted text is not closed before the end of the file."),
                     line_);
            return std::nullopt;
        }
        // Line ends inside a text are kept as CR LF, whichever form the file used,
        // because the layout rules break texts at CR LF.
        value.reserve(close - pos_);
        for (qsizetype p = pos_ + 1; p < close; ++p) {
            const QChar c = s_[p];
            if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && p + 1 < close && s_[p + 1] == u'\n') ++p;
                value += QStringLiteral("\r\n");
                ++line_;
            } else {
                value += c;
            }
        }
        pos_ = close + 1;
    } else {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && s_[pos_] != u',' && !atLineEnd()) ++pos_;
        value = s_.mid(start, pos_ - start);
        while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t')) value.chop(1);
    }
    takeSeparator();
    return value;
}

QString ItemReader::text() { return next(Kind::Text).value_or(QString()); }

void ItemReader::skip() { next(Kind::Text); }

std::optional<std::int64_t> ItemReader::number(std::int64_t lo, std::int64_t hi,
                                                const char* width) {
    const std::optional<QString> item = next(Kind::Number);
    if (!item) return std::nullopt;
    const QString t = item->trimmed();
    if (t.isEmpty()) return 0;  // an empty field reads as 0

    bool ok = false;
    std::int64_t v = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok) {
        fail(QStringLiteral("\"%1\" is not a whole number.").arg(quoted(t)));
        return std::nullopt;
    }
    if (v < lo || v > hi) {
        fail(QStringLiteral("%1 does not fit a %2 number.").arg(quoted(t), QLatin1String(width)));
        return std::nullopt;
    }
    return v;
}

std::int16_t ItemReader::int16() {
    return static_cast<std::int16_t>(number(INT16_MIN, INT16_MAX, "16-bit").value_or(0));
}

std::int32_t ItemReader::int32() {
    return static_cast<std::int32_t>(number(INT32_MIN, INT32_MAX, "32-bit").value_or(0));
}

std::int16_t ItemReader::boolean() {
    const std::optional<QString> item = next(Kind::Boolean);
    if (!item) return 0;
    const QString t = item->trimmed();
    if (t.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0) return -1;
    if (t.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0) return 0;
    fail(QStringLiteral("\"%1\" is neither #TRUE# nor #FALSE#.").arg(quoted(t)));
    return 0;
}

}  // namespace pelbry
