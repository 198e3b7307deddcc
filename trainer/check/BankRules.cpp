#include "check/BankRules.h"

namespace pelbry {

const GroupRecord* RuleBank::group(int key) const {
    const int s = SectionOf(key);
    if (s < 1 || s > 8) return nullptr;
    for (const GroupRecord& g : groups[s])
        if (g.LGp(1) == key) return &g;
    return nullptr;
}

std::vector<RuleReport> CheckBankRules(const RuleBank& bank) {
    return {CheckLongestOption(bank), CheckKeyPositions(bank), CheckComments(bank),
            CheckStudyNumbers(bank),  CheckSimilarStems(bank), CheckExplanations(bank),
            CheckCoverage(bank)};
}

QStringList BankRuleNames() {
    return {QStringLiteral("longest-option"), QStringLiteral("key-positions"),
            QStringLiteral("comments"),       QStringLiteral("study-numbers"),
            QStringLiteral("similar-stems"),  QStringLiteral("explanations"),
            QStringLiteral("coverage")};
}

}  // namespace pelbry
