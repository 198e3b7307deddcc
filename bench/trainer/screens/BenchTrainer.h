#pragma once

// What the screen benchmarks share: the trainer over the shipped bank as the
// program starts it (a fresh user folder, seeded draws, a clock that never
// waits, scripted message boxes, no sound), and their main().
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdint>

#include "TrainerScreens.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ScreenNames.h"
#include "platform/Sound.h"
#include "platform/TrainerApp.h"
#include "state/Random.h"

namespace pelbry::bench {

struct BenchTrainer {
    explicit BenchTrainer(std::uint64_t seed) : random(seed) {
        RegisterTrainerScreens(app);
        app.screens().load(QString::fromLatin1(screen::Hello));
    }

    QTemporaryDir userDir;
    SeededRandom random;
    ManualClock clock;
    ScriptedMessageBoxes messages;
    RecordingSound sound;
    TrainerApp app{
        QStringLiteral(TRAINER_BANK_DIR), userDir.path(), {random, clock, messages, sound}};
};

// Runs the benchmarks offscreen unless a platform is named.
inline int RunScreenBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    InstallFontSubstitutions();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}

}  // namespace pelbry::bench
