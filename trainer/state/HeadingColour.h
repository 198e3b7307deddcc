#pragma once

#include "state/TrainerState.h"

namespace pelbry {

// The colour of every screen heading, ColourTable(ColourLevel); black when the
// level lies outside the table, as a damaged value would.
inline int32 HeadingColour(const TrainerState& state) {
    const int level = state.ColourLevel;
    return state.ColourTable.contains(level) ? state.ColourTable(level) : 0;
}

}  // namespace pelbry
