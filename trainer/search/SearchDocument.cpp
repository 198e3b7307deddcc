/*
 * Turns the question bank into plain texts for the search. For each question SearchDocuments puts
 * the names in first, then passes its texts through ShownText, which takes the markup off line by
 * line. The records and the names state it changes are its own copies, so the caller's state stays
 * as it was.
 */
#include "search/SearchDocument.h"

#include "state/Random.h"
#include "text/CodedText.h"
#include "text/NameSubstitution.h"

namespace pelbry {

namespace {

const QString kLineAcross = QStringLiteral("@@LineAcross");

bool StartsWithMark(const QString& line) {
    return line.startsWith(QStringLiteral("oitf"), Qt::CaseInsensitive) ||
           line.startsWith(QStringLiteral("tfpl"), Qt::CaseInsensitive);
}

void FirstSubstitution(TrainerState& s) {
    for (int16* cursor : {&s.CursorM, &s.CursorF, &s.CursorX, &s.CursorS, &s.CursorW, &s.CursorE,
                          &s.CursorC, &s.CursorI, &s.CursorY, &s.CursorK, &s.CursorL})
        *cursor = 1;
}

}  // namespace

QString ShownText(const QString& marked) {
    QStringList shown;
    for (QString line : marked.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.startsWith(kLineAcross)) continue;
        if (StartsWithMark(line)) line.remove(0, 4);
        // Bars are replaced before the codes are expanded, so a bar that came out of a code would
        // be kept.
        line.replace(QLatin1Char('|'), QLatin1Char(' '));
        shown << ExpandCharacterCodes(line).trimmed();
    }
    return shown.join(QLatin1Char('\n'));
}

std::vector<SearchDocument> SearchDocuments(const QuestionBank& bank, TrainerState names,
                                            const std::map<int, QStringList>& explanations) {
    ScriptedRandom zero({0.0});
    std::vector<SearchDocument> docs;
    for (int section = 1; section <= 8; ++section) {
        for (QuestionRecord q : bank.questions(section)) {
            // The cursors go back to 1 for each question, so none carries over from the question
            // before.
            FirstSubstitution(names);
            SubstNames(q, names, zero);
            SearchDocument d;
            d.itemN = q.ItemN;
            d.stem = ShownText(q.Stem);
            QStringList options;
            for (int o = 1; o <= 4; ++o)
                if (!q.Options(o).isEmpty()) options << ShownText(q.Options(o));
            d.options = options.join(QLatin1Char('\n'));
            d.explanation = ShownText(q.Comment);
            if (const auto e = explanations.find(q.ItemN); e != explanations.end())
                d.explanation += QLatin1Char('\n') + e->second.join(QLatin1Char('\n'));
            if (const GroupRecord* g = bank.group(q.GroupKey)) d.study = ShownText(g->StudyText);
            // A stem may open with lines that are empty once the markup is gone. firstLine takes
            // the first that is not, and stays empty if there is none.
            for (const QString& line : d.stem.split(QLatin1Char('\n')))
                if (!line.isEmpty()) {
                    d.firstLine = line;
                    break;
                }
            docs.push_back(std::move(d));
        }
    }
    return docs;
}

}  // namespace pelbry
