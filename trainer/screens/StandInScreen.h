#pragma once

#include "platform/TrainerScreen.h"

namespace pelbry {

// Holds the place of a screen that is not built yet, so the trainer runs from
// start-up to exit: a grey screen with its name and an Exit button that opens
// the exit dialog. Registering the real screen under the same name replaces it.
class StandInScreen : public TrainerScreen {
public:
    StandInScreen(TrainerApp& app, const QString& name, int exitOrigin);

private:
    int exitOrigin_;
};

}  // namespace pelbry
