#include "KeyFilters.h"

namespace dovetone {

bool NumericKeyPasses(QChar key, const QLocale& locale) {
    const char16_t c = key.unicode();
    if (c == kBackspace || c == u'-' || c == u'.' || c == u',' || (c >= u'0' && c <= u'9'))
        return true;
    const QString separator = locale.decimalPoint();
    return separator.size() == 1 && separator[0] == key;
}

bool SpinKeyPasses(QChar key) {
    return key != u'.' && key != u'-';
}

QString EmptyBoxRule(const QString& text) {
    return text.isEmpty() ? QStringLiteral("0") : text;
}

std::optional<QChar> LocatorKeyFilter(QChar key, int lengthBefore) {
    constexpr int kLocatorLength = 6;
    char16_t c = key.unicode();
    if (c == kBackspace) return key;
    if (lengthBefore >= kLocatorLength) return std::nullopt;
    if (lengthBefore == 2 || lengthBefore == 3) {
        if (c >= u'0' && c <= u'9') return key;
        return std::nullopt;
    }
    if (c > 96) c = static_cast<char16_t>(c - 32);
    if (c >= u'A' && c <= u'Z') return QChar(c);
    return std::nullopt;
}

}  // namespace dovetone
