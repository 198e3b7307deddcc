#include "choice/PreviousQuestion.h"

#include "choice/RunBookkeeping.h"
#include "choice/StartExercise.h"

namespace pelbry {

namespace {

std::optional<ListEntry> Kept(const ListEntry& e) {
    return e.ItemN != 0 ? std::optional<ListEntry>(e) : std::nullopt;
}

std::optional<ListEntry> QuestionAt(const TrainerState& state, int offset, int q) {
    if (offset < 1 || offset > kFarthestBack || q < 1 || q > 30) return std::nullopt;
    switch (state.Mode) {
        case mode::FirstRound:
        case mode::FirstRoundFinished:
            return Kept(EntryOfSlot(state, 60 - offset));
        case mode::Repeat:
            return Kept(state.RepeatList(q));
        case mode::RepeatFinished:
            return Kept(state.FinishedPassList(q));
        default:
            return std::nullopt;
    }
}

void SetExitOrigin(TrainerState& state) {
    state.ExitOrigin = state.PrevOffset == 1 ? 1 : 2;
}

}  // namespace

BrowsedQuestion BrowseAt(const TrainerState& state) {
    BrowsedQuestion b;
    const int offset = state.PrevOffset;
    b.number = state.QstNmbr - offset;
    b.question = QuestionAt(state, offset, b.number);
    b.previous = offset <= 1;
    b.backEnabled = offset < kFarthestBack && b.number > 1;
    b.forwardEnabled = offset > 1;
    return b;
}

void OpenBrowser(TrainerState& state) {
    state.PrevOffset = 1;
    SetExitOrigin(state);
}

void BrowseBack(TrainerState& state) {
    if (!BrowseAt(state).backEnabled) return;
    ++state.PrevOffset;
    SetExitOrigin(state);
}

void BrowseForward(TrainerState& state) {
    if (!BrowseAt(state).forwardEnabled) return;
    --state.PrevOffset;
    SetExitOrigin(state);
}

QString ReturnedMessage(const TrainerState& state) {
    return LastQuestionInFile(state) ? QStringLiteral("Last question in file") : kReturnedMessage;
}

}  // namespace pelbry
