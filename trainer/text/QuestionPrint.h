#pragma once

#include <QString>
#include <vector>

#include "data/QuestionRecord.h"
#include "state/TrainerState.h"
#include "text/QuestionDrawing.h"
#include "text/TextSurface.h"

namespace pelbry {

// Everything the printed page of a viewed question is made from: the
// question as read (codes and all) and the lines the screen has just drawn.
struct PrintedQuestion {
    const QuestionRecord& record;
    const DrawnQuestion& drawn;  // stem lines, final-line mark, option lines in file order
    QString titleText;
    QString syllabusLine;
    QString classification;  // of the question's group record
    QString studyText;       // of the question's group record
};

// The steps of the printed page, in the order they are printed.
enum class PrintStep {
    Rule = 1,
    Header,
    ItemNumber,
    Figure,
    Stem,
    Options,
    Comment,
    Syllabus,
    Classification,
    NameNote,
    PhoneticNote,
    CountryNote,
    Spacer,
    Study,
    EndDocument,
};

// The first line of the message the screen shows when printing failed.
inline const QString kPrintFailed =
    QStringLiteral("An error has occurred in trying to print this question.");

// Prints the page step by step. A step that fails (the page stopped working,
// a figure that cannot be had) is named in the result and printing goes on
// with the next, so that the screen can report each failure.
std::vector<PrintStep> PrintQuestion(TextSurface& page, const PrintedQuestion& question);

// The one message for a print attempt whose steps failed (none when none
// did): what went wrong, from the page's own fault (no printer, a printer
// error) or else the figure that could not be drawn, and which parts of the
// page did not reach the paper.
QString PrintFailureMessage(const std::vector<PrintStep>& failed, const QString& pageFault,
                            int figureId);

// The classification text split at "[" into at most three labelled lines.
std::vector<QString> ClassificationLines(const QString& classification);

}  // namespace pelbry
