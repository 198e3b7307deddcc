#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "state/TrainerState.h"

namespace pelbry {

// "Questions I missed": an exercise of the missed questions that are due,
// run on the question screen as a first pass with all that follows it
// (repeats, results, review). It takes nothing from and leaves nothing in
// the trainer's own rotation: the state as it stood before it is kept aside
// and put back when the user leaves the exercise, and is what Exit stores,
// so an exercise left unfinished is not offered again at the next start.
// Its answers count in the answer history only, not in the cumulative
// score or the heading colour.

// Sets up a first pass of up to `length` questions (fewer when fewer are
// due) from `due`, in its order, and returns the state as it was. The stack
// starts empty so that the run sees only its own questions; numerical order
// is off.
TrainerState BeginMissedExercise(TrainerState& state, std::vector<int16> due, int16 length);

// Puts Stack(60) = the next due question that is neither presented already
// nor scheduled within the rest of the run (a repeat may have brought it
// in); false when none is left.
bool TakeMissedQuestion(TrainerState& state);

// The state as it was before the missed exercise, back in place.
void EndMissedExercise(TrainerState& state, TrainerState before);

// What the selection screen's "Questions I missed" shows: the button, and
// the line under it. With due questions the button is enabled and the line
// counts them ("12 missed questions due", "1 missed question due"); with
// none the button says so, disabled, and the line gives the day the next
// one falls due ("Next due on Wed 7 Jan"), or nothing when none waits.
// Without a section to choose from (none ticked, view mode) the button is
// simply disabled.
struct MissedChoice {
    bool enabled = false;
    QString caption;
    QString line;
    bool operator==(const MissedChoice&) const = default;
};
MissedChoice MissedChoiceOf(int due, std::optional<qint64> nextDueDay, bool sectionsChosen);

}  // namespace pelbry
