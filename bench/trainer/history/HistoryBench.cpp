// The answer history on a file in a temporary folder: one response recorded
// with its own commit, as each try at a question is; and the progress
// screen's model built from a long history (100,000 responses, 200 exams);
// the schedule of missed questions read from that history, as the selection
// screen reads it whenever it is entered.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "GeneratedHistory.h"
#include "history/HistoryStore.h"
#include "history/MissedSchedule.h"
#include "history/ProgressModel.h"

using namespace pelbry;

namespace {

constexpr HistoryTime kNow = 1767600000;  // 2026-01-05 08:00 UTC

void BM_RecordResponse(benchmark::State& bench) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    store.open();
    ResponseRecord r;
    r.section = 3;
    r.groupKey = 3001;
    r.exercise = 1;
    int n = 0;
    for (auto _ : bench) {
        r.itemN = 3001 + n % 50;
        r.answeredAt = kNow + n;
        r.right = r.rightFirstTime = n % 3 != 0;
        if (!store.recordResponse(r)) bench.SkipWithError("the response was not kept");
        ++n;
    }
}
BENCHMARK(BM_RecordResponse)->Unit(benchmark::kMicrosecond);

void BM_ProgressModelOfALongHistory(benchmark::State& bench) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    HistoryShape shape;
    shape.end = kNow;
    shape.responses = 100000;
    shape.exams = 200;
    if (!GenerateHistory(store, shape)) {
        bench.SkipWithError("the history could not be generated");
        return;
    }
    ProgressRequest request;
    request.now = kNow;
    request.sections = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : bench) {
        const ProgressModel model = BuildProgressModel(store, request);
        benchmark::DoNotOptimize(model.responses);
    }
}
BENCHMARK(BM_ProgressModelOfALongHistory)->Unit(benchmark::kMillisecond);

void BM_MissedScheduleOfALongHistory(benchmark::State& bench) {
    QTemporaryDir dir;
    HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")));
    HistoryShape shape;
    shape.end = kNow;
    shape.responses = 100000;
    shape.exams = 0;
    if (!GenerateHistory(store, shape)) {
        bench.SkipWithError("the history could not be generated");
        return;
    }
    const std::vector<int> sections = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : bench) {
        const std::vector<MissedQuestion> boxes = MissedBoxes(store.firstTries(), LocalDay);
        const MissedDue due = DueOn(boxes, LocalDay(kNow), sections);
        benchmark::DoNotOptimize(due.due.size());
    }
}
BENCHMARK(BM_MissedScheduleOfALongHistory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the SQL driver is a plugin
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
