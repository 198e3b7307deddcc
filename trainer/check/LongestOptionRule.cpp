// A test-wise candidate picks the longest option. Among questions whose
// options are shuffled, the right one may be strictly the longest no more
// often than chance allows with some slack.

#include <QStringList>

#include "check/BankRules.h"
#include "text/LayoutCode.h"

namespace pelbry {

namespace {

constexpr int kMostOverall = 30;    // per cent of all shuffled questions
constexpr int kMostInSection = 35;  // per cent of one section's

bool RightIsStrictlyLongest(const QuestionRecord& q) {
    const qsizetype right = q.Options(q.RightOption).trimmed().size();
    for (int o = 1; o <= 4; ++o)
        if (o != q.RightOption && q.Options(o).trimmed().size() >= right) return false;
    return true;
}

int Percent(int part, int whole) {
    return whole == 0 ? 0 : (part * 100 + whole / 2) / whole;
}

}  // namespace

RuleReport CheckLongestOption(const RuleBank& bank) {
    RuleReport r{QStringLiteral("longest-option"), {}, {}, {}};
    int longest = 0, shuffled = 0;
    QStringList perSection;
    for (int s = 1; s <= 8; ++s) {
        int sLongest = 0, sShuffled = 0;
        QStringList which;
        for (const QuestionRecord& q : bank.questions[s]) {
            // Phonetic questions draw their options b to d from a list.
            if (KeepsOptionOrder(q) || q.Options(2).startsWith(QLatin1String("@@P"))) continue;
            if (q.RightOption < 1 || q.RightOption > 4) continue;
            ++sShuffled;
            if (RightIsStrictlyLongest(q)) {
                ++sLongest;
                which << QString::number(q.ItemN);
            }
        }
        longest += sLongest;
        shuffled += sShuffled;
        if (sShuffled == 0) continue;
        perSection << QStringLiteral("s%1 %2 %").arg(s).arg(Percent(sLongest, sShuffled));
        if (Percent(sLongest, sShuffled) > kMostInSection)
            r.problems.push_back(
                {BankFault::LongestOption, bank.questionFile[s], QString(),
                 QStringLiteral("the right option is strictly the longest in %1 of %2 shuffled "
                                "questions (%3 %); at most %4 % may be. Make another option as "
                                "long in some of: %5.")
                     .arg(sLongest)
                     .arg(sShuffled)
                     .arg(Percent(sLongest, sShuffled))
                     .arg(kMostInSection)
                     .arg(which.join(QStringLiteral(", ")))});
    }
    if (Percent(longest, shuffled) > kMostOverall)
        r.problems.insert(r.problems.begin(),
                          {BankFault::LongestOption, QStringLiteral("sections 1 to 8"), QString(),
                           QStringLiteral("the right option is strictly the longest in %1 of %2 "
                                          "shuffled questions (%3 %); at most %4 % may be.")
                               .arg(longest)
                               .arg(shuffled)
                               .arg(Percent(longest, shuffled))
                               .arg(kMostOverall)});
    r.figure = QStringLiteral(
                   "right option strictly the longest in %1 of %2 shuffled questions "
                   "(%3 %; %4)")
                   .arg(longest)
                   .arg(shuffled)
                   .arg(Percent(longest, shuffled))
                   .arg(perSection.join(QStringLiteral(", ")));
    return r;
}

}  // namespace pelbry
