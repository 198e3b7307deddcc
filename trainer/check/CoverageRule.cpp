// Every item of the syllabus must be taught: at least one group and enough
// questions over its groups for item choice to come back to it.

#include <QHash>

#include "check/BankRules.h"
#include "check/CoverageMap.h"

namespace pelbry {

namespace {

constexpr int kLeastQuestions = 3;

}  // namespace

RuleReport CheckCoverage(const RuleBank& bank) {
    RuleReport r{QStringLiteral("coverage"), {}, {}, {}};
    const QString file = kCoverageFileName;
    const Result<CoverageMap> map = CoverageMap::load(bank.folder + QLatin1Char('/') + file);
    if (!map) {
        r.problems.push_back({BankFault::Coverage, file, QString(), map.error().problem});
        r.figure = QStringLiteral("no map of the syllabus");
        return r;
    }
    for (const auto& [line, problem] : map->faults)
        r.problems.push_back(
            {BankFault::Coverage, file, QStringLiteral("line %1").arg(line), problem});

    QHash<QString, int> questionsOf;  // classification -> questions of its groups
    QHash<int, QString> classOfKey;
    for (int s = 1; s <= 8; ++s)
        for (const GroupRecord& g : bank.groups[s]) {
            questionsOf.insert(g.Classification.trimmed(), 0);
            classOfKey.insert(g.LGp(1), g.Classification.trimmed());
        }
    for (int s = 1; s <= 8; ++s)
        for (const QuestionRecord& q : bank.questions[s])
            if (classOfKey.contains(q.GroupKey)) ++questionsOf[classOfKey.value(q.GroupKey)];

    int covered = 0;
    for (const CoverageItem& item : map->items) {
        const QString where = QStringLiteral("item %1").arg(item.id);
        int questions = 0;
        for (const QString& c : item.groups) {
            if (!questionsOf.contains(c))
                r.problems.push_back(
                    {BankFault::Coverage, file, where,
                     QStringLiteral("no group has the classification %1.").arg(c)});
            questions += questionsOf.value(c);
        }
        const bool ok = !item.groups.isEmpty() && questions >= kLeastQuestions;
        if (ok)
            ++covered;
        else if (item.groups.isEmpty())
            r.problems.push_back({BankFault::Coverage, file, where,
                                  QStringLiteral("\"%1\" is taught by no group.").arg(item.title)});
        else
            r.problems.push_back({BankFault::Coverage, file, where,
                                  QStringLiteral("\"%1\" has %2 question(s); at least %3 are "
                                                 "needed.")
                                      .arg(item.title)
                                      .arg(questions)
                                      .arg(kLeastQuestions)});
        r.table << QStringLiteral("%1 %2 %3 groups %4 questions  %5")
                       .arg(ok ? QStringLiteral("  ") : QStringLiteral("--"))
                       .arg(item.id, -5)
                       .arg(item.groups.size(), 2)
                       .arg(questions, 3)
                       .arg(item.title.left(60));
    }
    r.figure = QStringLiteral("%1 of %2 syllabus items covered (a group and at least %3 questions)")
                   .arg(covered)
                   .arg(map->items.size())
                   .arg(kLeastQuestions);
    return r;
}

}  // namespace pelbry
