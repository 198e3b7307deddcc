#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "data/QuestionBank.h"
#include "state/TrainerState.h"

namespace pelbry {

// What one question says, as the user reads it, in the four places a search
// looks: markup gone ("|" a space, character codes expanded, the "oitf" and
// "tfpl" marks and "@@LineAcross" rules dropped) and names substituted.
struct SearchDocument {
    int itemN = 0;
    QString stem;
    QString options;      // a to d, one a line
    QString explanation;  // the comment, then the explanation after the right answer
    QString study;        // the study text of the question's group
    QString firstLine;    // the stem's first line, for the list of hits
};

// A question text as shown, without its markup.
QString ShownText(const QString& marked);

// The documents of the syllabus sections 1 to 8 (the test section 9 is the
// program's own, not the user's), in question-number order. Names are those
// of the first substitution a fresh user would meet: every cursor on its
// list's first entry and every draw 0, so a name code reads the same in every
// search (@@M1 the first man's name, and so on).
std::vector<SearchDocument> SearchDocuments(const QuestionBank& bank, TrainerState names,
                                            const std::map<int, QStringList>& explanations);


}  // namespace pelbry
