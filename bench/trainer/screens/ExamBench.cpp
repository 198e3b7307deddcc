// The mock examination on the shipped bank, offscreen: opening it (the 80
// questions drawn from the section sizes and the first one shown) and moving
// forward to a question shown for the first time, each up to the screen
// repainted. Timed with a monotonic clock around the action and a forced repaint.
#include <QElapsedTimer>
#include <QPushButton>

#include "BenchTrainer.h"
#include "frmexam.h"

using namespace pelbry;

namespace {

const QString kExam = QString::fromLatin1(pelbry::screen::Exam);

struct Trainer : bench::BenchTrainer {
    Trainer() : BenchTrainer(7) { app.state().MouseOnly = False; }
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
    return pelbry::bench::RunScreenBenchmarks(argc, argv);
}
