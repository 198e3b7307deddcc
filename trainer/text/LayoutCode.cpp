#include "text/LayoutCode.h"

namespace pelbry {

namespace {

constexpr int kPortraitWidth = 2900;  // narrower: may stand beside the stem
constexpr int kTallHeight = 2210;     // taller: must stand beside the stem

bool EndsWithLetter(const QString& option, QChar upper) {
    const QChar lower = upper.toLower();
    for (QChar c : {upper, lower}) {
        if (option.endsWith(c)) return true;
        if (option.endsWith(QString(c) + QLatin1Char('.'))) return true;
    }
    return false;
}

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

// Options whose order means something: amounts, numbers, or options that
// name themselves by letter.
bool KeepsOptionOrder(const QuestionRecord& q) {
    const QString& a = q.Options(1);
    qsizetype first = 0;
    while (first < a.size() && a[first] == QLatin1Char(' ')) ++first;
    if (first < a.size()) {
        const QChar c = a[first];
        if (c == QLatin1Char('$') || c == QChar(0x00A3) || IsDigit(c)) return true;
    }
    if (!a.isEmpty() && IsDigit(a.back())) return true;
    if (EndsWithLetter(q.Options(1), QLatin1Char('A')) &&
        EndsWithLetter(q.Options(2), QLatin1Char('B')) &&
        EndsWithLetter(q.Options(3), QLatin1Char('C')))
        return true;
    return q.KeepOrder != 0;
}

int16 ComputeLayoutCode(const QuestionRecord& question, std::optional<PictureSize> figure,
                        Random& random) {
    int code = 1;
    const QString& stem = question.Stem;
    if (stem.contains(QLatin1String("OITF")) || stem.contains(QLatin1String("oitf")) ||
        stem.contains(QLatin1String("Oitf")) || stem.endsWith(QLatin1Char('?')))
        code = 2;
    if (KeepsOptionOrder(question)) code += 2;
    if (question.FigureId != 0) {
        code += 10;
        if (figure && figure->width < kPortraitWidth) {
            if (figure->height > kTallHeight) {
                code += 10;
            } else {
                code += 10 * random.below(2);
            }
        }
    }
    if (question.Options(4).isEmpty()) code += 100;
    return static_cast<int16>(code);
}

}  // namespace pelbry
