#pragma once

namespace pelbry {

class TrainerApp;

// Registers every screen of the trainer with the application's registry:
// one line per screen in TrainerScreens.cpp.
void RegisterTrainerScreens(TrainerApp& app);

}  // namespace pelbry
