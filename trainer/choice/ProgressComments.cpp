#include "choice/ProgressComments.h"

#include "text/NumberText.h"

namespace pelbry {

namespace {

const QString kIndent = QStringLiteral("                 ");  // 17 blanks

QString Number(int n) {
    return numberText(static_cast<long long>(n));
}

}  // namespace

bool ProgressComments(const TrainerState& state, TextSurface& out) {
    const bool first = state.Mode == mode::FirstRound;
    const int n = state.RightFirstCount + 1;
    const int q = state.QstNmbr;
    const int runLength = first ? state.TotQuEx : state.RepeatCount;
    const bool atEnd = q == runLength;
    bool smiley = false;

    out.clear();
    out.printLine(first ? kIndent + QStringLiteral("Right first time.    Good")
                        : kIndent + QStringLiteral("Correct.    Good"));
    out.print(kIndent);
    if (first)
        out.print(atEnd ? QStringLiteral("Total score:") : QStringLiteral("Your score so far:"));
    else
        out.print(atEnd ? QStringLiteral("Score (repeated questions):")
                        : QStringLiteral("Score (repeated questions) so far:"));
    out.print(Number(n) + QStringLiteral("out of") + Number(q) + QStringLiteral("("));

    const int p = q > 0 ? n * 100 / q : 0;
    if (p == 100) {
        out.print(QStringLiteral("100%). "));
        if (first && atEnd) {
            out.printLine(QStringLiteral("   Full marks. Well done!"));
            smiley = true;
        } else if (!first && atEnd) {
            // A short repeat pass earns no word here; the line ends all the
            // same, because the end-of-pass words after another indent would
            // run far past the right edge of the bottom lines.
            if (state.RepeatCount > 3)
                out.printLine(QStringLiteral("  Good"));
            else
                out.endLine();
        } else if (q < 4) {
            out.endLine();
        } else {
            out.printLine(first ? QStringLiteral("   Excellent") : QStringLiteral("   Very good"));
        }
    } else {
        // The number as written with its sign blank, of which the last two
        // characters: " 5" for 5.
        out.print(Number(p).chopped(1).right(2) + QStringLiteral("%). "));
        if (p >= 80)
            out.printLine(QStringLiteral("   Very good"));
        else if (p < 60 || q < 4)
            out.endLine();
        else
            out.printLine(QStringLiteral("   Good"));
    }

    out.print(kIndent);
    if (first) {
        const int total = state.TotQuEx;
        if (((total == 15 || total == 25) && 2 * q == total + 1) ||
            (total % 10 == 0 && 2 * q == total))
            out.printLine(QStringLiteral("Half-way stage in the exercise"));
        if (q + 2 == total) out.printLine(QStringLiteral("Two more questions to go."));
        if (q + 1 == total) out.printLine(QStringLiteral("Just one more question to go."));
        if (atEnd) out.printLine(QStringLiteral("Exercise completed."));
    } else if (atEnd) {
        out.printLine(QStringLiteral("End of repeated questions."));
    }
    return smiley;
}

void ReviewFootLines(const TrainerState& state, TextSurface& out, bool finished) {
    out.clear();
    out.printLine();
    out.printLine(finished ? kIndent + QStringLiteral("REVIEW completed")
                           : kIndent + QStringLiteral("Reviewing exercise of") +
                                 Number(state.TotQuEx) + QStringLiteral("questions."));
}

}  // namespace pelbry
