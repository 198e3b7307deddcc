#include "choice/RunBookkeeping.h"

#include "choice/MissedExercise.h"
#include "choice/ParseSDet.h"
#include "choice/ScoreColumn.h"
#include "choice/SectionRotation.h"
#include "choice/StartExercise.h"

namespace pelbry {

namespace {

bool InList(int i) {
    return i >= 1 && i <= 30;
}

// The cumulative score is the score of the trainer's own exercises.
bool CountsCumulative(const TrainerState& state) {
    return state.Mode == mode::FirstRound && !state.MissedRun;
}

// The counters and wrong list of RecordOutcome, shared with FinishRun.
std::optional<QString> CountOutcome(TrainerState& state) {
    const bool repeated = state.Mode == mode::Repeat && InList(state.QstNmbr);
    if (state.Tries == 1) {
        ++state.RightFirstCount;
        if (CountsCumulative(state)) ++state.CumRightFirst;
        // A wrong first pick of an earlier pass is no longer this pass's.
        if (repeated) state.RepeatList(state.QstNmbr).FirstPick = 0;
        return std::nullopt;
    }
    const int at = state.QstNmbr - state.RightFirstCount;
    if (state.Mode == mode::FirstRound) {
        if (InList(at)) state.WrongList(at) = EntryOfSlot(state, 60);
        return QString();
    }
    if (repeated) {
        ListEntry& entry = state.RepeatList(state.QstNmbr);
        if (InList(at)) state.WrongList(at) = entry;
        // Next time round it shows the options in the order of this time;
        // the right position and the first pick go with them, or the browser
        // would mark other options.
        for (int o = 1; o <= 4; ++o) entry.Options(o) = state.ShownOptions(o, 60);
        entry.RightPos = state.RightPos(60);
        entry.FirstPick = state.FirstPick(60);
        entry.Comment = state.CommentText(60);
        return QStringLiteral("Repeated question");
    }
    return std::nullopt;
}

int SectionOfCurrent(const TrainerState& state) {
    if (state.Mode == mode::FirstRound || state.Mode == mode::FirstRoundFinished)
        return SectionOf(state.Stack(60));
    if (InList(state.QstNmbr)) return SectionOf(state.RepeatList(state.QstNmbr).ItemN);
    return 0;
}

template <typename T, int Lo, int Hi>
void ShiftDown(RangeArray<T, Lo, Hi>& a) {
    for (int k = Lo; k < Hi; ++k) a(k) = a(k + 1);
}

}  // namespace

ListEntry EntryOfSlot(const TrainerState& state, int slot) {
    ListEntry e;
    e.ItemN = state.Stack(slot);
    e.LayoutCode = state.LayoutCode(slot);
    e.FigureId = state.FigureId(slot);
    e.RightPos = state.RightPos(slot);
    e.GroupKey = state.LGp(1, slot);
    e.Stem = state.StemText(slot);
    for (int o = 1; o <= 4; ++o) e.Options(o) = state.ShownOptions(o, slot);
    e.Comment = state.CommentText(slot);
    e.FirstPick = state.FirstPick(slot);
    return e;
}

void LoadRunState(TrainerState& state) {
    if (state.Mode == mode::InterruptedFirstRound) {
        state.Mode = mode::FirstRound;
        if (state.QstNmbr == 0) state.QstNmbr = 1;
        state.Tries = 0;
        return;
    }
    if (state.Mode == mode::FirstRound || state.Mode == mode::Repeat) {
        state.RightFirstCount = 0;
        state.QstNmbr = 1;
    }
    if (state.Mode == mode::FirstRound) return;
    if (state.Mode == mode::Repeat) {
        for (int i = 1; i <= state.RepeatCount && InList(i); ++i)
            state.WrongList(i) = state.RepeatList(i);
        state.RightOption = state.RepeatList(1).RightPos;
    } else if (state.Mode == mode::Review) {
        state.QstNmbr = 1;
        state.RightPos(60) = state.LastRightPos;
    }
    state.Tries = 0;
}

void KeepFirstPick(TrainerState& state, int response, bool right) {
    if (state.Tries == 1) state.FirstPick(60) = static_cast<int16>(right ? 0 : response + 1);
}

int RunLength(const TrainerState& state) {
    return state.Mode == mode::Repeat ? state.RepeatCount : state.TotQuEx;
}

bool RunEndsHere(const TrainerState& state) {
    return state.QstNmbr == RunLength(state) || LastQuestionInFile(state);
}

RightAnswer JudgeRightAnswer(const TrainerState& state) {
    RightAnswer r;
    if (state.ShowDetails != 0)
        r.tickTip = state.Tries == 1 ? QStringLiteral("  Right first time.      ")
                                     : QStringLiteral("  Correct.      ");
    r.comments = state.Tries == 1 && state.InsideMode != -2;
    r.endsRun = RunEndsHere(state);
    r.hideNext = r.endsRun && LastQuestionInFile(state);
    return r;
}

std::optional<ScheduleOutcome> CompleteRightAnswer(TrainerState& state, Random& random,
                                                   bool withSteps) {
    if (RunEndsHere(state)) {
        FinishRun(state);
        return std::nullopt;
    }
    if (state.Tries > 1 && state.NumericalOrder == 0)
        return ScheduleRepeat(state, random, withSteps);
    return std::nullopt;
}

std::optional<QString> RecordOutcome(TrainerState& state) {
    if (CountsCumulative(state)) ++state.CumAsked;
    return CountOutcome(state);
}

void CountInSection(TrainerState& state, int section, int tries) {
    if (section < 1 || section > 10) return;
    if (state.Mode == mode::FirstRound || state.Mode == mode::FirstRoundFinished)
        ++state.SecAsked(section);
    if (tries == 1) ++state.SecRightFirst(section);
}

void ShiftStack(TrainerState& state) {
    ShiftDown(state.Stack);
    state.Stack(100) = 0;
    ShiftDown(state.LayoutCode);
    ShiftDown(state.FigureId);
    ShiftDown(state.RightPos);
    ShiftDown(state.StemText);
    ShiftDown(state.CommentText);
    ShiftDown(state.FirstPick);
    state.FirstPick(60) = 0;
    for (int k = 31; k < 60; ++k) {
        state.LGp.at(k) = state.LGp.at(k + 1);
        state.ShownOptions.at(k) = state.ShownOptions.at(k + 1);
    }
    for (int k = 51; k < 60; ++k) state.SDet.at(k) = state.SDet.at(k + 1);
}

NextQuestionOutcome NextQuestion(TrainerState& state, const QuestionBank& bank, Random& random,
                                 bool withChoiceSteps) {
    NextQuestionOutcome out;
    const bool pass = state.Mode == mode::FirstRound || state.Mode == mode::Repeat;
    if (pass) {
        const int16 step = ColumnStep(state);
        state.CftTop = static_cast<int16>(state.CftTop - step);
        if (state.Tries > 1) state.NcftTop = static_cast<int16>(state.NcftTop - step);
    }
    out.repeatLabel = RecordOutcome(state);
    if (pass) CountInSection(state, SectionOfCurrent(state), state.Tries);
    ++state.QstNmbr;

    if (state.Mode == mode::FirstRound) {
        ShiftStack(state);
        if (state.Stack(60) != 0) {
            out.chosen = true;
        } else if (state.MissedRun) {
            out.chosen = TakeMissedQuestion(state);
        } else if (ChooseSection(state)) {
            if (state.NumericalOrder != 0) {
                state.Stack(60) = ++state.LastItemN;
            } else {
                ItemChoice(state, bank, random, withChoiceSteps ? &out.choice : nullptr);
            }
            out.chosen = state.Stack(60) != 0;
        }
    } else if (state.Mode == mode::Repeat) {
        if (InList(state.QstNmbr)) {
            const ListEntry& e = state.RepeatList(state.QstNmbr);
            state.RightOption = e.RightPos;
            state.LGp(1, 60) = e.GroupKey;
        }
    } else if (state.Mode == mode::Review || state.Mode == mode::ReviewFinished) {
        out.reviewSlot = ReviewSlot(state);
        if (state.QstNmbr == state.TotQuEx) {
            ++state.Mode;
            out.reviewFinished = true;
        }
    }
    if (pass) state.Tries = 0;
    return out;
}

void FinishRun(TrainerState& state) {
    const int section = SectionOfCurrent(state);
    if (CountsCumulative(state)) ++state.CumAsked;
    if (state.Mode == mode::FirstRound) state.LastRightPos = state.RightPos(60);
    CountOutcome(state);
    if (state.Mode == mode::Repeat) state.FinishedPassList = state.RepeatList;
    // The questions asked in this pass: the run's length, or fewer when
    // numerical order reached the end of the section's file first.
    const int left = state.QstNmbr - state.RightFirstCount;
    for (int i = 1; i <= left && InList(i); ++i) state.RepeatList(i) = state.WrongList(i);
    ++state.Mode;
    CountInSection(state, section, state.Tries);
    state.RepeatCount = static_cast<int16>(left);
}

int ReviewSlot(const TrainerState& state) {
    return state.QstNmbr - state.TotQuEx + 60;
}

int ReviewBack(TrainerState& state) {
    state.Mode = mode::Review;
    if (state.QstNmbr > 1) --state.QstNmbr;
    return ReviewSlot(state);
}

int StudyGroupKey(const TrainerState& state, int viewedGroupKey) {
    switch (state.Mode) {
        case mode::FirstRound:
        case mode::FirstRoundFinished:
            return state.LGp(1, 60);
        case mode::Repeat:
            return InList(state.QstNmbr) ? state.RepeatList(state.QstNmbr).GroupKey : 0;
        case mode::RepeatFinished:
            return InList(state.QstNmbr) ? state.FinishedPassList(state.QstNmbr).GroupKey : 0;
        case mode::Review:
        case mode::ReviewFinished: {
            const int slot = ReviewSlot(state);
            return slot >= 31 && slot <= 60 ? state.LGp(1, slot) : 0;
        }
        case mode::ViewQuestion:
            return viewedGroupKey;
        default:
            return 0;
    }
}

void LoadGroupIntoSlot60(TrainerState& state, const QuestionBank& bank, int itemN) {
    const QuestionRecord* q = bank.question(itemN);
    const GroupRecord* g = q ? bank.group(q->GroupKey) : nullptr;
    state.LGp.at(60) = g ? g->LGp : RangeArray<int16, 1, 15>{};
    if (!g && q) state.LGp(1, 60) = q->GroupKey;
    state.SDet.at(60) = ParseSDet(g ? g->Classification : QString());
}

}  // namespace pelbry
