#include "NumberInput.h"

#include <charconv>
#include <cmath>
#include <string>

namespace dovetone {

namespace {

QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin);
}

}  // namespace

std::optional<double> ReadNumber(const QString& text, const QLocale& locale) {
    const QString trimmed = TrimBlanks(text);
    const QString separator = locale.decimalPoint();
    std::string plain;  // the same number spelt for from_chars
    plain.reserve(static_cast<std::size_t>(trimmed.size()));
    qsizetype i = 0;
    const auto digitsFrom = [&](qsizetype& at) {
        const qsizetype start = at;
        while (at < trimmed.size() && trimmed[at] >= u'0' && trimmed[at] <= u'9')
            plain.push_back(static_cast<char>(trimmed[at++].unicode()));
        return at - start;
    };
    if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+')) {
        if (trimmed[i] == u'-') plain.push_back('-');
        ++i;
    }
    qsizetype mantissaDigits = digitsFrom(i);
    const auto pointAt = [&](qsizetype at) -> qsizetype {
        if (at < trimmed.size() && (trimmed[at] == u'.' || trimmed[at] == u',')) return 1;
        if (!separator.isEmpty() && trimmed.mid(at, separator.size()) == separator)
            return separator.size();
        return 0;
    };
    if (const qsizetype point = pointAt(i)) {
        i += point;
        plain.push_back('.');
        mantissaDigits += digitsFrom(i);
    }
    if (mantissaDigits == 0) return std::nullopt;
    if (i < trimmed.size() && (trimmed[i] == u'e' || trimmed[i] == u'E')) {
        ++i;
        plain.push_back('e');
        if (i < trimmed.size() && (trimmed[i] == u'-' || trimmed[i] == u'+'))
            plain.push_back(static_cast<char>(trimmed[i++].unicode()));
        if (digitsFrom(i) == 0) return std::nullopt;
    }
    if (i != trimmed.size()) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ReadWholeNumber(const QString& text) {
    const std::string plain = TrimBlanks(text).toStdString();
    const char* begin = plain.data();
    if (!plain.empty() && plain[0] == '+') {
        ++begin;
        if (begin != plain.data() + plain.size() && *begin == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(begin, plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size() || begin == end)
        return std::nullopt;
    return value;
}

bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace dovetone
