// The mock examination on the shipped bank, offscreen: opening it (the 80
// questions drawn from the section sizes and the first one shown) and moving
// forward to a question shown for the first time, each up to the screen
// repainted. Timed with a monotonic clock around the action and a forced repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include "TrainerScreens.h"
#include "frmexam.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ScreenNames.h"
#include "platform/Sound.h"
#include "platform/TrainerApp.h"
#include "state/Random.h"

using namespace pelbry;

namespace {

const QString kExam = QString::fromLatin1(pelbry::screen::Exam);

struct Trainer {
    QTemporaryDir userDir;
    SeededRandom random{7};
    ManualClock clock;
    ScriptedMessageBoxes messages;
    RecordingSound sound;
    TrainerApp app{
        QStringLiteral(TRAINER_BANK_DIR), userDir.path(), {random, clock, messages, sound}};

    Trainer() {
        RegisterTrainerScreens(app);
        app.screens().load(QString::fromLatin1(pelbry::screen::Hello));
        app.state().MouseOnly = False;
    }
    frmexam* open() {
        app.screens().unload(kExam);
        return dynamic_cast<frmexam*>(app.screens().showModal(kExam));
    }
};

void BM_ExamOpened(benchmark::State& bench) {
    Trainer t;
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        frmexam* exam = t.open();
        exam->repaint();
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        QApplication::processEvents();  // the screen unloaded last time goes
    }
}
BENCHMARK(BM_ExamOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ExamForwardToANewQuestion(benchmark::State& bench) {
    Trainer t;
    frmexam* exam = t.open();
    for (auto _ : bench) {
        if (exam->position() == exam->exam().Count()) {
            exam = t.open();
            QApplication::processEvents();
        }
        auto* forward = exam->findChild<QPushButton*>(QStringLiteral("cmdforward"));
        QElapsedTimer clock;
        clock.start();
        forward->click();
        exam->repaint();
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_ExamForwardToANewQuestion)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
