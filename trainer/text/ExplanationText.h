#pragma once

#include <QString>
#include <QStringList>

#include "data/QuestionRecord.h"
#include "text/OptionOrder.h"

namespace pelbry {

// The explanation of a question as one paragraph for the user who has just
// seen the question: its lines joined, and each name code ("@@M1") replaced
// by the name the question showed in its place. The names are read back from
// the question as shown (stem and options, in any order) against the record
// as filed, so nothing about the substitution needs keeping; a code the
// shown texts do not settle stays as written.
QString ExplanationText(const QStringList& lines, const QuestionRecord& filed,
                        const QString& shownStem, const Options& shownOptions);

}  // namespace pelbry
