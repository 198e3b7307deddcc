// The progress screen opened over a long history (100,000 responses and 200
// mock exams on the shipped bank), offscreen, up to the screen repainted with
// its charts and table.
#include <QElapsedTimer>

#include "BenchTrainer.h"
#include "GeneratedHistory.h"
#include "frmProgress.h"

using namespace pelbry;

namespace {

const QString kProgress = QString::fromLatin1(pelbry::screen::Progress);

void BM_ProgressOpened(benchmark::State& bench) {
    bench::BenchTrainer t(5);
    HistoryShape shape;
    shape.end = t.app.historyNow();
    shape.responses = 100000;
    shape.exams = 200;
    shape.bank = &t.app.bank();
    if (!GenerateHistory(t.app.history(), shape)) {
        bench.SkipWithError("the history could not be generated");
        return;
    }
    for (auto _ : bench) {
        QElapsedTimer clock;
        clock.start();
        t.app.screens().unload(kProgress);
        TrainerScreen* screen = t.app.screens().show(kProgress);
        screen->repaint();
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ProgressOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return pelbry::bench::RunScreenBenchmarks(argc, argv);
}
