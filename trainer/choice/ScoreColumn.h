#pragma once

#include <vector>

#include "state/TrainerState.h"

namespace pelbry {

// The score column: an orange bar (questions right first time) standing on a
// grey one (the others), both growing up from the foot at y 6270 twips.

// The height of one question: 6250 \ the questions in the run (TotQuEx in a
// first pass, RepeatCount in a repeat pass).
int16 ColumnStep(const TrainerState& state);

// The place of one bar label or of the stripes that go with it, in twips
// inside the column's frame.
struct BarPlace {
    int top = 0;
    int height = 0;
    bool operator==(const BarPlace&) const = default;
};

// One frame of the rise: which bar moves and where its body and stripes go
// (the orange bar's white, yellow and dark stripes share one place, as do the
// grey bar's white and dark ones).
struct ColumnFrame {
    bool rightFirst = true;
    int rise = 0;
    BarPlace body;
    BarPlace stripes;
    bool operator==(const ColumnFrame&) const = default;
};

// DrawColumnAt: the column after rising p twips above the tops of the state.
ColumnFrame DrawColumnAt(const TrainerState& state, int p);

// The rise values drawn by RaiseScoreColumn in order, frame by frame: steps of
// d = c x step \ 6251 (c 33 at normal speed, 165 at high speed), then single
// steps from the last of them to the full step, so the rise ends exactly one
// step up.
std::vector<int> ColumnRiseSequence(int columnStep, bool fast);

// RaiseScoreColumn, after a right answer: the first question of a run empties
// the column (both tops back to the foot, every bar of height 0, reported by
// emptied), then the frames of one question's rise, orange when Tries is 1.
struct ColumnRise {
    bool emptied = false;
    std::vector<ColumnFrame> frames;
};
ColumnRise RaiseScoreColumn(TrainerState& state);

// ShowScoreColumn: the bars sized from the saved tops, for a continued
// exercise.
struct ColumnSizes {
    BarPlace orangeBody, orangeStripes, greyBody, greyStripes;
    bool operator==(const ColumnSizes&) const = default;
};
ColumnSizes ShowScoreColumn(const TrainerState& state);

// What the column shows, in words for a screen reader: "Score 7 of 10", the
// questions right first time of those answered so far in this pass, the
// current question among them once it has been answered (its outcome is
// counted only when the run moves on).
QString ScoreColumnText(const TrainerState& state, bool currentAnswered);

}  // namespace pelbry
