#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "search/SearchDocument.h"

namespace pelbry {

struct SearchHit {
    int itemN = 0;
    int score = 0;
    QString firstLine;
    bool operator==(const SearchHit&) const = default;
};

// The questions that hold every word of a query, best first.
//
// Texts and queries are folded alike: lower case, accents stripped
// ("Résistance" reads "resistance"), and cut into words of letters and
// digits; all else separates words ("2.5" is the words "2" and "5").
//
// A question matches when each query word begins a word of its texts (a
// prefix is enough: "capac" finds "capacitor"). Each query word scores by
// the best place it is found in, then by whether a whole word matched:
//     stem 8, options 6, explanation 4, study text 2, +1 for a whole word;
// a question's score is the sum over the query words. Hits are ordered by
// score, highest first, then by question number. An empty query finds
// nothing.
//
// The index is built once (a sorted vocabulary, each word with the
// questions and places it occurs in), so a query costs a binary search per
// word and a walk over the postings of the words it begins.
class BankSearch {
public:
    BankSearch() = default;
    explicit BankSearch(const std::vector<SearchDocument>& documents);

    std::vector<SearchHit> find(const QString& query) const;

    int size() const { return static_cast<int>(docs_.size()); }

    // The folding and cutting described above.
    static QString Fold(const QString& text);
    static QStringList Words(const QString& text);

private:
    struct Posting {
        std::int32_t doc;
        std::uint8_t places;  // one bit per place, stem the highest
    };
    struct Doc {
        int itemN;
        QString firstLine;
    };

    std::vector<QString> vocabulary_;             // sorted, unique
    std::vector<std::vector<Posting>> postings_;  // per vocabulary word, by doc
    std::vector<Doc> docs_;
};

}  // namespace pelbry
