// The search of a full-size bank (9 sections x 999 questions) with texts of
// realistic length over a vocabulary of a few thousand words: building the
// index once, and what one keystroke costs, from the query to the refilled
// model of the list of hits. The budget is 20 ms a keystroke.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <vector>

#include "search/BankSearch.h"
#include "search/SearchResultsModel.h"

using namespace pelbry;

namespace {

constexpr int kPerSection = 999;
constexpr int kGroupSize = 5;

// Words of the trade that the queries below look for, among generated ones.
const char* const kCommon[] = {"the",     "of",         "a",         "is",        "what",
                               "which",   "resistance", "resistor",  "capacitor", "frequency",
                               "antenna", "licence",    "reactance", "power",     "voltage",
                               "current", "station"};

struct GeneratedSearch {
    std::vector<SearchDocument> documents;
    BankSearch search;

    GeneratedSearch() {
        std::mt19937 engine(1234);
        std::vector<QString> pool;
        for (const char* w : kCommon) pool.push_back(QString::fromLatin1(w));
        std::uniform_int_distribution<int> length(3, 10), letter(0, 25);
        while (pool.size() < 4000) {
            QString w;
            for (int n = length(engine); n > 0; --n) w += QChar(u'a' + letter(engine));
            pool.push_back(w);
        }
        // Common words come often, like "the" and "of" in real texts.
        std::uniform_int_distribution<std::size_t> any(0, pool.size() - 1),
            common(0, std::size(kCommon) - 1);
        std::bernoulli_distribution often(0.3);
        auto text = [&](int words) {
            QStringList out;
            for (int i = 0; i < words; ++i)
                out << pool[often(engine) ? common(engine) : any(engine)];
            return out.join(QLatin1Char(' '));
        };

        std::vector<QuestionRecord> questions;
        std::vector<GroupRecord> groups;
        std::map<int, QStringList> explanations;
        for (int s = 1; s <= 9; ++s)
            for (int k = 1; k <= kPerSection; ++k) {
                const int n = s * 1000 + k;
                const int key = s * 1000 + (k - 1) / kGroupSize * kGroupSize + 1;
                QuestionRecord q;
                q.ItemN = static_cast<int16>(n);
                q.GroupKey = static_cast<int16>(key);
                q.Stem = text(22) + QStringLiteral(" @@M1?");
                for (int o = 1; o <= 4; ++o) q.Options(o) = text(4);
                q.Comment = text(6);
                questions.push_back(q);
                explanations[n] = {text(12), text(12), text(10)};
                if (n == key) {
                    GroupRecord g;
                    g.LGp(1) = static_cast<int16>(key);
                    g.Classification = QStringLiteral("%1a.2.3").arg(s);
                    g.StudyText = text(15) + QStringLiteral("\r\n@@LineAcross\r\n") + text(25);
                    groups.push_back(g);
                }
            }
        TrainerState names;
        names.NamesM = QStringList{QStringLiteral("Alan")};
        documents =
            SearchDocuments(QuestionBank::fromRecords(questions, groups), names, explanations);
        search = BankSearch(documents);
    }
};

GeneratedSearch& Generated() {
    static GeneratedSearch g;
    return g;
}

// From the first letter typed to a query of three words, and one that finds
// nothing.
const char* const kQueries[] = {
    "r",    "re", "res", "resistance", "the", "a", "capacitor reactance", "what is the frequency",
    "qqqqq"};

void BM_BuildSearch(benchmark::State& state) {
    const std::vector<SearchDocument>& docs = Generated().documents;
    for (auto _ : state) benchmark::DoNotOptimize(BankSearch(docs));
    state.SetLabel(QStringLiteral("%1 questions").arg(docs.size()).toStdString());
}
BENCHMARK(BM_BuildSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Keystroke(benchmark::State& state) {
    const BankSearch& search = Generated().search;
    const QString query = QString::fromLatin1(kQueries[state.range(0)]);
    SearchResultsModel model({});
    std::size_t hits = 0;
    for (auto _ : state) {
        model.setHits(search.find(query));
        hits = model.hits().size();
    }
    state.SetLabel(QStringLiteral("\"%1\": %2 hits").arg(query).arg(hits).toStdString());
}
BENCHMARK(BM_Keystroke)->DenseRange(0, std::size(kQueries) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
