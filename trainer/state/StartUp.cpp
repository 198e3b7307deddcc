#include "state/StartUp.h"

#include "state/HeadingColour.h"

namespace pelbry {

namespace {
constexpr int32 kFirstRunTitle = 0x008080;
}

int32 TitleColour(TrainerState& state) {
    if (state.Mode != mode::Nothing) return HeadingColour(state);
    state.ShowDetails = True;
    state.ScoreColumnFast = False;
    return kFirstRunTitle;
}

StartUpDestination StartUpDestinationOf(const TrainerState& state) {
    if (state.Mode == mode::InterruptedFirstRound && state.TotQuEx != state.QstNmbr)
        return StartUpDestination::Results;
    if (state.Mode != mode::Nothing) return StartUpDestination::Selection;
    return StartUpDestination::FirstRun;
}

void DrawFirstRunValues(TrainerState& state, Random& random) {
    auto cursor = [&random](int listLength) {
        return static_cast<int16>(random.below(listLength) + 1);
    };
    state.PosiInSSS = static_cast<int16>(random.below(40));
    state.CursorM = cursor(listlen::M);
    state.CursorF = cursor(listlen::F);
    state.CursorX = cursor(listlen::X);
    state.CursorS = cursor(listlen::S);
    state.CursorW = cursor(listlen::W);
    state.CursorE = cursor(listlen::E);
    state.CursorC = cursor(listlen::C);
    state.CursorI = cursor(listlen::I);
    state.CursorY = cursor(listlen::Y);
    state.CursorK = cursor(listlen::K);
    state.CursorL = cursor(listlen::L);
    state.ColourLevel = 1;
    state.ShowDetails = True;
    state.MouseOnly = True;
}

void ClearExerciseForSelection(TrainerState& state) {
    state.Mode = mode::AtSelection;
    for (int p = 61; p <= 100; ++p) state.Stack(p) = 0;
    state.QstNmbr = 0;
    state.RightFirstCount = 0;
    state.RepeatCount = 0;
    state.InsideMode = 0;
    state.CftTop = state.NcftTop = ScoreColumnFoot;
    for (int s = 1; s <= 9; ++s) state.SecAsked(s) = state.SecRightFirst(s) = 0;
    state.Tries = 0;
    state.RepeatList.fill(ListEntry{});
}

}  // namespace pelbry
