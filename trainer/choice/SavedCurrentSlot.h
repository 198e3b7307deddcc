#pragma once

#include <QString>

#include "state/RangeArray.h"
#include "state/TrainerState.h"

namespace pelbry {

// The question data of stack slot 60 (all but RightPos), kept by the results
// screen while a repeat pass overwrites the slot, so that the review finds
// the last question of the first pass there again.
struct SavedCurrentSlot {
    int16 LayoutCode = 0;
    int16 FigureId = 0;
    RangeArray<int16, 1, 15> LGp{};
    QString StemText;
    RangeArray<QString, 1, 4> Options;
    QString CommentText;
    int16 FirstPick = 0;

    static SavedCurrentSlot take(const TrainerState& state);
    void putBack(TrainerState& state) const;
    bool operator==(const SavedCurrentSlot&) const = default;
};

}  // namespace pelbry
