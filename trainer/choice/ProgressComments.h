#pragma once

#include "state/TrainerState.h"
#include "text/TextSurface.h"

namespace pelbry {

// The comments in the question screen's bottom lines after an answer right
// first time: the score so far with its percentage and a word of praise, the
// way through the exercise, and the end of the run. Call before
// RecordOutcome counts the answer. Returns true when the smiley is to be
// shown (full marks at the end of a first pass).
bool ProgressComments(const TrainerState& state, TextSurface& bottomLines);

// The bottom lines while an exercise is reviewed: an empty line, then how far
// the review has come ("Reviewing exercise of N questions.", or at its last
// question "REVIEW completed").
void ReviewFootLines(const TrainerState& state, TextSurface& bottomLines, bool finished);

}  // namespace pelbry
