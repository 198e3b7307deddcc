// The comment is on screen while the candidate answers, so it may point to
// the idea but must not give the answer away: no number of the right option,
// and on a calculation no formula to put the numbers into.

#include <QStringList>

#include "check/BankRules.h"
#include "check/TextNumbers.h"

namespace pelbry {

namespace {

// Signs that write a relation out rather than name it.
const QString kFormulaSigns = QStringLiteral("=≈√∝");

QString FormulaSign(const QString& comment) {
    for (QChar c : kFormulaSigns)
        if (comment.contains(c)) return QString(c);
    return {};
}

}  // namespace

RuleReport CheckComments(const RuleBank& bank) {
    RuleReport r{QStringLiteral("comments"), {}, {}, {}};
    int comments = 0;
    for (int s = 1; s <= 8; ++s)
        for (const QuestionRecord& q : bank.questions[s]) {
            if (q.Comment.trimmed().isEmpty()) continue;
            ++comments;
            const QString item = QStringLiteral("question %1").arg(q.ItemN);
            QStringList given =
                NumbersIn(q.Comment).intersect(AnswerNumbers(q, q.RightOption)).values();
            given.sort();
            if (!given.isEmpty())
                r.problems.push_back(
                    {BankFault::CommentHandsOver, bank.questionFile[s], item,
                     QStringLiteral("the comment gives %1, a number of the right option; "
                                    "point to the idea instead.")
                         .arg(given.join(QStringLiteral(", ")))});
            else if (const QString sign = FormulaSign(q.Comment);
                     !sign.isEmpty() && IsCalculation(q))
                r.problems.push_back(
                    {BankFault::CommentHandsOver, bank.questionFile[s], item,
                     QStringLiteral("the comment writes out a formula (\"%1\") for a "
                                    "calculation; point to the idea instead.")
                         .arg(sign)});
        }
    r.figure = QStringLiteral(
                   "%1 of %2 comments give a number of the right option or the "
                   "formula of a calculation")
                   .arg(r.problems.size())
                   .arg(comments);
    return r;
}

}  // namespace pelbry
