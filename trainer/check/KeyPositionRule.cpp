// Where options keep their order (mostly ascending amounts), a candidate who
// guesses a middle letter should gain nothing: each letter must hold the
// right answer in a fair share of those questions.

#include <QStringList>
#include <array>

#include "check/BankRules.h"
#include "text/LayoutCode.h"

namespace pelbry {

namespace {

constexpr int kLeastPercent = 15;
constexpr int kMostPercent = 35;

}  // namespace

RuleReport CheckKeyPositions(const RuleBank& bank) {
    RuleReport r{QStringLiteral("key-positions"), {}, {}, {}};
    std::array<int, 5> keys{};
    int kept = 0;
    for (int s = 1; s <= 8; ++s)
        for (const QuestionRecord& q : bank.questions[s]) {
            if (!KeepsOptionOrder(q) || q.Options(2).startsWith(QLatin1String("@@P"))) continue;
            if (q.RightOption < 1 || q.RightOption > 4) continue;
            ++keys[q.RightOption];
            ++kept;
        }
    QStringList shares;
    for (int o = 1; o <= 4; ++o) {
        const QChar letter = QLatin1Char(static_cast<char>('a' + o - 1));
        const double percent = kept == 0 ? 0.0 : 100.0 * keys[o] / kept;
        shares << QStringLiteral("%1 %2 %").arg(letter).arg(percent, 0, 'f', 1);
        if (kept > 0 && (percent < kLeastPercent || percent > kMostPercent))
            r.problems.push_back(
                {BankFault::KeyPositions, QStringLiteral("sections 1 to 8"), QString(),
                 QStringLiteral("option %1 is the right one in %2 of %3 kept-order questions "
                                "(%4 %); each letter must be between %5 % and %6 %. Change "
                                "distractor values so the key moves.")
                     .arg(letter)
                     .arg(keys[o])
                     .arg(kept)
                     .arg(percent, 0, 'f', 1)
                     .arg(kLeastPercent)
                     .arg(kMostPercent)});
    }
    r.figure = QStringLiteral("keys of %1 kept-order questions: %2")
                   .arg(kept)
                   .arg(shares.join(QStringLiteral(", ")));
    return r;
}

}  // namespace pelbry
