#include "text/CodedText.h"

#include "data/TextDecoding.h"
#include "text/Colours.h"

namespace pelbry {

namespace {

constexpr QChar kBackquote = QLatin1Char('`');
constexpr qsizetype kCodeLength = 5;  // backquote, three digits, one more

// The number written by the leading digits of the three characters after a
// backquote; reading stops at the first non-digit.
int CodeNumber(QStringView text, qsizetype backquote) {
    int n = 0;
    for (qsizetype i = backquote + 1; i < std::min(backquote + 4, text.size()); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') break;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// Prints text that holds no codes, ending the surface's line at each line end.
void PrintPlain(TextSurface& surface, QStringView text) {
    qsizetype from = 0;
    while (from <= text.size()) {
        qsizetype end = from;
        while (end < text.size() && text[end] != QLatin1Char('\r') &&
               text[end] != QLatin1Char('\n'))
            ++end;
        if (end > from) surface.print(text.sliced(from, end - from).toString());
        if (end == text.size()) return;
        surface.endLine();
        from = end + ((text[end] == QLatin1Char('\r') && end + 1 < text.size() &&
                       text[end + 1] == QLatin1Char('\n'))
                          ? 2
                          : 1);
    }
}

}  // namespace

void PrintCodedLine(TextSurface& surface, const QString& line) {
    QStringView rest(line);
    for (;;) {
        const qsizetype bq = rest.indexOf(kBackquote);
        if (bq < 0) {
            PrintPlain(surface, rest);
            surface.endLine();
            return;
        }
        PrintPlain(surface, rest.left(bq));
        const int code = CodeNumber(rest, bq);
        // Control codes have no picture; a line end belongs to the text, not to a code.
        if (code >= 32) surface.print(QString(windows1252Char(code)));
        rest = rest.sliced(std::min(bq + kCodeLength, rest.size()));
    }
}

// One pass from the left: searching again from the start after each code
// would give the same text, except that a backquote made by code 096 would
// be read as the start of another code, so no text could ever show one.
QString ExpandCharacterCodes(const QString& text) {
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype bq = text.indexOf(kBackquote, from);
        if (bq < 0) break;
        out += QStringView(text).sliced(from, bq - from);
        const int code = CodeNumber(text, bq);
        if (code != 0) out += windows1252Char(code);  // no digits: nothing to show
        from = std::min(bq + kCodeLength, text.size());
    }
    out += QStringView(text).sliced(from);
    return out;
}

void ShowComment(TextSurface& surface, const QString& comment, CommentPlace place) {
    const bool foot = place == CommentPlace::FootArea;
    if (foot) surface.clear();
    if (comment.isEmpty()) {
        surface.printLine();
        surface.printLine();
        return;
    }
    if (foot) surface.setColour(colours::Grey);
    PrintCodedLine(surface, comment);
    // Messages that follow in the foot area ("Try again") stand out from the comment.
    if (foot) surface.setColour(colours::Mauve);
}

}  // namespace pelbry
