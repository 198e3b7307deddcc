#pragma once

#include <QString>
#include <QTemporaryDir>

#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Sound.h"
#include "platform/TrainerApp.h"
#include "state/Random.h"
#include "state/TrainerState.h"

namespace pelbry::test {

// A trainer over the small fixture bank, copied into a program folder of its
// own, with a separate user folder, scripted draws, a clock that never waits,
// scripted message boxes and a recording of sounds. Every screen registered
// as the program registers them.
struct TrainerRig {
    explicit TrainerRig(std::vector<double> draws = {0.5});

    QTemporaryDir programDir;
    QTemporaryDir userDir;
    ScriptedRandom random;
    ManualClock clock;
    ScriptedMessageBoxes messages;
    RecordingSound sound;
    TrainerApp app;

    // The fixture configuration read into a state, for building stored progress.
    TrainerState fixtureState() const;
    // A state worth storing: the fixture configuration, the given stored
    // mode, settings that differ from a first run's, and an exercise under way.
    TrainerState storedState(int16 mode) const;
    // Writes the user's progress file.
    void storeProgress(const QByteArray& bytes) const;
    QByteArray storedProgress() const;
    // Runs start-up as the program does.
    void startUp();
};

}  // namespace pelbry::test
