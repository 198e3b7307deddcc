#pragma once

#include <QPushButton>
#include <QString>
#include <QTemporaryDir>

#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Sound.h"
#include "platform/TrainerApp.h"
#include "platform/TrainerScreen.h"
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

    // A control of a loaded screen by its object name; nullptr when the
    // screen is not loaded or has no such control.
    template <typename W = QPushButton>
    W* control(const QString& screen, const QString& name) {
        TrainerScreen* at = app.screens().loaded(screen);
        return at == nullptr ? nullptr : at->findChild<W*>(name);
    }
    // A key as the user presses it: into the control that has the focus on
    // that screen, or the screen itself; false when the screen is not loaded.
    bool key(const QString& screen, int key, Qt::KeyboardModifiers modifiers = {});
};

}  // namespace pelbry::test
