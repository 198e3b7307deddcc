#pragma once

#include <QSet>
#include <QString>

#include "data/QuestionRecord.h"

namespace pelbry {

// The numbers written in a bank text, as the candidate reads them: name and
// layout codes ("@@C1", "@@LineAcross") and call-sign digits ("G4XYZ") are
// not numbers; "0,5" and "0.5" are the same number.
QSet<QString> NumbersIn(const QString& text);

// The numbers of an option that the stem does not give: what the candidate
// has to find. Option 0 stands for all the wrong options together.
QSet<QString> AnswerNumbers(const QuestionRecord& q, int option);
QSet<QString> WrongOptionNumbers(const QuestionRecord& q);

// A question that gives numbers and asks for one worked from them.
bool IsCalculation(const QuestionRecord& q);

// Text with name and layout codes dropped, in lower case, every run of
// characters other than letters and digits made one space: two stems that
// differ only in names, spacing or punctuation compare equal.
QString NormalisedText(const QString& text);

}  // namespace pelbry
