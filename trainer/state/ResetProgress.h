#pragma once

#include <QString>
#include <optional>

#include "data/FileError.h"
#include "state/TrainerState.h"

namespace pelbry {

// The settings' reset to the starting conditions: the progress file becomes
// the single line "0", tooltips come back on, the heading colour, the
// cumulative and section counts and the whole question stack are cleared.
// The response scheme, score-column speed, rotation place and cursors stay
// in memory; the file's 0 makes them first-run values at the next start.
// When the file cannot be written nothing is changed and the reason is
// returned, so a failed reset is never reported as done.
std::optional<FileError> ResetProgress(TrainerState& state, const QString& progressPath);

}  // namespace pelbry
