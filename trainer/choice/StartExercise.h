#pragma once

#include <QStringList>
#include <optional>

#include "state/Random.h"
#include "state/RangeArray.h"
#include "state/TrainerState.h"

namespace pelbry {

// What the selection screen hands over when First question is pressed.
struct ExerciseRequest {
    RangeArray<bool, 1, 9> ticked{};  // the section boxes
    int16 length = 5;                 // the chosen option: 5, 10, ... 30
    std::optional<int> firstNumber;   // the first-question-number box, when not empty
};

// Why the exercise was not started: the three message lines of the selection
// screen (written in font size 8), and whether First question is disabled
// until the user keys the number again.
struct StartRefusal {
    QStringList lines;
    bool disableFirstQ = false;
};

// The checks and set-up of the selection screen's First question. On success
// Mode is 1, TotQuEx is set and, in numerical order, Stack(60) holds the keyed
// number; the question screen then takes over. A refusal changes nothing but
// the section ticks, so an exit at that moment stores no half-started exercise.
std::optional<StartRefusal> StartExercise(TrainerState& state, const ExerciseRequest& request);

// The first question of an exercise, into Stack(60): in numerical order the
// number keyed in (or the section's first), otherwise a random question of
// the section the rotation gives; item choice is not asked. A random
// exercise of the test section forgets the history first. An exercise of
// missed questions takes its first due question instead. Returns false when
// no section can be reached.
bool FirstQuestion(TrainerState& state, Random& random);

// True in numerical order once the last question of the section's file is
// the current one: no further question is offered.
bool LastQuestionInFile(const TrainerState& state);

}  // namespace pelbry
