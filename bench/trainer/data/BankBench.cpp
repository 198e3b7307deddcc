// Loading a full-size bank (9 sections x 999 questions) and looking questions
// and groups up in it, as item choice does hundreds of times per question.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "check/BankCheck.h"
#include "data/ConfigFiles.h"
#include "data/ItemWriter.h"
#include "data/QuestionBank.h"
#include "state/ProgressFile.h"

using namespace pelbry;

namespace {

constexpr int kPerSection = 999;
constexpr int kGroupSize = 5;

// Writes a bank of realistic record sizes once per run.
struct GeneratedBank {
    QTemporaryDir dir;
    TrainerState config;

    GeneratedBank() {
        for (int s = 1; s <= 9; ++s) {
            config.QuestionFileName(s) = QStringLiteral("Questions%1.rae").arg(s);
            config.GroupFileName(s) = QStringLiteral("Groups%1.rae").arg(s);
            ItemWriter questions, groups;
            for (int k = 1; k <= kPerSection; ++k) {
                const int n = s * 1000 + k;
                const int key = s * 1000 + (k - 1) / kGroupSize * kGroupSize + 1;
                questions.number(n).number(0).number(k % 7 ? 0 : n).number(1 + k % 4).number(0)
                    .number(key).endLine();
                questions
                    .text(QStringLiteral("What is the reactance of a %1 pF capacitor at 7 MHz, "
                                         "given that @@M1 measured it at @@E1?\r\noitf Choose one.")
                              .arg(k))
                    .text(QStringLiteral("%1 ohms").arg(k))
                    .text(QStringLiteral("%1 ohms").arg(k + 10))
                    .text(QStringLiteral("%1 ohms").arg(k + 20))
                    .text(QStringLiteral("%1 ohms").arg(k + 30))
                    .text(QStringLiteral("X = 1 / (2 pi f C)"))
                    .endLine();
                if (n == key) {
                    for (int m = 0; m < 15; ++m)
                        groups.number(m < kGroupSize && k + m <= kPerSection ? n + m : 0);
                    groups.endLine();
                    groups.text(QStringLiteral("%1a.2.3").arg(s))
                        .text(QStringLiteral("Reactance falls as frequency rises.\r\n"
                                             "@@LineAcross\r\nSee the notes on capacitors."))
                        .endLine();
                }
            }
            write(config.QuestionFileName(s), questions.bytes());
            write(config.GroupFileName(s), groups.bytes());
        }
    }

    void write(const QString& name, const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
};

GeneratedBank& Bank() {
    static GeneratedBank bank;
    return bank;
}

void BM_LoadBank(benchmark::State& state) {
    GeneratedBank& g = Bank();
    for (auto _ : state) {
        Result<QuestionBank> bank = QuestionBank::load(g.dir.path(), g.config);
        if (!bank) state.SkipWithError("bank did not load");
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_LoadBank)->Unit(benchmark::kMillisecond);

void BM_QuestionAndGroupLookup(benchmark::State& state) {
    GeneratedBank& g = Bank();
    Result<QuestionBank> bank = QuestionBank::load(g.dir.path(), g.config);
    // Numbers spread over every section, as item choice's sweeps visit them.
    std::vector<int> numbers;
    for (int i = 0; i < 4096; ++i) numbers.push_back((i % 9 + 1) * 1000 + (i * 37) % kPerSection + 1);
    std::size_t i = 0;
    for (auto _ : state) {
        const QuestionRecord* q = bank->question(numbers[i++ % numbers.size()]);
        benchmark::DoNotOptimize(bank->group(q->GroupKey));
    }
}
BENCHMARK(BM_QuestionAndGroupLookup);

void BM_WriteAndReadProgress(benchmark::State& state) {
    TrainerState s;
    s.Mode = 11;
    for (int p = 31; p <= 60; ++p) s.StemText(p) = QStringLiteral("A stem of ordinary length, %1").arg(p);
    for (auto _ : state) {
        const QByteArray bytes = ProgressBytes(s);
        TrainerState back;
        benchmark::DoNotOptimize(ReadProgressText(QString::fromUtf8(bytes), QStringLiteral("p"), back));
    }
}
BENCHMARK(BM_WriteAndReadProgress)->Unit(benchmark::kMicrosecond);

// What start-up adds to reading the bank: its structural checks, on the
// shipped bank (the budget is 10 ms) and on a bank of nine full sections.
void BM_StartUpBankChecksShipped(benchmark::State& state) {
    const QString folder = QStringLiteral(SHIPPED_BANK);
    TrainerState config;
    ReadSylStuff(QDir(folder).filePath(QStringLiteral("SylStuff.rae")), config);
    Result<QuestionBank> bank = QuestionBank::load(folder, config);
    if (!bank) return state.SkipWithError("shipped bank did not load");
    for (auto _ : state) benchmark::DoNotOptimize(CheckBankStructure(bank.value(), config));
}
BENCHMARK(BM_StartUpBankChecksShipped)->Unit(benchmark::kMillisecond);

void BM_StartUpBankChecksFullSize(benchmark::State& state) {
    GeneratedBank& g = Bank();
    Result<QuestionBank> bank = QuestionBank::load(g.dir.path(), g.config);
    if (!bank) return state.SkipWithError("bank did not load");
    for (auto _ : state) benchmark::DoNotOptimize(CheckBankStructure(bank.value(), g.config));
}
BENCHMARK(BM_StartUpBankChecksFullSize)->Unit(benchmark::kMillisecond);

// The stored progress checked against the bank, fields and their fit.
void BM_CheckProgress(benchmark::State& state) {
    GeneratedBank& g = Bank();
    Result<QuestionBank> bank = QuestionBank::load(g.dir.path(), g.config);
    TrainerState s;
    s.Mode = 21, s.ColourLevel = 1, s.CftTop = s.NcftTop = ScoreColumnFoot;
    s.CursorM = s.CursorF = s.CursorX = s.CursorS = s.CursorW = s.CursorE = 1;
    s.CursorC = s.CursorI = s.CursorY = s.CursorK = s.CursorL = 1;
    for (int p = 1; p <= 60; ++p) s.Stack(p) = static_cast<int16>(1000 + p);
    for (auto _ : state) benchmark::DoNotOptimize(CheckProgress(s, bank.value()));
}
BENCHMARK(BM_CheckProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
