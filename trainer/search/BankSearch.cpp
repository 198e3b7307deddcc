/*
 * Finds questions by their words through an index held in memory. Words cuts both the documents
 * and the query, so a query word can be compared with the vocabulary as it stands. The constructor
 * fills three arrays that find only reads: vocabulary_ and postings_ go together by position, and
 * a posting's doc is a position in docs_.
 */
#include "search/BankSearch.h"

#include <QHash>
#include <algorithm>

namespace pelbry {

namespace {

// The places a word is found in, as bits; the higher bit the better place.
enum Place : std::uint8_t { Study = 1, Explanation = 2, Options = 4, Stem = 8 };

// The best place alone counts: stem and study together (8 | 1 = 9) give 8, not 10. Steps of two
// leave room for the whole-word point, so a whole word in the options (7) stays below a prefix in
// the stem (8).
int PlacePoints(std::uint8_t places) {
    if (places & Stem) return 8;
    if (places & Options) return 6;
    if (places & Explanation) return 4;
    return 2;
}

bool IsMark(QChar c) {
    const QChar::Category k = c.category();
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining ||
           k == QChar::Mark_Enclosing;
}

}  // namespace

QString BankSearch::Fold(const QString& text) {
    // Decomposing splits an accented letter into its base letter and a mark, which the loop below
    // can then drop.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (!IsMark(c)) out += c;
    return out.toCaseFolded();
}

QStringList BankSearch::Words(const QString& text) {
    const QString folded = Fold(text);
    QStringList words;
    qsizetype start = -1;
    // i runs one step past the end, where inWord is false, so a word that touches the end of the
    // text is closed too.
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool inWord = i < folded.size() && folded.at(i).isLetterOrNumber();
        if (inWord && start < 0) start = i;
        if (!inWord && start >= 0) {
            words << folded.mid(start, i - start);
            start = -1;
        }
    }
    return words;
}

BankSearch::BankSearch(const std::vector<SearchDocument>& documents) {
    QHash<QString, std::vector<Posting>> index;
    docs_.reserve(documents.size());
    for (const SearchDocument& d : documents) {
        const auto doc = static_cast<std::int32_t>(docs_.size());
        docs_.push_back({d.itemN, d.firstLine});
        const std::pair<const QString*, Place> places[] = {{&d.stem, Stem},
                                                           {&d.options, Options},
                                                           {&d.explanation, Explanation},
                                                           {&d.study, Study}};
        for (const auto& [text, place] : places)
            for (const QString& w : Words(*text)) {
                std::vector<Posting>& list = index[w];
                // Documents are taken in order, so this one's posting can only be the last in the
                // list. A word met again adds its place bit there instead of a second posting.
                if (list.empty() || list.back().doc != doc) list.push_back({doc, 0});
                list.back().places |= place;
            }
    }
    vocabulary_ = {index.keyBegin(), index.keyEnd()};
    std::sort(vocabulary_.begin(), vocabulary_.end());
    postings_.reserve(vocabulary_.size());
    for (const QString& word : vocabulary_) postings_.push_back(std::move(index[word]));
}

std::vector<SearchHit> BankSearch::find(const QString& query) const {
    const QStringList words = Words(query);
    if (words.isEmpty()) return {};
    // Per question: the sum so far, or -1 once a query word is missing.
    std::vector<int> total(docs_.size(), 0);
    std::vector<std::uint8_t> best(docs_.size());
    for (const QString& w : words) {
        std::fill(best.begin(), best.end(), std::uint8_t{0});
        // Sorted order puts the words that begin with w side by side from here on, so the walk can
        // stop at the first that does not.
        auto it = std::lower_bound(vocabulary_.begin(), vocabulary_.end(), w);
        for (; it != vocabulary_.end() && it->startsWith(w); ++it) {
            const int whole = *it == w ? 1 : 0;
            for (const Posting& p : postings_[static_cast<std::size_t>(it - vocabulary_.begin())]) {
                const auto points = static_cast<std::uint8_t>(PlacePoints(p.places) + whole);
                std::uint8_t& b = best[static_cast<std::size_t>(p.doc)];
                b = std::max(b, points);
            }
        }
        // A query word found nowhere in a document sets its total to -1, and no later word brings
        // it back. A prefix in the stem and a whole word in the options add up to 8 + 7 = 15.
        for (std::size_t d = 0; d < docs_.size(); ++d)
            if (total[d] >= 0) total[d] = best[d] == 0 ? -1 : total[d] + best[d];
    }
    std::vector<SearchHit> hits;
    for (std::size_t d = 0; d < docs_.size(); ++d)
        if (total[d] > 0) hits.push_back({docs_[d].itemN, total[d], docs_[d].firstLine});
    std::sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        return a.score != b.score ? a.score > b.score : a.itemN < b.itemN;
    });
    return hits;
}

}  // namespace pelbry
