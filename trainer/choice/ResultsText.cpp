#include "choice/ResultsText.h"

#include "choice/Rounding.h"
#include "state/HeadingColour.h"
#include "text/Colours.h"
#include "text/NumberText.h"

namespace pelbry {

namespace {

constexpr Colour kLightGrey = 0xF0F0F0;  // the rules of the closing block

const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");

QString Number(int n) {
    return numberText(static_cast<long long>(n));
}
QString Rule() {
    return QString(35, QChar(0x2014));
}

void Body(TextSurface& out) {
    out.setFont(kTimes, 12, true);
    out.setColour(colours::Black);
}

// A comment in small navy type. The full-marks lines are left open: the
// cumulative block that follows ends them, and ending them here as well
// would put an empty line before its rule.
void Comment(TextSurface& out, const QString& text, bool endLine = true) {
    out.setFont(kCourier, 10, false);
    out.setColour(colours::DarkBlue);
    if (endLine)
        out.printLine(text);
    else
        out.print(text);
}

// Blanks that right-align a count under its heading.
QString Pad(int n, std::initializer_list<int> limits) {
    QString pad;
    for (const int limit : limits)
        if (n < limit) pad += u' ';
    return pad;
}

// "Name", the asked count at column 50 and the right count at column 61.
void CountLine(const TrainerState& state, TextSurface& out, const QString& name, int asked,
               int right, bool showRight, bool totalLine) {
    out.print(name);
    out.tab(50);
    out.print(Pad(asked, {10}) + Number(asked));
    out.tab(61);
    if (showRight) {
        out.print(Pad(right, {10}) + Number(right));
        PercentAndComment(state, out, right, asked, totalLine);
    } else {
        out.printLine(QStringLiteral(" --"));
    }
}

void ClosingRule(TextSurface& out) {
    out.setColour(kLightGrey);
    out.printLine(Rule());
    out.setColour(colours::Black);
}

}  // namespace

void PercentAndComment(const TrainerState& state, TextSurface& out, int right, int asked,
                       bool totalLine) {
    const int pct = asked == 0 ? 0 : CInt(static_cast<double>(right) / asked * 100);
    out.setColour(HeadingColour(state));
    const bool stored = state.Mode > 9;
    if (pct == 100) {
        out.print(QStringLiteral("    100%  "));
        if (totalLine)
            Comment(out, stored ? QStringLiteral("OK so far") : QStringLiteral("Full marks"));
        else if (!stored && right > 1)
            Comment(out, QStringLiteral("Excellent"));
        else
            out.endLine();
    } else if (pct >= 80) {
        out.print(QStringLiteral("      ") + QString::number(pct) + QStringLiteral("%  "));
        Comment(out, QStringLiteral("Very good"));
    } else if (pct >= 60) {
        out.print(QStringLiteral("      ") + Number(pct) + QStringLiteral("%  "));
        Comment(out, QStringLiteral("Good"));
    } else if (pct >= 1) {
        out.printLine(QStringLiteral("      ") + Number(pct) + QStringLiteral("%  "));
    } else {
        out.endLine();
    }
    Body(out);
}

bool AdvanceColourLevel(TrainerState& state) {
    int asked = 0, right = 0;
    for (int i = 1; i <= 9; ++i) {
        asked += state.SecAsked(i);
        right += state.SecRightFirst(i);
    }
    const bool finished =
        state.Mode == mode::FirstRoundFinished || state.Mode == mode::RepeatFinished;
    // The colour marks the trainer's own exercises, as the cumulative score does.
    if (state.MissedRun) return false;
    if (asked <= 0 || !finished || right * 100 / asked <= 89) return false;
    state.ColourLevel = static_cast<int16>(state.ColourLevel >= 9 ? 2 : state.ColourLevel + 1);
    return true;
}

ResultsButtons EnabledResultsButtons(const TrainerState& state) {
    ResultsButtons b;
    if (state.Mode == mode::InterruptedFirstRound) {
        b.continueRun = true;
        return b;
    }
    b.repeat = state.RepeatCount > 0;
    b.review = state.RepeatCount == 0;
    if (state.NumericalOrder != 0) b.repeat = b.review = false;
    return b;
}

ResultsButtons ResultsButtonsFor(ResultsOpening opening, const TrainerState& state) {
    // Only the cumulative score is shown then: none of the ways back into
    // the cleared exercise may be offered.
    if (opening == ResultsOpening::ScoreSoFar) return {};
    return EnabledResultsButtons(state);
}

ResultsLoad LoadResults(TrainerState& state, TextSurface& out,
                        const std::optional<SavedCurrentSlot>& saved) {
    ResultsLoad load;
    out.clear();
    out.setFont(kTimes, 12, true);
    out.setColour(HeadingColour(state));
    out.print(Rule());

    int asked = 0, right = 0;
    for (int i = 1; i <= 9; ++i) {
        asked += state.SecAsked(i);
        right += state.SecRightFirst(i);
    }
    AdvanceColourLevel(state);

    out.endLine();
    out.setFontSize(14);
    out.setColour(HeadingColour(state));
    if (state.NumericalOrder != 0) {
        out.printLine(QStringLiteral("Questions in numerical order"));
    } else if (state.Mode == mode::FirstRoundFinished) {
        out.printLine(state.MissedRun ? QStringLiteral("Your results for the questions you missed")
                                      : QStringLiteral("Your results for this exercise"));
    } else if (state.Mode == mode::RepeatFinished) {
        out.printLine(QStringLiteral("Aggregated results for this exercise:   ") +
                      QStringLiteral("first time round + repeats"));
    } else if (state.Mode == mode::ReviewFinished) {
        out.printLine(QStringLiteral("Results of reviewed exercise"));
    } else if (state.Mode == mode::InterruptedFirstRound) {
        out.printLine(QStringLiteral("Interim results of the ") +
                      QStringLiteral("unfinished exercise from your previous session"));
    } else {
        out.printLine(QStringLiteral("Results of the exercise ") +
                      QStringLiteral("from your previous session"));
    }
    if (state.Mode == mode::RepeatFinished && saved) saved->putBack(state);

    Body(out);
    int listed = 0;
    for (int i = 1; i <= 10; ++i) {
        if (state.SylSecChosen(i) != True) continue;
        ++listed;
        const QString name = i <= 8   ? state.SylSecName(i)
                             : i == 9 ? QStringLiteral("Questions to test the program")
                                      : QString();
        CountLine(state, out, name, state.SecAsked(i), state.SecRightFirst(i),
                  state.SecAsked(i) > 0, false);
    }

    const bool interim = state.Mode == mode::InterruptedFirstRound;
    if (listed > 1) {
        ClosingRule(out);
        CountLine(state, out, interim ? QStringLiteral("Interim total") : QStringLiteral("Total"),
                  asked, right, right > 0, true);
    }
    if (interim) {
        ClosingRule(out);
        if (state.NumericalOrder != 0) {
            out.setColour(colours::Red);
            out.printLine(QStringLiteral("Questions in numerical order"));
            out.setColour(colours::Black);
        } else {
            out.print(QStringLiteral("Number of questions in this exercise     "));
            out.tab(44);
            out.printLine(Pad(state.TotQuEx, {10, 100}) + QStringLiteral("         ") +
                          Number(state.TotQuEx));
        }
    }
    const bool perfect = state.TotQuEx == right;
    if (perfect && (state.Mode == mode::FirstRoundFinished || state.Mode == mode::RepeatFinished ||
                    state.Mode == mode::ReviewFinished)) {
        ClosingRule(out);
        if (state.Mode == mode::FirstRoundFinished) {
            Comment(out, QStringLiteral("                      Full marks.    Well done!"), false);
            load.smiley = true;
            load.wellDone = state.TotQuEx == 30;
        } else if (state.Mode == mode::RepeatFinished) {
            Comment(out,
                    QStringLiteral("   You have now answered correctly all ") +
                        Number(asked).chopped(1) + QStringLiteral(" questions in this exercise"),
                    false);
        } else {
            Comment(out, QStringLiteral("                          REVIEW completed"), false);
        }
    }

    out.setFontName(kTimes);
    out.endLine();
    out.setFontSize(12);
    out.setBold(true);
    out.setColour(HeadingColour(state));
    out.printLine(Rule());
    out.setFontSize(14);
    out.printLine(QStringLiteral("Cumulative score"));
    Body(out);
    out.print(QStringLiteral("Right first time"));
    out.tab(49);
    out.print(Pad(state.CumAsked, {10, 100, 1000}) + Number(state.CumAsked));
    out.tab(60);
    out.print(Pad(state.CumRightFirst, {10, 100, 1000}) + Number(state.CumRightFirst));
    PercentAndComment(state, out, state.CumRightFirst, state.CumAsked, false);

    load.buttons = ResultsButtonsFor(ResultsOpening::Exercise, state);
    return load;
}

SavedCurrentSlot StartRepeatPass(TrainerState& state) {
    state.Mode = mode::Repeat;
    state.InsideMode = 0;
    return SavedCurrentSlot::take(state);
}

void StartReview(TrainerState& state) {
    state.Mode = mode::Review;
}

void ContinueExercise(TrainerState& state) {
    state.Tries = 0;
}

}  // namespace pelbry
