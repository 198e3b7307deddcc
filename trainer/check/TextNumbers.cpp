#include "check/TextNumbers.h"

#include <QRegularExpression>

namespace pelbry {

namespace {

QString WithoutCodes(const QString& text) {
    static const QRegularExpression code(QStringLiteral("@@[A-Za-z]+[0-9]?"));
    QString t = text;
    return t.replace(code, QStringLiteral(" "));
}

}  // namespace

QSet<QString> NumbersIn(const QString& text) {
    // A number starts after no letter, digit or decimal point.
    static const QRegularExpression number(QStringLiteral("(?<![\\p{L}\\d.,])\\d+(?:[.,]\\d+)*"));
    QSet<QString> found;
    auto it = number.globalMatch(WithoutCodes(text));
    while (it.hasNext()) {
        QString n = it.next().captured();
        // "1,000" and "1.000" are thousands only in some places; "0,5" is a
        // decimal comma. Either way the digits name one number.
        n.replace(QLatin1Char(','), QLatin1Char('.'));
        found.insert(n);
    }
    return found;
}

QSet<QString> AnswerNumbers(const QuestionRecord& q, int option) {
    if (option < 1 || option > 4) return {};
    return NumbersIn(q.Options(option)).subtract(NumbersIn(q.Stem));
}

QSet<QString> WrongOptionNumbers(const QuestionRecord& q) {
    QSet<QString> wrong;
    for (int o = 1; o <= 4; ++o)
        if (o != q.RightOption) wrong.unite(AnswerNumbers(q, o));
    return wrong;
}

bool IsCalculation(const QuestionRecord& q) {
    return !NumbersIn(q.Stem).isEmpty() && !AnswerNumbers(q, q.RightOption).isEmpty();
}

QString NormalisedText(const QString& text) {
    static const QRegularExpression other(QStringLiteral("[^\\p{L}\\d]+"));
    return WithoutCodes(text).toLower().replace(other, QStringLiteral(" ")).trimmed();
}

}  // namespace pelbry
