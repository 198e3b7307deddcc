#include "state/ResetProgress.h"

#include "state/ProgressFile.h"

namespace pelbry {

std::optional<FileError> ResetProgress(TrainerState& state, const QString& progressPath) {
    if (auto error = WriteResetProgress(progressPath)) return error;
    state.ShowDetails = True;
    state.ColourLevel = 1;
    state.CumAsked = 0;
    state.CumRightFirst = 0;
    state.SecAsked.fill(0);
    state.SecRightFirst.fill(0);
    state.Stack.fill(0);
    return std::nullopt;
}

}  // namespace pelbry
