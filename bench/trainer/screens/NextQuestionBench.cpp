// The click on Next, from the handler's start to the next question fully
// drawn (the screen repainted), over the shipped bank in a first pass of 30
// questions from every section. Budget: under 20 ms. Timed with a monotonic
// clock around the click and a forced repaint; runs offscreen.
#include <QElapsedTimer>
#include <QPushButton>

#include "BenchTrainer.h"

using namespace pelbry;

namespace {

const QString kQuestion = QString::fromLatin1(pelbry::screen::Question);

struct Trainer : bench::BenchTrainer {
    Trainer() : BenchTrainer(11) {}
    TrainerState& s() { return app.state(); }
    QPushButton* button(const QString& name) {
        TrainerScreen* qu = app.screens().loaded(kQuestion);
        return qu->findChild<QPushButton*>(name);
    }
    void newExercise() {
        for (int i = 1; i <= 9; ++i) s().SylSecChosen(i) = i <= 8 ? True : False;
        s().MouseOnly = False;
        s().NumericalOrder = False;
        s().Tries = 0;
        s().TotQuEx = 30;
        s().Mode = mode::FirstRound;
        app.screens().unload(kQuestion);
        app.screens().show(kQuestion);
    }
    void answerRight() {
        button(QStringLiteral("cmdResponse%1").arg(s().RightPos(60) - 1))->click();
    }
};

void BM_NextQuestionDrawn(benchmark::State& bench) {
    Trainer t;
    t.newExercise();
    for (auto _ : bench) {
        if (t.s().QstNmbr >= t.s().TotQuEx) t.newExercise();
        t.answerRight();
        QPushButton* next = t.button(QStringLiteral("cmdNextQu"));
        TrainerScreen* qu = t.app.screens().loaded(kQuestion);
        QElapsedTimer clock;
        clock.start();
        next->click();
        qu->repaint();
        bench.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_NextQuestionDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return pelbry::bench::RunScreenBenchmarks(argc, argv);
}
