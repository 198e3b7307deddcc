#include "choice/StackScreenDiagnostic.h"

#include <algorithm>

#include "choice/StackDigits.h"
#include "text/Colours.h"
#include "text/NumberText.h"

namespace pelbry {

namespace {

constexpr Colour kYellow = colours::Yellow;  // stage codes and headings

constexpr int kPageLines = 28;
constexpr int kLong = 32747;
const QString kDashes(64, u'-');

QString N(int n) {
    return numberText(static_cast<long long>(n));
}
QString K(int k) {
    return QString::number(k).rightJustified(2, u' ');
}

const char* const kTitles[] = {
    "{1} ----- All the LGp(): ---------------------------------------",
    "{2} Find current q [Stack(60)] in LGp() and remove it: ---------",
    "{3} Rearrange LGp() in increasing distance from current q: -----",
    "{4} Look higher up Stack for items in LGp() already there: -----",
    "{5} Look lower down Stack for items in LGp() already presented: ",
};

class Writer {
public:
    Writer(TextSurface& out, const PauseFn& pause) : out_(out), pause_(pause) {}

    void line(const QString& text, Colour colour) {
        out_.setColour(colour);
        out_.printLine(text);
        counted();
    }
    void print(const QString& text, Colour colour) {
        out_.setColour(colour);
        out_.print(text);
    }
    void tab(int column) { out_.tab(column); }
    void end() {
        out_.endLine();
        counted();
    }
    void pause(int units, int times = 1) {
        for (int i = 0; i < times; ++i) pause_(units);
    }

private:
    void counted() {
        if (++lines_ < kPageLines) return;
        out_.clear();
        out_.setColour(kYellow);
        out_.printLine(QStringLiteral("frmInside:  QuestionStack6   continued"));
        out_.endLine();
        lines_ = 2;
    }

    TextSurface& out_;
    const PauseFn& pause_;
    int lines_ = 0;
};

// The list in rows of five under the heading's columns, QuCount after it.
void List(Writer& w, const ScheduleStep& st, int rows) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c <= 5; ++c) {
            const int entry = st.list(r * 5 + c);
            w.tab(3 + 7 * c);
            w.print(entry == 0 ? QStringLiteral("   0") : N(entry), colours::White);
        }
        if (r + 1 < rows) w.end();
    }
    w.tab(46);
    w.print(N(st.quCount), colours::White);
    w.end();
}

int EntryColumn(int k) {
    return k <= 5 ? k * 7 + 3 : k <= 10 ? k * 7 - 32 : k * 7 - 67;
}

}  // namespace

void WriteStackScreenDiagnostic(const TrainerState& state, const ScheduleOutcome& outcome,
                                TextSurface& screen, TextSurface& bottomLines,
                                const PauseFn& pause) {
    screen.clear();
    Writer w(screen, pause);
    w.line(QStringLiteral("frmInside:  QuestionStack6"), kYellow);
    w.end();
    w.print(QStringLiteral("First try at current q,"), colours::Mauve);
    w.print(N(state.Stack(60)), colours::White);
    w.line(QStringLiteral("[Stack(60)], was wrong."), colours::Mauve);
    w.line(QStringLiteral("So choose another q from the same group [LGp()]"), colours::Mauve);
    w.line(QStringLiteral("and insert it higher up Stack."), colours::Mauve);
    w.pause(kLong);
    ShowStackDigits(state, bottomLines);

    const int count = outcome.steps.empty() ? 0 : outcome.steps.front().quCount;
    const int rows = std::max(1, (count + 4) / 5);
    w.end();
    QStringList heading = {QStringLiteral("Stage K LGp(1)    (2)    (3)    (4)    (5)    ")};
    if (count > 5) heading << QStringLiteral("           (6)    (7)    (8)    (9)   (10)  ");
    if (count > 10) heading << QStringLiteral("          (11)   (12)   (13)   (14)   (15)  ");
    heading.last() += QStringLiteral("QuCount Stack");
    for (const QString& h : heading) w.line(h, kYellow);

    int titled = 0;
    for (const ScheduleStep& st : outcome.steps) {
        if (st.stage >= 1 && st.stage <= 5 && st.stage > titled) {
            titled = st.stage;
            w.line(QString::fromUtf8(kTitles[st.stage - 1]), colours::Mauve);
        }
        switch (st.kind) {
            case ScheduleStep::Kind::List: {
                const bool changed = st.stage == 2 || st.stage == 4 || st.stage == 5;
                w.print(changed ? QStringLiteral("{%1b}").arg(st.stage)
                                : QStringLiteral("{%1} ").arg(st.stage),
                        kYellow);
                w.print(K(st.k), colours::White);
                List(w, st, rows);
                w.pause(kLong);
                break;
            }
            case ScheduleStep::Kind::Match: {
                w.print(QStringLiteral("{%1a}").arg(st.stage), kYellow);
                w.print(K(st.k), colours::White);
                w.tab(EntryColumn(st.k));
                w.print(N(st.entry), colours::White);
                w.tab(46);
                w.print(N(st.quCount) + QStringLiteral("->") + N(st.quCount - 1), colours::White);
                w.tab(54);
                w.print(QStringLiteral("(%1) ").arg(st.slot), colours::White);
                const bool last = st.quCount < 2;
                if (st.stage == 5 && last) {
                    w.line(QStringLiteral("Used.."), colours::Mauve);
                    w.line(QStringLiteral(
                               "   already but use again higher up: ----------------------------"),
                           colours::Mauve);
                } else if (st.stage == 4) {
                    w.line(QStringLiteral("Reject"), colours::Mauve);
                } else {
                    w.line(QStringLiteral("Remove"), colours::Mauve);
                }
                break;
            }
            case ScheduleStep::Kind::Nothing:
                w.line(st.stage == 4
                           ? QStringLiteral("{4}   No items from LGp() found higher up Stack")
                           : QStringLiteral("{5}   No items from LGp() found lower down stack"),
                       kYellow);
                break;
            case ScheduleStep::Kind::Inserted:
                w.line(outcome.onlyOne
                           ? QStringLiteral("{6} Only one item found; so insert higher up to "
                                            "present again: -")
                           : QStringLiteral("{6} Take last item from above and insert higher up "
                                            "Stack: ------"),
                       colours::Mauve);
                w.print(QStringLiteral("{6} "), kYellow);
                w.tab(10);
                w.print(N(st.entry), colours::White);
                w.tab(46);
                w.print(N(st.quCount), colours::White);
                w.tab(54);
                w.print(QStringLiteral("(%1)").arg(st.slot), colours::White);
                w.tab(59);
                w.line(QStringLiteral("Insert"), colours::Mauve);
                w.line(kDashes, colours::Mauve);
                w.pause(kLong, 6);
                break;
        }
    }

    if (outcome.ending == ScheduleOutcome::Ending::Loner) {
        w.line(QStringLiteral("   Current q is a loner,"), colours::Mauve);
        w.line(QStringLiteral("   so go straight on to next q in exercise"), colours::Mauve);
        w.line(kDashes, colours::Mauve);
        w.pause(3);
    } else if (outcome.ending == ScheduleOutcome::Ending::AllScheduled) {
        w.line(QStringLiteral("    All qs in Gp already in Stack,"), colours::Mauve);
        w.line(QStringLiteral("    so go straight on to next q in exercise"), colours::Mauve);
        w.pause(kLong, 3);
        w.line(kDashes, colours::Mauve);
        w.pause(3);
    } else if (outcome.ending == ScheduleOutcome::Ending::NoVacantSlot) {
        w.line(QStringLiteral("   No vacant slot higher up Stack,"), colours::Mauve);
    }
}

}  // namespace pelbry
