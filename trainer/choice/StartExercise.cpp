#include "choice/StartExercise.h"

#include "choice/MissedExercise.h"
#include "choice/SectionRotation.h"

namespace pelbry {

namespace {

int LastItemOf(const TrainerState& state, int section) {
    return section * 1000 + state.TotItmSylSec(section);
}

std::optional<StartRefusal> CheckFirstNumber(const TrainerState& state, int n) {
    for (int i = 1; i <= 9; ++i) {
        if (state.SylSecChosen(i) != True) continue;
        const int last = LastItemOf(state, i);
        if (n / 1000 != i || n > last || n == i * 1000) {
            return StartRefusal{
                {QStringLiteral("Number must be in the range ") + QString::number(i) +
                     QStringLiteral("001 to ") + QString::number(last) + u'.',
                 QStringLiteral("Click  'Questions in numerical order'  twice"),
                 QStringLiteral("and key First question number again.")},
                true};
        }
    }
    return std::nullopt;
}

int16 RandomItemOf(const TrainerState& state, int section, Random& random) {
    return static_cast<int16>(section * 1000 + random.below(state.TotItmSylSec(section)) + 1);
}

}  // namespace

std::optional<StartRefusal> StartExercise(TrainerState& state, const ExerciseRequest& request) {
    for (int i = 1; i <= 9; ++i) state.SylSecChosen(i) = request.ticked(i) ? True : False;

    if (state.SylSecChosen(9) != True && !RotationCanStop(state)) {
        return StartRefusal{{QStringLiteral("None of the ticked sections is in the"),
                             QStringLiteral("section sequence of SylStuff.rae."),
                             QStringLiteral("Please tick another section.")},
                            false};
    }
    const bool numbered = state.NumericalOrder != 0 && request.firstNumber.has_value();
    if (numbered) {
        if (auto refusal = CheckFirstNumber(state, *request.firstNumber)) return refusal;
    }

    state.Mode = mode::FirstRound;
    state.TotQuEx = request.length;
    if (numbered) state.Stack(60) = static_cast<int16>(*request.firstNumber);
    return std::nullopt;
}

bool FirstQuestion(TrainerState& state, Random& random) {
    if (state.MissedRun) return TakeMissedQuestion(state);
    if (!ChooseSection(state)) return false;
    const int section = state.SylSec;
    if (state.NumericalOrder != 0) {
        if (state.Stack(60) == 0) state.Stack(60) = static_cast<int16>(section * 1000 + 1);
        state.LastItemN = state.Stack(60);
        return true;
    }
    if (section == 9) {
        // The test questions are few; forgetting the history lets them come again.
        for (int k = 1; k <= 57; ++k) state.Stack(k) = 0;
        for (int k = 31; k <= 57; ++k) state.LGp(1, k) = 0;
    }
    state.Stack(60) = RandomItemOf(state, section, random);
    return true;
}

bool LastQuestionInFile(const TrainerState& state) {
    // The section is the numbered question's own: SylSec is not stored, so
    // an exercise continued after a restart would otherwise run past the
    // file's last question.
    const int section = state.LastItemN / 1000;
    return state.NumericalOrder != 0 && section >= 1 && section <= 9 &&
           state.LastItemN == LastItemOf(state, section);
}

}  // namespace pelbry
