// Every question is explained after its right answer, in a box of at most
// four lines of 68 characters, as plain text: no markup, no name codes.

#include <QHash>
#include <QRegularExpression>

#include "check/BankRules.h"
#include "data/Explanations.h"

namespace pelbry {

namespace {

constexpr int kLeastLines = 2;
constexpr int kMostLines = 4;
constexpr int kLineWidth = 68;

// Why a record does not fit, or nothing.
std::optional<QString> FitProblem(const QStringList& lines) {
    if (lines.size() < kLeastLines || lines.size() > kMostLines)
        return QStringLiteral("the explanation has %1 line(s); %2 to %3 are shown.")
            .arg(lines.size())
            .arg(kLeastLines)
            .arg(kMostLines);
    for (int i = 0; i < lines.size(); ++i) {
        const qsizetype width = lines[i].toUcs4().size();
        if (width > kLineWidth)
            return QStringLiteral("line %1 of the explanation has %2 characters; at most %3 fit.")
                .arg(i + 1)
                .arg(width)
                .arg(kLineWidth);
        if (lines[i].contains(QLatin1String("@@")) || lines[i].contains(QLatin1Char('`')) ||
            lines[i].contains(QLatin1Char('|')))
            return QStringLiteral(
                       "line %1 of the explanation holds markup (\"@@\", \"`\" or "
                       "\"|\"); it is shown as plain text.")
                .arg(i + 1);
    }
    return std::nullopt;
}

}  // namespace

RuleReport CheckExplanations(const RuleBank& bank) {
    RuleReport r{QStringLiteral("explanations"), {}, {}, {}};
    int questions = 0, fitting = 0;
    for (int s = 1; s <= 8; ++s) {
        const QString file = ExplanationsFileName(s);
        questions += static_cast<int>(bank.questions[s].size());
        const Result<Explanations> e = Explanations::load(bank.folder + QLatin1Char('/') + file);
        if (!e) {
            r.problems.push_back(
                {BankFault::Explanation, file, QString(),
                 QStringLiteral("the file is missing, so none of the %1 questions of section %2 "
                                "is explained.")
                     .arg(bank.questions[s].size())
                     .arg(s)});
            continue;
        }
        for (const Explanations::Fault& f : e->faults())
            r.problems.push_back(
                {BankFault::Explanation, file, QStringLiteral("line %1").arg(f.line), f.problem});
        QHash<int, bool> asked;
        for (const QuestionRecord& q : bank.questions[s]) {
            asked.insert(q.ItemN, true);
            const QString item = QStringLiteral("question %1").arg(q.ItemN);
            const std::optional<QStringList> lines = e->of(q.ItemN);
            if (!lines) {
                r.problems.push_back(
                    {BankFault::Explanation, file, item, QStringLiteral("no explanation.")});
            } else if (auto p = FitProblem(*lines)) {
                r.problems.push_back(
                    {BankFault::Explanation, file,
                     QStringLiteral("%1 (line %2)").arg(item).arg(e->lineOf(q.ItemN)), *p});
            } else {
                ++fitting;
            }
        }
        for (const auto& [n, lines] : e->records())
            if (!asked.contains(n))
                r.problems.push_back(
                    {BankFault::Explanation, file, QStringLiteral("line %1").arg(e->lineOf(n)),
                     QStringLiteral("question %1 is explained, but section %2 has no such "
                                    "question.")
                         .arg(n)
                         .arg(s)});
    }
    r.figure = QStringLiteral("%1 of %2 questions have an explanation that fits")
                   .arg(fitting)
                   .arg(questions);
    return r;
}

}  // namespace pelbry
