#pragma once

#include "state/Random.h"
#include "state/TrainerState.h"

namespace pelbry {

// The state rules of start-up and of the way back to the selection screen,
// apart from the screens that carry them out.

// Colour of the title: the heading colour when progress was stored, olive on
// a first run, which also brings the first-run settings of tooltips on and a
// slow score column.
int32 TitleColour(TrainerState& state);

// Where start-up hands over once the title has gone.
enum class StartUpDestination {
    Results,    // a first round was left unfinished: offer to continue it
    Selection,  // stored progress: back to the selection screen
    FirstRun,   // nothing stored: draw the starting values, then selection
};
StartUpDestination StartUpDestinationOf(const TrainerState& state);

// A first run's starting points: the section rotation and every name-list
// cursor drawn at random (in this order), then colour level 1, tooltips on
// and mouse-only responses.
void DrawFirstRunValues(TrainerState& state, Random& random);

// The exercise counters cleared on the way back to the selection screen
// (Mode 21, nothing scheduled, empty score column and repeat list). The
// stack history, the rotation, the cursors, the settings and the cumulative
// counts stay.
void ClearExerciseForSelection(TrainerState& state);

}  // namespace pelbry
