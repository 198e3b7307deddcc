// Two groups that ask the same question make one idea count twice and lead
// item choice astray. Stems are compared after normalising (names, case,
// punctuation) by edit distance over the longer length.

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "check/BankRules.h"
#include "check/TextNumbers.h"

namespace pelbry {

namespace {

constexpr double kMostSimilarity = 0.9;

struct Stem {
    int section;
    const QuestionRecord* q;
    QString text;
    std::array<int, 64> histogram{};  // characters folded into 64 bins
};

int EditDistance(const QString& a, const QString& b) {
    std::vector<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// Every edit changes at most two bins by one, so half the histogram
// difference is a floor under the edit distance: most pairs are ruled out
// without computing it.
int DistanceFloor(const Stem& a, const Stem& b) {
    int difference = 0;
    for (size_t k = 0; k < a.histogram.size(); ++k)
        difference += std::abs(a.histogram[k] - b.histogram[k]);
    return (difference + 1) / 2;
}

}  // namespace

double StemSimilarity(const QString& a, const QString& b) {
    const QString x = NormalisedText(a), y = NormalisedText(b);
    const qsizetype longer = std::max(x.size(), y.size());
    return longer == 0 ? 1.0 : 1.0 - static_cast<double>(EditDistance(x, y)) / longer;
}

RuleReport CheckSimilarStems(const RuleBank& bank) {
    RuleReport r{QStringLiteral("similar-stems"), {}, {}, {}};
    std::vector<Stem> stems;
    for (int s = 1; s <= 8; ++s)
        for (const QuestionRecord& q : bank.questions[s]) {
            Stem st{s, &q, NormalisedText(q.Stem), {}};
            for (QChar c : st.text) ++st.histogram[c.unicode() % 64];
            stems.push_back(std::move(st));
        }
    int pairs = 0;
    for (size_t i = 0; i < stems.size(); ++i)
        for (size_t j = i + 1; j < stems.size(); ++j) {
            const Stem& a = stems[i];
            const Stem& b = stems[j];
            if (a.q->GroupKey == b.q->GroupKey) continue;
            // "What is the resistance between A and B?" asks something else
            // over each figure.
            if (a.q->FigureId != 0 && b.q->FigureId != 0 && a.q->FigureId != b.q->FigureId)
                continue;
            const qsizetype longer = std::max(a.text.size(), b.text.size());
            if (longer == 0) continue;
            const double most = (1.0 - kMostSimilarity) * longer;  // edits allowed to be "same"
            if (std::abs(a.text.size() - b.text.size()) >= most || DistanceFloor(a, b) >= most)
                continue;
            const int d = EditDistance(a.text, b.text);
            const double similarity = 1.0 - static_cast<double>(d) / longer;
            if (similarity <= kMostSimilarity) continue;
            ++pairs;
            r.problems.push_back(
                {BankFault::SimilarStems, bank.questionFile[a.section],
                 QStringLiteral("question %1").arg(a.q->ItemN),
                 QStringLiteral("its stem is %1 % like that of question %2 (group %3, not %4); "
                                "keep one or make them ask different things.")
                     .arg(qRound(similarity * 100))
                     .arg(b.q->ItemN)
                     .arg(b.q->GroupKey)
                     .arg(a.q->GroupKey)});
        }
    r.figure = QStringLiteral("%1 pairs of stems in different groups more than %2 % alike")
                   .arg(pairs)
                   .arg(qRound(kMostSimilarity * 100));
    return r;
}

}  // namespace pelbry
