// The study text is open during an exercise. If it works an example with a
// question's own numbers, the answer is a copy away: that shows as the
// question's given numbers and the right option's result in the study text
// while no wrong option's is there. A study text that only states a fact
// the question recalls (a band's edges) gives no inputs and is left alone.

#include <QStringList>

#include "check/BankRules.h"
#include "check/TextNumbers.h"

namespace pelbry {

RuleReport CheckStudyNumbers(const RuleBank& bank) {
    RuleReport r{QStringLiteral("study-numbers"), {}, {}, {}};
    int calculations = 0;
    for (int s = 1; s <= 8; ++s)
        for (const QuestionRecord& q : bank.questions[s]) {
            if (!IsCalculation(q)) continue;
            ++calculations;
            const GroupRecord* g = bank.group(q.GroupKey);
            if (!g) continue;  // reported by the structural check
            const QSet<QString> study = NumbersIn(g->StudyText);
            QSet<QString> shown = AnswerNumbers(q, q.RightOption);
            QSet<QString> wrong = WrongOptionNumbers(q);
            wrong.subtract(shown);
            shown.intersect(study);
            if (shown.isEmpty() || wrong.intersects(study)) continue;
            if (!study.contains(NumbersIn(q.Stem))) continue;
            QStringList numbers = shown.values();
            numbers.sort();
            r.problems.push_back(
                {BankFault::StudyWorksNumbers, bank.questionFile[s],
                 QStringLiteral("question %1").arg(q.ItemN),
                 QStringLiteral("the study text of group %1 shows %2 of the right option and no "
                                "wrong option's number; work the example with other numbers.")
                     .arg(q.GroupKey)
                     .arg(numbers.join(QStringLiteral(", ")))});
        }
    r.figure = QStringLiteral(
                   "%1 of %2 calculation questions have their study text show the "
                   "result")
                   .arg(r.problems.size())
                   .arg(calculations);
    return r;
}

}  // namespace pelbry
